#pragma once

#include "layout/field_values.h"
#include "layout/form_layout.h"
#include "reading/run_settings.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace varmok {

// What an existing data file holds, read the way a run starts from it.
struct EarlierRecords {
    bool readable = true;
    QString error;
    int count = 0;
    FieldTexts lastValues = MakeFieldTexts();
    QString lastRecordLines;                     // the last record, one field per line
    QStringList uniqueValues;                    // values of "G" fields, each once
    FieldTexts nextCounters = MakeFieldTexts();  // "R" fields: the last number plus 1, else empty
};

// The data file and the reject file of one run.
class RunFiles {
  public:
    enum class OpenMode { New, Append, Overwrite };

    RunFiles(const FormLayout& layout, const RunSettings& settings, QString dataPath,
             QString programFolder);
    ~RunFiles();

    static EarlierRecords ReadEarlier(const QString& dataPath, const FormLayout& layout);

    // Empty on success, else the system's description of the failure.
    QString Open(OpenMode mode);
    void Close();

    struct Saved {
        QString error;  // empty when the record is on disk
        QString view;
        QString underscored;
    };
    Saved SaveSheet(const FieldTexts& values);
    // Empty on success, else what failed.
    QString RejectSheet(const FieldTexts& values);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace varmok
