#pragma once

#include "layout/field_values.h"
#include "layout/form_layout.h"
#include "messages/message.h"
#include "reading/earlier_records.h"
#include "reading/run_settings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace varmok {

// The UTF-8 copy stopped following the data file: which copy, and why.
struct CopyNotice {
    QString copyPath;
    Message why;
    bool isEmpty() const { return why.isEmpty(); }
};

// What the operator is told of it, in `language` (0 Turkish, 1 English).
QString CopyNoticeText(const CopyNotice& notice, int language);

// The data file, the reject file and the UTF-8 copy of one run. A sheet is saved only when its
// record is on the disk; every failure is reported, never passed over. Why one failed is a
// message, worded where it is shown.
class RunFiles {
  public:
    enum class OpenMode { New, Append, Overwrite };

    RunFiles(const FormLayout& layout, const RunSettings& settings, QString dataPath,
             QString programFolder);
    ~RunFiles();

    // `separator`: the one records are written with, empty when they are written without;
    // `characterSeparator`: the one between the characters of "E" fields.
    static EarlierRecords ReadEarlier(const QString& dataPath, const FormLayout& layout,
                                      const QString& separator = {},
                                      const QString& characterSeparator = {});

    // Empty on success, else why not. Appending to or overwriting an existing file first
    // moves a record cut short at its end aside.
    Message Open(OpenMode mode);
    void Close();

    struct Saved {
        Message error;  // empty when the record is on disk
        QString view;
        QString underscored;
        // The UTF-8 copy could not follow; the sheet is saved all the same.
        Message copyError;
        QByteArray bytes;  // the line as written, without its line end
    };
    Saved SaveSheet(const FieldTexts& values);
    // Empty on success, else what failed. Without a reject file nothing is written;
    // `written` gets the line written, without its line end, when one was.
    Message RejectSheet(const FieldTexts& values, QByteArray* written = nullptr);
    // The reject file, empty when the run keeps none.
    QString rejectPath() const;

    // Once after the UTF-8 copy stopped following the data file (at the open or at a record):
    // what the operator is to be told. Empty otherwise.
    CopyNotice TakeCopyNotice();

    // Only for measuring what the sync costs; a run always syncs.
    void SetSyncEachRecord(bool sync);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace varmok
