/*
 * Reads and writes the text form of a sheet image. ParseSheetText walks the lines once: keywords
 * set the status, line count and barcode, while "front" or "back" picks the matrix that the
 * following rows fill from row 1. Any other line stops the parse with an error naming the file and
 * the line. FormatSheetFile writes the same format back, leaving out trailing empty rows, which
 * parsing reads back as zeros.
 */
#include "sheet_file.h"

#include "codepage.h"
#include "file_safety/safe_file.h"

#include <QList>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// '.' reads as 0, so empty bubbles stand out in hex rows.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c == '.') return 0;
    return -1;
}

// Fills `row` from 48 hex characters or 48 numbers 0..255; false when it is neither.
bool ParseRow(const QByteArray& line, MarkMatrix& matrix, int row) {
    // A 48-character row with no space is read as one hex digit per bubble, which allows densities
    // 0..15 only. Any other row is split into numbers.
    if (line.size() == MarkMatrix::kChannels && !line.contains(' ')) {
        for (int y = 1; y <= MarkMatrix::kChannels; ++y) {
            const int d = HexDigit(line[y - 1]);
            if (d < 0) return false;
            matrix.set(row, y, static_cast<std::uint8_t>(d));
        }
        return true;
    }
    // simplified folds runs of blanks and tabs into single spaces, so the numbers may be spaced
    // freely.
    const QList<QByteArray> numbers = line.simplified().split(' ');
    if (numbers.size() != MarkMatrix::kChannels) return false;
    for (int y = 1; y <= MarkMatrix::kChannels; ++y) {
        bool ok = false;
        const uint d = numbers[y - 1].toUInt(&ok);
        if (!ok || d > 255) return false;
        matrix.set(row, y, static_cast<std::uint8_t>(d));
    }
    return true;
}

}  // namespace

SheetFileResult ParseSheetText(const QByteArray& utf8, const QString& fileName) {
    SheetFileResult result;
    SheetImage& sheet = result.sheet;
    MarkMatrix* section = nullptr;
    int row = 0;
    const QList<QByteArray> lines = utf8.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QByteArray line = lines[n].trimmed();
        // fail returns the result with its error set. Each caller returns it at once, so no later
        // lines are read.
        auto fail = [&](const QString& what) {
            result.error = u"%1:%2: %3"_s.arg(fileName).arg(n + 1).arg(what);
            return result;
        };
        if (line.isEmpty() || line.startsWith('#')) continue;
        const qsizetype space = line.indexOf(' ');
        const QByteArray word = space < 0 ? line : line.left(space);
        const QByteArray arg = space < 0 ? QByteArray() : line.mid(space + 1).trimmed();
        if (word == "front" || word == "back") {
            if (!arg.isEmpty())
                return fail(u"nothing may follow \"%1\""_s.arg(QString::fromLatin1(word)));
            section = word == "front" ? &sheet.front : &sheet.back;
            row = 0;
        } else if (word == "status") {
            bool ok = false;
            QByteArray hex = arg;
            // An optional 0x or 0X prefix is dropped before the hex is read.
            if (hex.startsWith("0x") || hex.startsWith("0X")) hex = hex.mid(2);
            sheet.status = hex.toUInt(&ok, 16);
            if (!ok || hex.isEmpty()) return fail(u"the status must be a hex number"_s);
        } else if (word == "lines") {
            bool ok = false;
            const int count = arg.toInt(&ok);
            if (!ok || count < 0 || count > 32767)
                return fail(u"the line count must be a number 0..32767"_s);
            sheet.lines = count;
        } else if (word == "barcode") {
            sheet.barcode = TextToAnsi(QString::fromUtf8(arg));
        } else if (section) {
            // Rows count from 1 in each section. A 156th row is refused before ParseRow would
            // write past the matrix.
            if (row == MarkMatrix::kLines) return fail(u"more than 155 rows"_s);
            if (!ParseRow(line, *section, ++row))
                return fail(u"a row is 48 hex digits or \".\", or 48 numbers 0..255"_s);
        } else {
            // Also reached by a row that comes before any front or back line.
            return fail(u"unknown line \"%1\""_s.arg(QString::fromUtf8(line)));
        }
    }
    return result;
}

SheetFileResult LoadSheetFile(const QString& path) {
    // true makes ReadPlainFile word its messages in English, matching the parse errors below.
    const FileBytes bytes = ReadPlainFile(path, kSmallFileLimit, true);
    if (!bytes.ok()) {
        SheetFileResult result;
        result.error = bytes.error;
        return result;
    }
    return ParseSheetText(bytes.bytes, path);
}

namespace {

// Rows after the last marked one are left out: missing rows read 0.
void AppendSide(QByteArray& out, const char* name, const MarkMatrix& matrix) {
    out += name;
    out += '\n';
    // lastRow ends as the last row with any mark. For example, marks only in rows 3 and 10 write
    // rows 1..10 and leave rows 11..155 out.
    int lastRow = 0;
    bool hexFits = true;
    for (int x = 1; x <= MarkMatrix::kLines; ++x) {
        for (int y = 1; y <= MarkMatrix::kChannels; ++y) {
            const int d = matrix.at(x, y);
            if (d != 0) lastRow = x;
            // A single density above 15 switches the whole side to numbers, since a hex row has
            // one digit per bubble.
            if (d > 15) hexFits = false;
        }
    }
    for (int x = 1; x <= lastRow; ++x) {
        for (int y = 1; y <= MarkMatrix::kChannels; ++y) {
            const int d = matrix.at(x, y);
            if (hexFits) {
                out += d == 0 ? '.' : "0123456789ABCDEF"[d];
            } else {
                if (y > 1) out += ' ';
                out += QByteArray::number(d);
            }
        }
        out += '\n';
    }
}

}  // namespace

QByteArray FormatSheetFile(const SheetImage& sheet, bool withBack) {
    QByteArray out;
    // A zero status and an absent line count are left out; parsing reads them back as 0 and as no
    // count.
    if (sheet.status != 0) out += "status " + QByteArray::number(sheet.status, 16).toUpper() + '\n';
    if (sheet.lines) out += "lines " + QByteArray::number(*sheet.lines) + '\n';
    if (!sheet.barcode.isEmpty()) out += "barcode " + AnsiToText(sheet.barcode).toUtf8() + '\n';
    AppendSide(out, "front", sheet.front);
    if (withBack) AppendSide(out, "back", sheet.back);
    return out;
}

}  // namespace varmok
