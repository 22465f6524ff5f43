/*
 * Runs the command-line decode subcommand on example layouts and sheets and checks its JSON answer
 * and its exit codes. A good run exits 0 and prints an object holding the decoded fields, their
 * display form, a barcode flag and the warnings. Unusable files exit 2 with nothing on standard
 * output and the reason on standard error, and so do bad arguments.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include "support/cli_runner.h"

using namespace Qt::Literals::StringLiterals;
using varmok::test::CliResult;
using varmok::test::RunCli;

namespace {

// Path of the examples folder, taken from a string macro the build defines; every sample file
// below lies under it.
const QString kExamples = QStringLiteral(VARMOK_EXAMPLES);

}  // namespace

class CliDecodeTest : public QObject {
    Q_OBJECT

  private slots:
    // --fixed and --counter take a 1-based field number, so 4=S101 fills fields[3] and 5=41 fills
    // fields[4]. The counter is zero-padded to four digits, giving "0041".
    void decodesTheExampleSheet() {
        const CliResult r =
            RunCli({u"decode"_s, u"--layout"_s, kExamples + u"/exam/SINAV.fmt"_s, u"--sheet"_s,
                    kExamples + u"/exam/sheets/002-double-mark.sheet"_s, u"--back-unit"_s,
                    u"--double-sided"_s, u"--fixed"_s, u"4=S101"_s, u"--counter"_s, u"5=41"_s});
        QCOMPARE(r.exitCode, 0);
        const QJsonObject json = QJsonDocument::fromJson(r.out).object();
        const QJsonArray fields = json[u"fields"_s].toArray();
        QCOMPARE(fields.size(), 11);
        QCOMPARE(fields[0].toString(), u"2024000233"_s);
        QCOMPARE(fields[1].toString(), u"MEHMET ÇELİK        "_s);
        QCOMPARE(fields[3].toString(), u"S101"_s);
        QCOMPARE(fields[4].toString(), u"0041"_s);
        QCOMPARE(fields[5].toString().mid(3, 1), u"*"_s);  // the double mark of question 4
        // The display form writes each space of the name as an underscore and keeps the field's
        // width of 20 characters: twelve letters and eight underscores.
        QCOMPARE(json[u"display"_s].toArray()[1].toString(), u"MEHMET_ÇELİK________"_s);
        QCOMPARE(json[u"barcodeRejected"_s].toBool(), false);
        QVERIFY(json[u"warnings"_s].toArray().isEmpty());
    }

    // A running number starts where a run's first sheet starts it, unless one is given.
    void runningNumbers_data() {
        QTest::addColumn<QStringList>("counter");
        QTest::addColumn<QString>("value");
        // Without --counter, the first sheet of a run numbers itself 1, shown as "0001".
        QTest::newRow("none given") << QStringList{} << u"0001"_s;
        QTest::newRow("given") << QStringList{u"--counter"_s, u"5=41"_s} << u"0041"_s;
    }

    void runningNumbers() {
        QFETCH(QStringList, counter);
        const CliResult r =
            RunCli(QStringList{u"decode"_s, u"--layout"_s, kExamples + u"/exam/SINAV.fmt"_s,
                               u"--sheet"_s, kExamples + u"/exam/sheets/001-ayse-yilmaz.sheet"_s} +
                   counter);
        QCOMPARE(r.exitCode, 0);
        const QJsonArray fields = QJsonDocument::fromJson(r.out).object()[u"fields"_s].toArray();
        // QTEST compares the decoded value against the "value" column of the current row.
        QTEST(fields[4].toString(), "value");
    }

    void reportsTheTimingLineCount() {
        const CliResult r =
            RunCli({u"decode"_s, u"--layout"_s, kExamples + u"/exam/SINAV.fmt"_s, u"--sheet"_s,
                    kExamples + u"/exam/sheets/004-timing-fault.sheet"_s});
        QCOMPARE(r.exitCode, 0);
        const QJsonArray warnings =
            QJsonDocument::fromJson(r.out).object()[u"warnings"_s].toArray();
        QCOMPARE(warnings.size(), 1);
        // The single warning for the faulty timing track carries the count of lines found, 58.
        QVERIFY(warnings[0].toString().contains(u"58"_s));
    }

    void unusableInput_data() {
        QTest::addColumn<QString>("layoutText");
        QTest::addColumn<QString>("sheetText");
        QTest::addColumn<QString>("message");
        // A minimal layout used where the layout has to load, so that the sheet is the part that
        // fails.
        const QString layout = u"40=48=9===\r\n01=01=01=05=0=Y=ABCDE=Y=a=b=\r\n"_s;
        QTest::newRow("missing layout") << QString() << u"front\n"_s << u"cannot open the layout"_s;
        QTest::newRow("empty layout") << u""_s << u"front\n"_s << u"defines no fields"_s;
        QTest::newRow("bad sheet") << layout << u"front\nxyz\n"_s << u"s.sheet:2:"_s;
        QTest::newRow("missing sheet") << layout << QString() << u"s.sheet"_s;
    }
    void unusableInput() {
        QFETCH(QString, layoutText);
        QFETCH(QString, sheetText);
        QTemporaryDir dir;
        auto write = [&](const QString& name, const QString& text) {
            // A null text means the file is not made at all. An empty text makes an empty file.
            // The "missing" rows rely on this difference.
            if (text.isNull()) return;
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text.toUtf8());
        };
        write(u"l.fmt"_s, layoutText);
        write(u"s.sheet"_s, sheetText);
        const CliResult r = RunCli({u"decode"_s, u"--layout"_s, dir.filePath(u"l.fmt"_s),
                                    u"--sheet"_s, dir.filePath(u"s.sheet"_s)});
        // Unreadable layouts and undecodable sheets both exit 2 and leave standard output empty.
        QCOMPARE(r.exitCode, 2);
        QVERIFY(r.out.isEmpty());
        QFETCH(QString, message);
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
    }

    void badArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no command") << QStringList{};
        QTest::newRow("unknown command") << QStringList{u"fly"_s};
        QTest::newRow("no sheet") << QStringList{u"decode"_s, u"--layout"_s, u"x.fmt"_s};
        // Field number 0 in --fixed is refused even though the layout and the sheet are both
        // valid.
        QTest::newRow("bad fixed")
            << QStringList{u"decode"_s,
                           u"--layout"_s,
                           kExamples + u"/exam/SINAV.fmt"_s,
                           u"--sheet"_s,
                           kExamples + u"/exam/sheets/001-ayse-yilmaz.sheet"_s,
                           u"--fixed"_s,
                           u"0=x"_s};
    }
    void badArguments() {
        QFETCH(QStringList, arguments);
        QCOMPARE(RunCli(arguments).exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(CliDecodeTest)
#include "test_cli_decode.moc"
