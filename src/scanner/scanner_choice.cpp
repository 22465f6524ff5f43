/*
 * Reads and writes the operator's scanner choice file and turns a choice into a ScannerSetup.
 * Loading reads the file with a size cap and parses it line by line. Saving writes the four keys
 * in a fixed order that the parser reads back.
 */
#include "scanner/scanner_choice.h"

#include "file_safety/safe_file.h"
#include "messages/english_text.h"

#include <QDir>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

QString ScannerChoicePath(const QString& programFolder) {
    return QDir(programFolder).filePath(QString::fromLatin1(kScannerChoiceFileName));
}

// Blank lines and lines starting with # are skipped. Lines split on \n and are trimmed, so CRLF
// endings also parse. A key given twice keeps its last value, and keys left out keep the
// ScannerChoice defaults. The first bad line stops parsing, with its 1-based number in the error,
// and the choice keeps what earlier lines set.
ScannerChoiceResult ParseScannerChoice(const QByteArray& utf8, const QString& fileName) {
    ScannerChoiceResult result;
    const QStringList lines = QString::fromUtf8(utf8).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const qsizetype eq = line.indexOf(u'=');
        const QString key = line.left(eq).trimmed();
        const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
        auto fail = [&](const QString& why) {
            result.error = EnglishText(MessageCode::ScannerChoiceLine,
                                       {fileName, QString::number(i + 1), why});
            return result;
        };
        if (eq < 0) return fail(EnglishText(MessageCode::ScannerChoiceNotKeyValue));
        if (key == u"device"_s) {
            result.choice.device = value;
        } else if (key == u"source"_s) {
            result.choice.source = value;
        } else if (key == u"resolution"_s) {
            bool ok = false;
            const int dpi = value.toInt(&ok);
            // The resolution must be a whole number from 50 to 1200; "300dpi" fails toInt and is
            // refused.
            if (!ok || dpi < 50 || dpi > 1200)
                return fail(EnglishText(MessageCode::ScannerChoiceResolution));
            result.choice.resolution = dpi;
        } else if (key == u"duplex"_s) {
            // Only the exact texts 0 and 1 are accepted.
            if (value != u"0"_s && value != u"1"_s)
                return fail(EnglishText(MessageCode::ScannerChoiceDuplex));
            result.choice.duplex = value == u"1"_s;
        } else {
            return fail(EnglishText(MessageCode::ScannerChoiceUnknownKey, {key}));
        }
    }
    return result;
}

ScannerChoiceResult LoadScannerChoice(const QString& path) {
    const FileBytes file = ReadPlainFile(path, kSmallFileLimit);
    // A missing file is no error: it gives the default choice with an empty device.
    if (file.missing) return {};
    if (!file.ok()) {
        ScannerChoiceResult result;
        result.error = file.error;
        return result;
    }
    return ParseScannerChoice(file.bytes, path);
}

QByteArray FormatScannerChoice(const ScannerChoice& choice) {
    // Line breaks in a value would make new keys of it.
    auto clean = [](QString text) { return text.remove(u'\r').remove(u'\n').toUtf8(); };
    // The resolution is written as stored, without the 50 to 1200 check the parser makes.
    return "device=" + clean(choice.device) + "\nsource=" + clean(choice.source) +
           "\nresolution=" + QByteArray::number(choice.resolution) +
           "\nduplex=" + (choice.duplex ? "1" : "0") + "\n";
}

QString SaveScannerChoice(const QString& path, const ScannerChoice& choice) {
    return SavePlainFile(path, FormatScannerChoice(choice));
}

ScannerSetup SetupOfChoice(const ScannerChoice& choice, bool backPages) {
    ScannerSetup setup;
    setup.device = choice.device;
    setup.resolution = choice.resolution;
    setup.backPages = backPages;
    setup.duplex = choice.duplex;
    if (!choice.source.isEmpty()) setup.options.append({u"source"_s, choice.source});
    return setup;
}

}  // namespace varmok
