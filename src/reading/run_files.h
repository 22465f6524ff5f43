#pragma once

#include "layout/field_values.h"
#include "layout/form_layout.h"
#include "reading/earlier_records.h"
#include "reading/run_settings.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace varmok {

// The data file, the reject file and the UTF-8 copy of one run. A sheet is saved only when its
// record is on the disk; every failure is reported, never passed over.
class RunFiles {
  public:
    enum class OpenMode { New, Append, Overwrite };

    RunFiles(const FormLayout& layout, const RunSettings& settings, QString dataPath,
             QString programFolder);
    ~RunFiles();

    // `separator`: the one records are written with, empty when they are written without;
    // `characterSeparator`: the one between the characters of "E" fields. Why the file cannot
    // be read is told in English or Turkish by `english`.
    static EarlierRecords ReadEarlier(const QString& dataPath, const FormLayout& layout,
                                      const QString& separator = {},
                                      const QString& characterSeparator = {}, bool english = false);

    // Empty on success, else the system's description of the failure. Appending to or
    // overwriting an existing file first moves a record cut short at its end aside.
    QString Open(OpenMode mode);
    void Close();

    struct Saved {
        QString error;  // empty when the record is on disk
        QString view;
        QString underscored;
        // The UTF-8 copy could not follow; the sheet is saved all the same.
        QString copyError;
    };
    Saved SaveSheet(const FieldTexts& values);
    // Empty on success, else what failed. Without a reject file nothing is written.
    QString RejectSheet(const FieldTexts& values);

    // Once after the UTF-8 copy stopped following the data file (at the open or at a record):
    // what the operator is to be told. Empty otherwise.
    QString TakeCopyNotice();

    // Only for measuring what the sync costs; a run always syncs.
    void SetSyncEachRecord(bool sync);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace varmok
