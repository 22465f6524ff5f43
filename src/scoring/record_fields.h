#pragma once

#include "layout/form_layout.h"
#include "messages/message.h"
#include "reading/field_columns.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace varmok {

// Where one written field's value lies in a record without separators.
struct FieldColumn {
    int field = 0;  // layout index
    int start = 0;  // 0-based character position
    int width = 0;
};

// Cuts the records of a data file into the values of the fields, by the layout's columns, or
// at the separator the records were written with.
class RecordFields {
  public:
    RecordFields(const FormLayout& layout, const QString& separator);

    // Cuts `line`; false, with the reason, when it is shorter than the layout.
    bool cut(QStringView line, Message* why);
    // The value of layout field `field` in the last line cut (empty when not written).
    QStringView value(int field) const;
    // Whether the value of `field` lies whole in the last line cut, even if the line was short.
    bool whole(int field) const;

    const QString& separator() const { return separator_; }
    int width() const { return width_; }

  private:
    QString separator_;
    std::vector<FieldColumn> columns_;
    std::vector<int> place_;  // layout index -> index in columns_, -1 when not written
    int width_ = 0;
    QStringView line_;
    std::vector<QStringView> parts_;
};

// The separator of records written with one, found from their first lines: a text of 1 to 4
// characters (no letter, digit or blank) standing between every two field values. Empty when
// the lines do not show one.
QString DetectSeparator(const FormLayout& layout, const QStringList& firstLines);

}  // namespace varmok
