/*
 * Turns the text of a reader.conf into a ReaderConf, line by line, stopping at the first bad line
 * with an error of the form "file:line: reason" and leaving the settings read so far in the
 * result. Each of the keys model, capabilities, open and columns may appear once, and any key not
 * given keeps its default from ReaderConf. LoadReaderConf reads the file and hands its bytes to
 * ParseReaderConf; a file that is not there yields the defaults with no error.
 */
#include "reader_conf.h"

#include "file_safety/safe_file.h"
#include "layout/codepage.h"

#include <QList>

#include <optional>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kModelBytes = 16;

// Accepts an optional "0x" or "0X" prefix followed by 1 to 8 hexadecimal digits, so every accepted
// value fits 32 bits; for example "0x1F" becomes "1F" and gives 31, while nine digits are refused
// before conversion.
std::optional<std::uint32_t> HexWord(QByteArray text) {
    if (text.startsWith("0x") || text.startsWith("0X")) text = text.mid(2);
    if (text.isEmpty() || text.size() > 8) return std::nullopt;
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// A "#" at the start of the line or after a blank starts a comment.
QByteArray WithoutComment(const QByteArray& line) {
    // A "#" directly after another character is kept, so "model = A#1" keeps the model "A#1",
    // while "model = A #1" gives "A".
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.left(i);
    }
    return line;
}

}  // namespace

ReaderConfResult ParseReaderConf(const QByteArray& utf8, const QString& fileName) {
    ReaderConfResult result;
    ReaderConf& conf = result.conf;
    // A leading UTF-8 byte order mark is dropped so the first key compares equal to its plain
    // spelling.
    const QByteArray text = utf8.startsWith("\xEF\xBB\xBF") ? utf8.mid(3) : utf8;
    const QList<QByteArray> lines = text.split('\n');
    QList<QByteArray> seen;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        // Reports n + 1, so errors give line numbers counted from 1; a "\r" left by Windows line
        // ends is removed by trimmed() below.
        auto fail = [&](const QString& what) {
            result.error = u"%1:%2: %3"_s.arg(fileName).arg(n + 1).arg(what);
            return result;
        };
        const QByteArray line = WithoutComment(lines[n]).trimmed();
        if (line.isEmpty()) continue;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0) return fail(u"a line is \"key = value\""_s);
        const QByteArray key = line.left(eq).trimmed();
        const QByteArray value = line.mid(eq + 1).trimmed();
        // Keys are compared after trimming, so "model=A" and "  model = B" count as the same key
        // and the second one is refused even when both values match.
        if (seen.contains(key)) return fail(u"\"%1\" is given twice"_s.arg(QString::fromUtf8(key)));
        seen.append(key);
        if (key == "model") {
            const QString wanted = QString::fromUtf8(value);
            const QByteArray name = TextToAnsi(wanted);
            // Converting into the code page and back must give the same text, so characters the
            // code page cannot hold are refused instead of being quietly replaced.
            if (AnsiToText(name) != wanted)
                return fail(
                    u"the model \"%1\" has characters the reader cannot report"_s.arg(wanted));
            // The limit counts bytes in the code page, not characters of the input; a zero byte is
            // refused because the reported name is cut at its first zero byte.
            if (name.isEmpty() || name.size() > kModelBytes || name.contains('\0'))
                return fail(u"the model is a name of 1 to 16 characters"_s);
            conf.model = name;
        } else if (key == "capabilities" || key == "open" || key == "columns") {
            const auto number = HexWord(value);
            if (!number)
                return fail(u"%1 must be a hexadecimal number of up to 8 digits, not \"%2\""_s.arg(
                    QString::fromUtf8(key), QString::fromUtf8(value)));
            // For open and columns the 32-bit word is taken as signed, so "FFFFFFFF" gives -1.
            if (key == "capabilities")
                conf.capabilities = *number;
            else if (key == "open")
                conf.open = static_cast<std::int32_t>(*number);
            else
                conf.columns = static_cast<std::int32_t>(*number);
        } else {
            return fail(u"unknown key \"%1\" (known: model, capabilities, open, columns)"_s.arg(
                QString::fromUtf8(key)));
        }
    }
    return result;
}

ReaderConfResult LoadReaderConf(const QString& path) {
    const FileBytes bytes = ReadPlainFile(path, kSmallFileLimit, true);
    // A missing file returns a default ReaderConfResult: the defaults and an empty error, so ok()
    // is true.
    if (bytes.missing) return {};
    if (!bytes.ok()) {
        ReaderConfResult result;
        result.error = bytes.error;
        return result;
    }
    return ParseReaderConf(bytes.bytes, path);
}

}  // namespace varmok
