#include "reading/utf8_copy_file.h"

#include "layout/safe_file.h"
#include "reading/data_file_lines.h"
#include "reading/utf8_bytes.h"

#include <QSaveFile>

#include <cerrno>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

QString FileError(const QFileDevice& file) {
    return u"WriteUTF8FileEx %1: %2"_s.arg(static_cast<int>(file.error())).arg(file.errorString());
}

QString EncodingError(const QString& contents) {
    return u"WriteUTF8FileEx: ConvertToUTF8 -> Returned empty byte array (DataLen=%1)"_s.arg(
        contents.size());
}

QString AppendRecord(DataFileWriter& writer, const QString& record) {
    const QByteArray bytes = ConvertToUTF8(record);
    if (bytes.isEmpty() && !record.isEmpty()) return EncodingError(record);
    return writer.AppendLine(bytes);
}

}  // namespace

QString WriteUTF8FileEx(const QString& FileName, const QString& Contents) {
    DataFileWriter writer(false);
    if (QString error = writer.Open(FileName, DataFileWriter::Start::Append); !error.isEmpty())
        return u"WriteUTF8FileEx: "_s + error;
    return AppendRecord(writer, Contents);
}

QString Utf8CopyFile::Restart(const QString& dataPath, bool dataIsUtf8, bool keepEarlier) {
    writer_.Close();
    // A copy that is a link to a device or a pipe would be replaced by a plain file.
    if (QString reason = NotPlainFileReason(path_, english_); !reason.isEmpty()) return reason;
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return FileError(file);
    QString error;
    bool dataExists = false;
    NotPlainFileReason(dataPath, english_, Links::Follow, &dataExists);
    if (keepEarlier && dataExists) {
        QString writeError;
        qint64 torn = 0;
        qint64 written = 0;
        error = ForEachDataLine(
            dataPath, dataIsUtf8,
            [&](const QString& line) {
                if (!writeError.isEmpty()) return;
                const QByteArray bytes = ConvertToUTF8(line + u"\r\n"_s);
                if (!IsDimmed(bytes))
                    writeError = EncodingError(line);
                else if (file.write(bytes) != bytes.size())
                    writeError = FileError(file);
                else
                    written += bytes.size();
            },
            &torn);
        if (error.isEmpty()) error = writeError;
        // A write cut short by a full disk can go unreported by the buffer: count the bytes.
        if (error.isEmpty() && (!file.flush() || file.size() != written))
            error = u"WriteUTF8FileEx: %1"_s.arg(
                file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(EFBIG));
    }
    if (!error.isEmpty()) {
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return FileError(file);
    return writer_.Open(path_, DataFileWriter::Start::Append, english_);
}

QString Utf8CopyFile::Append(const QString& record) { return AppendRecord(writer_, record); }

}  // namespace varmok
