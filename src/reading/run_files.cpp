/*
 * Writes a run's sheets to disk: saved sheets go to the data file, rejected ones to a reject file
 * (the data path plus ".hat"), and a UTF-8 copy can follow the data file. Open must come before
 * SaveSheet or RejectSheet; it closes whatever was open, handles torn records of existing files
 * and opens the writers. SaveSheet builds the record, converts it to the code page or UTF-8,
 * appends it, and only then feeds the copy. A copy failure is kept in shared state and handed out
 * once per Open through TakeCopyNotice.
 */
#include "reading/run_files.h"

#include "file_safety/safe_file.h"
#include "layout/codepage.h"
#include "messages/message.h"
#include "reading/data_file_writer.h"
#include "reading/sheet_record.h"
#include "reading/system_failure.h"
#include "reading/torn_record.h"
#include "reading/utf8_bytes.h"
#include "reading/utf8_copy_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>
#include <cerrno>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

namespace {

// A character the code page lacks would reach the file as a substitute byte: refuse instead.
QByteArray AnsiRecord(const QString& record, Message& error) {
    // `error` is only written when a character is lost, so the caller must pass it in empty; the
    // bytes come back either way, and callers stop before writing them.
    bool exact = true;
    QByteArray bytes = TextToAnsi(record, &exact);
    if (!exact) error = {MessageCode::RecordNotInCodePage, {record}};
    return bytes;
}

}  // namespace

// An empty notice gives an empty text; otherwise the two messages are joined by a carriage return.
QString CopyNoticeText(const CopyNotice& notice, int language) {
    if (notice.isEmpty()) return {};
    return MessageText({MessageCode::CopyStoppedFollowing,
                        {notice.copyPath, MessageText(notice.why, language)}},
                       language) +
           u"\r"_s + MessageText({MessageCode::CopyNotWrittenAgain, {}}, language);
}

struct RunFiles::Impl {
    FormLayout layout;
    RunSettings settings;
    QString dataPath;
    QString rejectPath;
    RecordFormat format;
    DataFileWriter data;
    DataFileWriter reject;
    Utf8CopyFile copy;
    // Goes false for good once the copy misses a record, until the next Open restarts it.
    bool copyFollows = false;
    Message copyError;
    // Keeps TakeCopyNotice from handing out the same copy error twice in one opening.
    bool copyNoticeTold = false;

    Impl(const FormLayout& l, const RunSettings& s, QString path, const QString& programFolder)
        : layout(l),
          settings(s),
          dataPath(std::move(path)),
          rejectPath(dataPath + u".hat"_s),
          format{s.separatorEnabled, s.separator, s.showFieldLabels},
          copy(QDir(programFolder).filePath(QString::fromUtf16(kUtf8CopyFileName))) {}

    // A UTF-8 layout never gets a reject file, even with two output trays.
    bool hasRejectFile() const { return settings.twoOutputTrays && !layout.isUtf8; }
};

RunFiles::RunFiles(const FormLayout& layout, const RunSettings& settings, QString dataPath,
                   QString programFolder)
    : impl_(std::make_unique<Impl>(layout, settings, std::move(dataPath), programFolder)) {}

RunFiles::~RunFiles() = default;

EarlierRecords RunFiles::ReadEarlier(const QString& dataPath, const FormLayout& layout,
                                     const QString& separator, const QString& characterSeparator) {
    EarlierRecords earlier = ReadEarlierRecords(dataPath, layout, separator, characterSeparator);
    // The torn-record bytes are only looked for when the earlier records could be read.
    if (earlier.readable) earlier.tornBytes = TornRecordBytes(dataPath);
    return earlier;
}

