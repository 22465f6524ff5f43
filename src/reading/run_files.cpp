#include "reading/run_files.h"

#include "layout/codepage.h"
#include "layout/safe_file.h"
#include "messages/message.h"
#include "reading/data_file_writer.h"
#include "reading/sheet_record.h"
#include "reading/torn_record.h"
#include "reading/utf8_bytes.h"
#include "reading/utf8_copy_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

namespace {

// A character the code page lacks would reach the file as a substitute byte: refuse instead.
QByteArray AnsiRecord(const QString& record, QString& error) {
    bool exact = true;
    QByteArray bytes = TextToAnsi(record, &exact);
    if (!exact) error = MessageText({MessageCode::RecordNotInCodePage, {record}}, kMessageEnglish);
    return bytes;
}

}  // namespace

struct RunFiles::Impl {
    FormLayout layout;
    RunSettings settings;
    QString dataPath;
    QString rejectPath;
    RecordFormat format;
    DataFileWriter data;
    DataFileWriter reject;
    Utf8CopyFile copy;
    bool copyFollows = false;
    QString copyError;
    bool copyNoticeTold = false;

    Impl(const FormLayout& l, const RunSettings& s, QString path, const QString& programFolder)
        : layout(l),
          settings(s),
          dataPath(std::move(path)),
          rejectPath(dataPath + u".hat"_s),
          format{s.separatorEnabled, s.separator, s.showFieldLabels},
          copy(QDir(programFolder).filePath(QString::fromUtf16(kUtf8CopyFileName)), s.english()) {}

    bool hasRejectFile() const { return settings.twoOutputTrays && !layout.isUtf8; }
};

RunFiles::RunFiles(const FormLayout& layout, const RunSettings& settings, QString dataPath,
                   QString programFolder)
    : impl_(std::make_unique<Impl>(layout, settings, std::move(dataPath), programFolder)) {}

RunFiles::~RunFiles() = default;

EarlierRecords RunFiles::ReadEarlier(const QString& dataPath, const FormLayout& layout,
                                     const QString& separator, const QString& characterSeparator,
                                     bool english) {
    EarlierRecords earlier =
        ReadEarlierRecords(dataPath, layout, separator, characterSeparator, english);
    if (earlier.readable) earlier.tornBytes = TornRecordBytes(dataPath);
    return earlier;
}

QString RunFiles::Open(OpenMode mode) {
    Impl& d = *impl_;
    Close();
    const bool english = d.settings.english();
    const auto start =
        mode == OpenMode::Append ? DataFileWriter::Start::Append : DataFileWriter::Start::Truncate;
    // A UTF-8 data file is opened by its first record; what cannot be one is refused now.
    if (QString reason = NotPlainFileReason(d.dataPath, english); !reason.isEmpty()) return reason;
    if (mode != OpenMode::New && QFileInfo::exists(d.dataPath)) {
        if (QString error = MoveTornRecord(d.dataPath, english); !error.isEmpty()) return error;
    }
    if (!d.layout.isUtf8) {
        if (QString error = d.data.Open(d.dataPath, start, english); !error.isEmpty()) return error;
        if (d.hasRejectFile()) {
            QString error;
            if (mode != OpenMode::New && QFileInfo::exists(d.rejectPath))
                error = MoveTornRecord(d.rejectPath, english);
            if (error.isEmpty()) error = d.reject.Open(d.rejectPath, start, english);
            if (!error.isEmpty()) {
                d.data.Close();
                return error;
            }
        }
    } else if (mode == OpenMode::Overwrite && QFile::exists(d.dataPath)) {
        // A UTF-8 data file is opened by its first record; overwriting starts with no file.
        QFile file(d.dataPath);
        if (!file.remove()) return file.errorString();
    }

    d.copyFollows = d.settings.utf8Output;
    d.copyError.clear();
    d.copyNoticeTold = false;
    if (d.copyFollows) {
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
        if (bytes.isEmpty() && !built.record.isEmpty()) {
            saved.error = MessageText({MessageCode::RecordNotUtf8, {}}, kMessageEnglish);
            return saved;
        }
        if (!d.data.isOpen()) {
            saved.error =
                d.data.Open(d.dataPath, DataFileWriter::Start::Append, d.settings.english());
            if (!saved.error.isEmpty()) return saved;
        }
    } else {
        bytes = AnsiRecord(built.record, saved.error);
        if (!saved.error.isEmpty()) return saved;
    }
    saved.error = d.data.AppendLine(bytes);
    if (!saved.error.isEmpty()) return saved;

    // The copy follows the data file, never runs ahead of it; once it has missed a record it
    // stops, since a copy with a gap would no longer mirror the data file.
    if (d.copyFollows) {
        d.copyError = d.copy.Append(built.record);
        d.copyFollows = d.copyError.isEmpty();
    }
    saved.copyError = d.copyError;
    return saved;
}

QString RunFiles::RejectSheet(const FieldTexts& values) {
    Impl& d = *impl_;
    if (!d.hasRejectFile()) return {};
    QString error;
    const QByteArray bytes = AnsiRecord(BuildRejectLine(d.layout, values), error);
    return error.isEmpty() ? d.reject.AppendLine(bytes) : error;
}

QString RunFiles::TakeCopyNotice() {
    Impl& d = *impl_;
    if (d.copyError.isEmpty() || d.copyNoticeTold) return {};
    d.copyNoticeTold = true;
    const int language = d.settings.english() ? kMessageEnglish : kMessageTurkish;
    return MessageText({MessageCode::CopyStoppedFollowing, {d.copy.path(), d.copyError}},
                       language) +
           u"\r"_s + MessageText({MessageCode::CopyNotWrittenAgain, {}}, language);
}

void RunFiles::SetSyncEachRecord(bool sync) {
    impl_->data.setSyncEachLine(sync);
    impl_->reject.setSyncEachLine(sync);
}

}  // namespace varmok
