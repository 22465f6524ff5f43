#pragma once

#include "layout/field_values.h"
#include "layout/form_layout.h"
#include "messages/message.h"

#include <QString>
#include <QStringList>

namespace varmok {

// What an existing data file holds, read the way a run starts from it.
struct EarlierRecords {
    bool readable = true;
    Message error;  // why the file could not be read
    int count = 0;
    qint64 tornBytes = 0;  // a last record cut short (no line end): not counted, not read
    FieldTexts lastValues = MakeFieldTexts();
    QString lastRecordLines;                     // the last record, one field per line
    QStringList uniqueValues;                    // values of "G" fields, each once
    FieldTexts nextCounters = MakeFieldTexts();  // "R" fields: the last number plus 1, else empty
};

// The values of one record line. With a separator the values are the parts between
// separators; without one each field takes the width the run writes it with, a short line
// giving short or empty values. "Q" fields are never in a record and stay empty.
// `characterSeparator`: the one the run puts between the characters of "E" fields.
FieldTexts SplitRecordLine(const FormLayout& layout, QStringView line, const QString& separator,
                           const QString& characterSeparator = {}, QString* shownLines = nullptr);

// The values of the unique-value ("G") fields of one record line, each once.
QStringList UniqueValuesOfLine(const FormLayout& layout, QStringView line, const QString& separator,
                               const QString& characterSeparator = {});

// Counts the records of a data file and carries over what a new run starts from.
EarlierRecords ReadEarlierRecords(const QString& dataPath, const FormLayout& layout,
                                  const QString& separator = {},
                                  const QString& characterSeparator = {});

}  // namespace varmok
