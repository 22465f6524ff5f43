#include "reading/utf8_copy_file.h"

#include "reading/data_file_lines.h"
#include "reading/utf8_bytes.h"

#include <QFile>
#include <QSaveFile>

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

}  // namespace

QString WriteUTF8FileEx(const QString& FileName, const QString& Contents) {
    const QByteArray bytes = ConvertToUTF8(Contents + u"\r\n"_s);
    if (!IsDimmed(bytes)) return EncodingError(Contents);
    QFile file(FileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return FileError(file);
    if (file.write(bytes) != bytes.size() || !file.flush()) return FileError(file);
    file.close();
    return {};
}

QString Utf8CopyFile::Restart(const QString& dataPath, bool dataIsUtf8, bool keepEarlier) {
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return FileError(file);
    QString error;
    if (keepEarlier && QFile::exists(dataPath)) {
        QString writeError;
        error = ForEachDataLine(dataPath, dataIsUtf8, [&](const QString& line) {
            if (!writeError.isEmpty()) return;
            const QByteArray bytes = ConvertToUTF8(line + u"\r\n"_s);
            if (!IsDimmed(bytes))
                writeError = EncodingError(line);
            else if (file.write(bytes) != bytes.size())
                writeError = FileError(file);
        });
        if (error.isEmpty()) error = writeError;
    }
    if (!error.isEmpty()) {
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return FileError(file);
    return {};
}

QString Utf8CopyFile::Append(const QString& record) { return WriteUTF8FileEx(path_, record); }

}  // namespace varmok
