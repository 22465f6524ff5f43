/*
 * Runs the tool's synth command through RunCli and checks its output and its refusals. The main
 * round trip makes sheets from the example layout and value lines, then decodes each sheet and
 * requires exactly its line back with no warnings. Other tests require that two runs with the same
 * input give identical sheets. They also require that bad values, a folder already holding sheets
 * and bad arguments are each refused with the expected exit code and message. Each test writes
 * only into its own QTemporaryDir, and RunCli returns the exit code together with the standard
 * output and error text.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include "support/cli_runner.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;
using varmok::test::CliResult;
using varmok::test::ReadFile;
using varmok::test::RunCli;
using varmok::test::WriteFile;

namespace {

// Both paths are joined at compile time from the VARMOK_EXAMPLES macro; the tests only read these
// example files and write their own output elsewhere.
const QString kLayout = QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt");
const QString kValues = QStringLiteral(VARMOK_EXAMPLES "/exam/values.txt");

// Returns the file's non-empty lines, read as UTF-8 and split on newline only, so a trailing
// newline adds no record. A file that cannot be opened gives an empty list, which fails the size
// check in decodingGivesTheValuesBack rather than passing with zero rows.
QStringList ValueLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    lines.removeAll(QString());
    return lines;
}

// The fields of the example layout that do not come from marks: the room (fixed) and the
// seat number (running).
struct NotMarked {
    // Field number as written in decode's "N=text" arguments; offset and width locate that field's
    // text inside a value line.
    int field;
    qsizetype offset;
    qsizetype width;
};
// Worked example: for a value line, kRoom yields --fixed "4=" followed by its characters 31 to 34,
// and kSeat yields --counter "5=" followed by characters 35 to 38.
constexpr NotMarked kRoom{4, 31, 4};
constexpr NotMarked kSeat{5, 35, 4};

}  // namespace

class SynthTest : public QObject {
    Q_OBJECT

  private slots:
    void decodingGivesTheValuesBack_data() {
        QTest::addColumn<QString>("seed");
        QTest::newRow("seed 1") << u"1"_s;
        // This seed lies above 2147483647, the largest signed 32-bit value, so the row checks that
        // such a seed is accepted.
        QTest::newRow("seed 4000000000") << u"4000000000"_s;
    }

    void decodingGivesTheValuesBack() {
        QFETCH(QString, seed);
        QTemporaryDir dir;
        const QString out = dir.filePath(u"stack"_s);
        const CliResult made = RunCli({u"synth"_s, u"--layout"_s, kLayout, u"--values"_s, kValues,
                                       u"--out"_s, out, u"--seed"_s, seed});
        QVERIFY2(made.exitCode == 0, made.err.constData());

        const QStringList lines = ValueLines(kValues);
        QVERIFY(lines.size() >= 4);
        // Sheets are sorted by name, so the k-th file is paired with the k-th value line; the
        // pairing relies on the sorted names following the order of the lines.
        const QStringList sheets = QDir(out).entryList({u"*.sheet"_s}, QDir::Files, QDir::Name);
        QCOMPARE(sheets.size(), lines.size());
        for (qsizetype k = 0; k < lines.size(); ++k) {
            const QString& line = lines[k];
            // Each sheet is decoded with the back unit and double-sided reading on, and with the
            // room and seat of its own line passed in, so every field of the record can be
            // compared.
            const CliResult decoded =
                RunCli({u"decode"_s, u"--layout"_s, kLayout, u"--sheet"_s, out + u'/' + sheets[k],
                        u"--back-unit"_s, u"--double-sided"_s, u"--fixed"_s,
                        u"%1=%2"_s.arg(kRoom.field).arg(line.mid(kRoom.offset, kRoom.width)),
                        u"--counter"_s,
                        u"%1=%2"_s.arg(kSeat.field).arg(line.mid(kSeat.offset, kSeat.width))});
            QCOMPARE(decoded.exitCode, 0);
            const QJsonObject json = QJsonDocument::fromJson(decoded.out).object();
            QString record;
            // The decoded fields are joined without separators, so the record matches only if each
            // field comes back with exactly its width in the line.
            for (const QJsonValue& field : json[u"fields"_s].toArray()) record += field.toString();
            QCOMPARE(record, line);
            // A decode that succeeds but reports warnings still fails this test.
            QVERIFY(json[u"warnings"_s].toArray().isEmpty());
        }
    }

    void sameSeedSameSheets() {
        QTemporaryDir dir;
        for (const QString& name : {u"a"_s, u"b"_s}) {
            // No --seed is passed, so identical output means a run is repeatable without one.
            QCOMPARE(RunCli({u"synth"_s, u"--layout"_s, kLayout, u"--values"_s, kValues, u"--out"_s,
                             dir.filePath(name)})
                         .exitCode,
                     0);
        }
        // Only the second sheet is compared; files are named by a five-digit running number.
        QFile a(dir.filePath(u"a/00002.sheet"_s));
        QFile b(dir.filePath(u"b/00002.sheet"_s));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), b.readAll());
    }

    void refusesValuesItCannotMark_data() {
        QTest::addColumn<QByteArray>("values");
        QTest::addColumn<QString>("message");

        // Each row alters the first value line of the example; value(0) gives an empty string if
        // the file cannot be read.
        const QByteArray good = ValueLines(kValues).value(0).toUtf8();
        QByteArray digit = good;
        digit[3] = 'X';  // the student number holds digits only
        QByteArray tooLong = good + "Z";
        QByteArray option = good;
        // Both texts are ten characters long, so the line keeps its length and only the option is
        // unknown.
        option.replace("Kararsızım", "Belki     ");
        QByteArray marks = good;
        marks[marks.size() - 7] = 'Z';  // interest bubble 2 can only be "B"
        QTest::newRow("not in the alphabet") << digit << u"values.txt:1: field 1:"_s;
        QTest::newRow("line too long") << QByteArray("\n") + tooLong << u"values.txt:2:"_s;
        QTest::newRow("unknown option") << option << u"values.txt:1: field 10:"_s;
        QTest::newRow("mark in the wrong place") << marks << u"values.txt:1: field 11:"_s;
    }

    void refusesValuesItCannotMark() {
        QFETCH(QByteArray, values);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The file is written under the name values.txt, so the messages can be matched on that
        // name and a line number.
        const QString valuesPath = dir.filePath(u"values.txt"_s);
        QVERIFY(WriteFile(valuesPath, values));
        const CliResult r = RunCli({u"synth"_s, u"--layout"_s, kLayout, u"--values"_s, valuesPath,
                                    u"--out"_s, dir.filePath(u"out"_s)});
        // Exit code 2 marks input the tool refuses, as opposed to 1 for a folder it cannot create
        // (see badArguments).
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
    }

    void refusesAFolderWithSheets() {
        QTemporaryDir dir;
        // One file with the sheet naming is enough for a refusal; the test does not check the
        // file's content.
        QVERIFY(WriteFile(dir.filePath(u"00001.sheet"_s), "status 0\n"));
        const CliResult r = RunCli(
            {u"synth"_s, u"--layout"_s, kLayout, u"--values"_s, kValues, u"--out"_s, dir.path()});
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.err.contains("already holds sheet files"));
    }

    void badArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no values") << QStringList{u"--layout"_s, kLayout, u"--out"_s, u"x"_s} << 2;
        QTest::newRow("missing layout")
            << QStringList{u"--layout"_s, u"/nonexistent.fmt"_s, u"--values"_s, kValues, u"--out"_s,
                           u"x"_s}
            << 2;
        QTest::newRow("missing values")
            << QStringList{u"--layout"_s,         kLayout,    u"--values"_s,
                           u"/nonexistent.txt"_s, u"--out"_s, u"x"_s}
            << 2;
        QTest::newRow("bad seed") << QStringList{u"--layout"_s, kLayout, u"--values"_s, kValues,
                                                 u"--out"_s,    u"x"_s,  u"--seed"_s,   u"-1"_s}
                                  << 2;
        // Creating a folder under /proc fails on Linux, and the tool must report this with exit
        // code 1 rather than 2, since the arguments themselves are valid.
        QTest::newRow("folder cannot be made")
            << QStringList{u"--layout"_s, kLayout,    u"--values"_s,
                           kValues,       u"--out"_s, u"/proc/varmok-stack"_s}
            << 1;
    }

    void badArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QTemporaryDir dir;
        // The relative output "x" then resolves inside the temporary folder, where the last check
        // confirms that a refused run made no folder.
        QDir::setCurrent(dir.path());
        const CliResult r = RunCli(QStringList{u"synth"_s} + arguments);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY(!r.err.isEmpty());
        QVERIFY(!QDir(dir.filePath(u"x"_s)).exists());
    }
};

QTEST_GUILESS_MAIN(SynthTest)
#include "test_synth.moc"