Message RunFiles::Open(OpenMode mode) {
    Impl& d = *impl_;
    // Closing first lets Open be called again on the same object without leaving earlier writers
    // open.
    Close();
    const auto start =
        mode == OpenMode::Append ? DataFileWriter::Start::Append : DataFileWriter::Start::Truncate;
    // A UTF-8 data file is opened by its first record; what cannot be one is refused now.
    if (Message reason = NotPlainFileMessage(d.dataPath); !reason.isEmpty()) return reason;
    if (mode != OpenMode::New && QFileInfo::exists(d.dataPath)) {
        // A failure here ends Open before any writer is opened.
        if (Message error = MoveTornRecord(d.dataPath); !error.isEmpty()) return error;
    }
    if (!d.layout.isUtf8) {
        if (Message error = d.data.Open(d.dataPath, start); !error.isEmpty()) return error;
        if (d.hasRejectFile()) {
            Message error;
            if (mode != OpenMode::New && QFileInfo::exists(d.rejectPath))
                error = MoveTornRecord(d.rejectPath);
            if (error.isEmpty()) error = d.reject.Open(d.rejectPath, start);
            // The data file is closed again, so a failed Open leaves neither file open.
            if (!error.isEmpty()) {
                d.data.Close();
                return error;
            }
        }
    } else if (mode == OpenMode::Overwrite && QFile::exists(d.dataPath)) {
        // A UTF-8 data file is opened by its first record; overwriting starts with no file.
        if (::unlink(QFile::encodeName(d.dataPath).constData()) != 0) return SystemFailure(errno);
    }

    d.copyFollows = d.settings.utf8Output;
    d.copyError = {};
    d.copyNoticeTold = false;
    if (d.copyFollows) {
        // A copy that cannot restart only turns the copy off; Open still succeeds.
        d.copyError = d.copy.Restart(d.dataPath, d.layout.isUtf8, mode == OpenMode::Append);
        d.copyFollows = d.copyError.isEmpty();
    }
    return {};
}

void RunFiles::Close() {
    impl_->data.Close();
    impl_->reject.Close();
}

RunFiles::Saved RunFiles::SaveSheet(const FieldTexts& values) {
    Impl& d = *impl_;
    const SheetRecord built = BuildSheetRecord(d.layout, values, d.format);
    Saved saved;
    saved.view = built.view;
    saved.underscored = Underscored(built.view);

    QByteArray bytes;
    if (d.layout.isUtf8) {
        bytes = ConvertToUTF8(built.record);
        // An empty conversion of a non-empty record counts as a failure; an empty record
        // legitimately gives no bytes.
        if (bytes.isEmpty() && !built.record.isEmpty()) {
            saved.error = {MessageCode::RecordNotUtf8, {}};
            return saved;
        }
        // The UTF-8 data file is created by its first record, always appending; this is why Open
        // deletes it for Overwrite instead of truncating.
        if (!d.data.isOpen()) {
            saved.error = d.data.Open(d.dataPath, DataFileWriter::Start::Append);
            if (!saved.error.isEmpty()) return saved;
        }
    } else {
        bytes = AnsiRecord(built.record, saved.error);
        if (!saved.error.isEmpty()) return saved;
    }
    saved.error = d.data.AppendLine(bytes);
    if (!saved.error.isEmpty()) return saved;
    // Set only after the append succeeded, so empty bytes with no error can mean an empty record.
    saved.bytes = bytes;

    // The copy follows the data file, never runs ahead of it; once it has missed a record it
    // stops, since a copy with a gap would no longer mirror the data file.
    if (d.copyFollows) {
        d.copyError = d.copy.Append(built.record);
        d.copyFollows = d.copyError.isEmpty();
    }
    // Once the copy has failed, every later save reports the same copy error.
    saved.copyError = d.copyError;
    return saved;
}

Message RunFiles::RejectSheet(const FieldTexts& values, QByteArray* written) {
    Impl& d = *impl_;
    // Without a reject file nothing is written and no error is returned; `written` is left
    // untouched.
    if (!d.hasRejectFile()) return {};
    Message error;
    const QByteArray bytes = AnsiRecord(BuildRejectLine(d.layout, values), error);
    if (error.isEmpty()) error = d.reject.AppendLine(bytes);
    if (error.isEmpty() && written) *written = bytes;
    return error;
}

QString RunFiles::rejectPath() const {
    return impl_->hasRejectFile() ? impl_->rejectPath : QString();
}

CopyNotice RunFiles::TakeCopyNotice() {
    Impl& d = *impl_;
    if (d.copyError.isEmpty() || d.copyNoticeTold) return {};
    d.copyNoticeTold = true;
    return {d.copy.path(), d.copyError};
}

// Applies to both writers alike.
void RunFiles::SetSyncEachRecord(bool sync) {
    impl_->data.setSyncEachLine(sync);
    impl_->reject.setSyncEachLine(sync);
}

}  // namespace varmok
