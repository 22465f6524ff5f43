// varmok-cli layout check, show, save and new as a user runs them; a run refusing a layout
// with errors; and the whole path of a new form: wizard, print, scan-like pages, read.
#include "layout/codepage.h"
#include "layout/layout_loader.h"
#include "layout/layout_saver.h"
#include "support/cli_runner.h"
#include "support/test_files.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using varmok::test::CliResult;
using varmok::test::ReadFile;
using varmok::test::RunCli;
using varmok::test::WriteFile;

namespace {

// The example layout, and a settings file that the read runs copy into their home folder.
const QString kExample = QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt");
const QString kSettings = QStringLiteral(VARMOK_EXAMPLES "/exam/sekonic.ini");
// A layout whose check gives exactly one error: field 1's last line comes before its first.
const QByteArray kBroken = "10=48=9==*= =\r\n03=01=01=05=0=Y=ABCDE=Y=S1=S1=\r\n";

// Formats the exit code and both streams for a failure message.
QString Describe(const CliResult& r) {
    return u"exit %1: %2 %3"_s.arg(r.exitCode)
        .arg(QString::fromUtf8(r.out), QString::fromUtf8(r.err));
}

// Splits standard output into lines and drops the empty piece after the final newline, so empty
// output yields an empty list.
QStringList OutLines(const CliResult& r) {
    QStringList lines = QString::fromUtf8(r.out).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace

class TestCliLayout : public QObject {
    Q_OBJECT

  private slots:
    // Each row names a piece of text that the help output must contain; asking for help exits 0.
    void everySubcommandAnswersHelp_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("shows");
        QTest::newRow("layout") << QStringList{u"layout"_s, u"--help"_s} << u"check F.fmt"_s;
        QTest::newRow("check") << QStringList{u"layout"_s, u"check"_s, u"--help"_s}
                               << u"--language <tr|en>"_s;
        QTest::newRow("show") << QStringList{u"layout"_s, u"show"_s, u"--help"_s} << u"--json"_s;
        QTest::newRow("save") << QStringList{u"layout"_s, u"save"_s, u"--help"_s}
                              << u"--encoding <ansi|utf8>"_s;
        QTest::newRow("new") << QStringList{u"layout"_s, u"new"_s, u"--help"_s}
                             << u"--timing-lines <n>"_s;
    }
    void everySubcommandAnswersHelp() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, shows);
        const CliResult r = RunCli(arguments);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(QString::fromUtf8(r.out).contains(shows), r.out.constData());
    }

    // Exit 1 means the layout has errors and 0 that it has warnings at most. Exit 2 means the
    // command could not run at all, as with a folder in place of the file or an unknown language.
    void checkTellsFindings_data() {
        QTest::addColumn<QByteArray>("layout");  // empty: the path is a folder
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("counts");  // the summary on the error stream
        QTest::newRow("example") << ReadFile(kExample) << u"en"_s << 0 << QStringList{}
                                 << u"0 errors, 0 warnings"_s;
        QTest::newRow("error")
            << kBroken << u"en"_s << 1
            << QStringList{u"error: field 1 (S1): Its last line comes before its first."_s}
            << u"1 errors, 0 warnings"_s;
        QTest::newRow("error in Turkish")
            << kBroken << u"tr"_s << 1
            << QStringList{u"hata: alan 1 (S1): Son çizgisi ilk çizgisinden önce geliyor."_s}
            << u"1 hata, 0 uyarı"_s;
        QTest::newRow("warnings only")
            << QByteArray(
                   "10=48=9==*= "
                   "=\r\n03=03=01=05=0=Y=ABCD=Y=S1=S1=\r\n04=04=01=05=0=Y=ABCDE=Y=S1=S1=\r\n")
            << u"en"_s << 0
            << QStringList{
                   u"warning: field 1 (S1): It has 4 letters (or options) for 5 bubble positions; the bubbles beyond them give no letter."_s,
                   u"warning: field 2 (S1): Its title is the same as field 1's."_s}
            << u"0 errors, 2 warnings"_s;
        QTest::newRow("no field") << QByteArray("10=48=9==*= =\r\n") << u"en"_s << 1
                                  << QStringList{u"error: The file defines no field."_s}
                                  << u"1 errors, 0 warnings"_s;
        // A folder gives no findings and no summary; the test instead wants the path named on
        // standard error.
        QTest::newRow("a folder") << QByteArray() << u"en"_s << 2 << QStringList{} << QString();
        // Saved by an editor as UTF-8 without the mark: read as windows-1254, every Turkish
        // title is two letters off. "@" is the file.
        QTest::newRow("UTF-8 without its mark")
            << AnsiToText(ReadFile(kExample)).toUtf8() << u"en"_s << 1
            << QStringList{u"error: the layout @ is written in UTF-8 without a byte-order mark, "
                           u"so it is read as windows-1254 and each Turkish letter comes out as "
                           u"two characters; save it again in UTF-8 with the mark"_s,
                           u"warning: field 2 (AdÄ± SoyadÄ±): It has 35 letters (or options) for "
                           u"only 29 bubble positions; the rest can never be chosen."_s}
            << u"1 errors, 1 warnings"_s;
        // An unknown language is refused with exit 2 before any finding is printed.
        QTest::newRow("a language it does not speak")
            << ReadFile(kExample) << u"de"_s << 2 << QStringList{}
            << u"--language takes tr or en"_s;
    }
    void checkTellsFindings() {
        QFETCH(QByteArray, layout);
        QFETCH(QString, language);
        QFETCH(int, exitCode);
        QFETCH(QStringList, lines);
        QFETCH(QString, counts);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"F.fmt"_s);
        // An empty layout column makes a folder named F.fmt instead of a file.
        if (layout.isEmpty())
            QVERIFY(QDir(dir.path()).mkdir(u"F.fmt"_s));
        else
            QVERIFY(WriteFile(path, layout));
        const CliResult r = RunCli({u"layout"_s, u"check"_s, path, u"--language"_s, language});
        QCOMPARE(r.exitCode, exitCode);
        // The expected lines carry @ where the checked file's full path appears.
        for (QString& line : lines) line.replace(u'@', path);
        QCOMPARE(OutLines(r), lines);
        // When exit 2 comes with no expected summary, the error stream must at least name the
        // file.
        if (exitCode == 2 && counts.isEmpty()) QVERIFY2(r.err.contains("F.fmt"), r.err.constData());
        if (!counts.isEmpty()) QVERIFY2(r.err.contains(counts.toUtf8()), r.err.constData());
    }

    // In the JSON form, fields are numbered from 1, and columns gives the first and last record
    // column each field writes.
    void showGivesFieldsAndColumns() {
        CliResult r = RunCli({u"layout"_s, u"show"_s, kExample, u"--json"_s});
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        const QJsonObject header = r.json().value(u"header"_s).toObject();
        QCOMPARE(header.value(u"lines"_s).toInt(), 60);
        QCOMPARE(header.value(u"threshold"_s).toInt(), 9);
        QCOMPARE(header.value(u"encoding"_s).toString(), u"ansi"_s);
        const QJsonArray fields = r.json().value(u"fields"_s).toArray();
        QCOMPARE(fields.size(), 11);
        const QJsonObject booklet = fields[2].toObject();
        QCOMPARE(booklet.value(u"index"_s).toInt(), 3);
        QCOMPARE(booklet.value(u"side"_s).toString(), u"front"_s);
        QCOMPARE(booklet.value(u"x1"_s).toInt(), 40);
        QCOMPARE(booklet.value(u"y2"_s).toInt(), 15);
        QCOMPARE(booklet.value(u"direction"_s).toString(), u"K"_s);
        QCOMPARE(booklet.value(u"kind"_s).toString(), u"K"_s);
        QCOMPARE(booklet.value(u"type"_s).toString(), u"W"_s);
        QCOMPARE(booklet.value(u"alphabet"_s).toString(), u"ABCD"_s);
        QCOMPARE(booklet.value(u"label"_s).toString(), u"Kitapçık"_s);
        QCOMPARE(booklet.value(u"title"_s).toString(), u"Kitapçık Türü"_s);
        // The booklet type field writes a single column, 31 to 31.
        QCOMPARE(booklet.value(u"columns"_s).toArray(), (QJsonArray{31, 31}));
        const QJsonObject survey = fields[9].toObject();
        QCOMPARE(survey.value(u"side"_s).toString(), u"back"_s);
        // Ten answers, each written as its option text of 12 characters.
        QCOMPARE(survey.value(u"columns"_s).toArray(), (QJsonArray{200, 319}));
        // One character per interest box, whether marked or not.
        QCOMPARE(fields[10].toObject().value(u"columns"_s).toArray(), (QJsonArray{320, 327}));

        QTemporaryDir dir;
        const QString path = dir.filePath(u"Q.fmt"_s);
        // A two-field layout whose first field writes no columns: its columns are null, and the
        // next field starts at column 1 and takes one column.
        QVERIFY(WriteFile(
            path,
            "10=48=9==*= =\r\n03=03=01=05=0=Y=ABCDE=Q=S=S=\r\n04=04=01=05=0=Y=ABCDE=Y=T=T=\r\n"));
        r = RunCli({u"layout"_s, u"show"_s, path, u"--json"_s});
        const QJsonArray two = r.json().value(u"fields"_s).toArray();
        QVERIFY(two[0].toObject().value(u"columns"_s).isNull());
        QCOMPARE(two[1].toObject().value(u"columns"_s).toArray(), (QJsonArray{1, 1}));

        // Without --json the output is text, which still carries the field titles.
        r = RunCli({u"layout"_s, u"show"_s, kExample});
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.out.contains("Kitapçık Türü"), r.out.constData());
    }

    // save converts any file the loader reads, errors included; the copy reads alike.
    void saveConverts_data() {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("told");  // on standard error
        QTest::newRow("example as it is") << ReadFile(kExample) << QString() << 0 << QString();
        QTest::newRow("example to UTF-8")
            << ReadFile(kExample) << u"utf8"_s << 0
            << u"The file will be written in UTF-8 instead of windows-1254."_s;
        // Errors in the layout do not stop save; kBroken is converted and the run exits 0.
        QTest::newRow("layout with errors") << kBroken << u"ansi"_s << 0 << QString();
        // An empty line ends reading, so save reports the line after it as unread but still writes
        // the file.
        QTest::newRow("unread lines")
            << QByteArray(
                   "10=48=9==*= "
                   "=\n03=03=01=05=9=y=ABCDE=Y=S1=S1=\n\n04=04=01=05=0=Y=ABCDE=Y=S2=S2=\n")
            << QString() << 0 << u"The empty line 3 and the 1 lines after it are never read"_s;
        // Text that the Turkish code page cannot hold makes an ansi save fail with exit 1 and no
        // output file.
        QTest::newRow("Chinese to the code page")
            << QByteArray(
                   "\xEF\xBB\xBF"
                   "10=48=9==*= =\r\n03=03=01=05=0=Y=ABCDE=Y=S=\xE6\x95\xB0=\r\n")
            << u"ansi"_s << 1 << u"The layout holds characters the Turkish code page lacks"_s;
        // An unknown encoding name is refused with exit 2.
        QTest::newRow("bad encoding")
            << kBroken << u"latin1"_s << 2 << u"--encoding takes ansi or utf8"_s;
    }
    void saveConverts() {
        QFETCH(QByteArray, original);
        QFETCH(QString, encoding);
        QFETCH(int, exitCode);
        QFETCH(QString, told);
        QTemporaryDir dir;
        const QString in = dir.filePath(u"in.fmt"_s);
        const QString out = dir.filePath(u"out.fmt"_s);
        QVERIFY(WriteFile(in, original));
        QStringList arguments{u"layout"_s, u"save"_s, u"--in"_s, in, u"--out"_s, out};
        if (!encoding.isEmpty()) arguments << u"--encoding"_s << encoding;
        const CliResult r = RunCli(arguments);
        QVERIFY2(r.exitCode == exitCode, qPrintable(Describe(r)));
        QVERIFY2(QString::fromUtf8(r.err).contains(told), r.err.constData());
        // After any failure the output file must not exist.
        if (exitCode != 0) {
            QVERIFY(!QFile::exists(out));
            return;
        }
        const FormLayout before = ParseLayoutBytes(original);
        FormLayout after = ParseLayoutBytes(ReadFile(out));
        // The copy is UTF-8 when utf8 was asked for, or when no encoding was given and the
        // original was UTF-8; otherwise it is written in the code page.
        QCOMPARE(after.isUtf8, encoding == u"utf8"_s || (encoding.isEmpty() && before.isUtf8));
        // The flag is then set equal, so that ReadsTheSame compares only what the loader reads.
        after.isUtf8 = before.isUtf8;
        QVERIFY(ReadsTheSame(after, before));
        // With no notice and no encoding given, save must reproduce the original bytes exactly.
        if (told.isEmpty() && encoding.isEmpty()) QCOMPARE(ReadFile(out), original);
    }

    void newMakesALayout() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"YENI.fmt"_s);
        // The wizard answers are a number of width 8, a name of 15 letters, three booklets, two
        // tests of 30 questions with four choices each, 50 timing lines and Turkish titles.
        CliResult r = RunCli({u"layout"_s, u"new"_s, u"--out"_s, path, u"--number"_s, u"8"_s,
                              u"--name"_s, u"15"_s, u"--booklets"_s, u"ABC"_s, u"--tests"_s,
                              u"Türkçe:30,Matematik:30"_s, u"--choices"_s, u"ABCD"_s,
                              u"--timing-lines"_s, u"50"_s, u"--language"_s, u"tr"_s});
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        const FormLayout layout = LoadLayout(path);
        QCOMPARE(int(layout.expectedLineCount), 50);
        // These answers give five fields; field(2) is the name, and field(5) takes the chosen
        // choice letters.
        QCOMPARE(int(layout.fieldCount), 5);
        QCOMPARE(layout.field(2).title, u"Adı Soyadı"_s);
        QCOMPARE(layout.field(5).alphabet, u"ABCD"_s);
        // No --encoding was given, and the layout is written in the code page.
        QVERIFY(!layout.isUtf8);
        r = RunCli({u"layout"_s, u"check"_s, path});
        QCOMPARE(r.exitCode, 0);
        // A layout made by the wizard must pass check with no findings at all.
        QCOMPARE(OutLines(r), QStringList{});

        // A single choice letter is refused with exit 2, and so is a number width that is not a
        // whole number.
        r = RunCli({u"layout"_s, u"new"_s, u"--out"_s, path, u"--tests"_s, u"A:10"_s,
                    u"--choices"_s, u"A"_s});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains("Choices need at least 2 letters."), r.err.constData());
        r = RunCli({u"layout"_s, u"new"_s, u"--out"_s, path, u"--number"_s, u"ten"_s});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.err.contains("--number takes a whole number"), r.err.constData());
    }

    // Answers that would make a layout nothing loads, or that mean nothing, are refused with
    // the reason (exit 2) and no file is made.
    void newRefusesWhatCannotBeUsed_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        // The timing line count must be 1 to 155; the values just outside both ends are tried.
        QTest::newRow("no timing lines")
            << QStringList{u"--timing-lines"_s, u"0"_s} << u"--timing-lines takes 1 to 155"_s;
        QTest::newRow("more timing lines than a sheet has")
            << QStringList{u"--timing-lines"_s, u"156"_s} << u"--timing-lines takes 1 to 155"_s;
        QTest::newRow("a language it does not speak")
            << QStringList{u"--language"_s, u"de"_s} << u"--language takes tr or en, not \"de\""_s;
        // A test name this long would make the layout larger than the size the message gives, so
        // it is refused.
        QTest::newRow("a test name of 120,000 letters")
            << QStringList{u"--tests"_s, QString(120000, u'M') + u":10"_s}
            << u"a layout file may hold at most 1048576"_s;
    }
    void newRefusesWhatCannotBeUsed() {
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"YENI.fmt"_s);
        const CliResult r = RunCli(QStringList{u"layout"_s, u"new"_s, u"--out"_s, path} + options);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
        // An empty folder shows that no file, partial or whole, was written.
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // The run refuses a layout with errors before it opens the data file or the reader, and
    // says why; nothing is written.
    void readRefusesALayoutWithErrors() {
        // The home folder holds the broken layout, the settings, a one-sheet stack and an answer
        // file that answers "ok".
        QTemporaryDir home;
        const QDir dir(home.path());
        QVERIFY(WriteFile(dir.filePath(u"BOZUK.fmt"_s), kBroken));
        QVERIFY(QFile::copy(kSettings, dir.filePath(u"sekonic.ini"_s)));
        QVERIFY(dir.mkpath(u"stack"_s));
        QVERIFY(WriteFile(dir.filePath(u"stack/00001.sheet"_s), "front\n"));
        QVERIFY(WriteFile(dir.filePath(u"answers.txt"_s), "ok\n"));
        // --layout takes the layout name without its extension, looked up in the home folder;
        // --transcript writes the run's events as JSON lines.
        const CliResult r =
            RunCli({u"read"_s, u"--home"_s, home.path(), u"--layout"_s, u"BOZUK"_s, u"--data"_s,
                    dir.filePath(u"out"_s), u"--stack"_s, dir.filePath(u"stack"_s), u"--answers"_s,
                    dir.filePath(u"answers.txt"_s), u"--transcript"_s, dir.filePath(u"t.jsonl"_s)});
        QCOMPARE(r.exitCode, 2);
        const QString out = QString::fromUtf8(r.out);
        QVERIFY2(out.contains(u"form dosyasında hatalar var; bu formla okuma yapılamaz:"_s),
                 r.out.constData());
        QVERIFY2(out.contains(u"hata: alan 1 (S1): Son çizgisi ilk çizgisinden önce geliyor."_s),
                 r.out.constData());
        // --data out writes to out.dat, as the wizard test below reads it, so its absence shows
        // that nothing was written.
        QVERIFY(!QFile::exists(dir.filePath(u"out.dat"_s)));
        // One message, and not a single call to the reader.
        const QList<QByteArray> events = ReadFile(dir.filePath(u"t.jsonl"_s)).trimmed().split('\n');
        QCOMPARE(events.size(), 1);
        QVERIFY(events[0].contains("\"dialog\":\"ok\""));
    }

    // A form made by the wizard, printed filled in, put through a scanner's faults and read:
    // the records are the values printed.
    void wizardFormReadsBackAsPrinted() {
        // Six digits, twelve name letters, one booklet letter and tests of 40 and 70 questions
        // make each record 6 + 12 + 1 + 40 + 70 = 129 characters.
        QTemporaryDir home;
        const QDir dir(home.path());
        CliResult r = RunCli({u"layout"_s, u"new"_s, u"--out"_s, dir.filePath(u"FORM.fmt"_s),
                              u"--number"_s, u"6"_s, u"--name"_s, u"12"_s, u"--booklets"_s, u"AB"_s,
                              u"--tests"_s, u"Türkçe:40,Matematik:70"_s, u"--choices"_s, u"ABCDE"_s,
                              u"--language"_s, u"tr"_s});
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        // Three sheets: one with mixed answers and blanks, one with every answer marked, and one
        // whose first test is left blank, written as 40 spaces.
        const QStringList values{
            u"123450AYŞE YILMAZ A"_s + u"ABCDE AB"_s.repeated(5) +
                u"EDCBA AB"_s.repeated(9).left(70),
            u"123451ÇAĞRI GÜNEŞ B"_s + QString(40, u'C') + QString(70, u'E'),
            u"123452MEHMET ÖZ   A"_s + QString(40, u' ') + u"ABCDE"_s.repeated(14),
        };
        QVERIFY(WriteFile(dir.filePath(u"values.txt"_s), values.join(u'\n').toUtf8() + '\n'));
        // print fills one form per line of values, with --pencil 5, into a PDF.
        r = RunCli({u"print"_s, u"--layout"_s, dir.filePath(u"FORM.fmt"_s), u"--values"_s,
                    dir.filePath(u"values.txt"_s), u"--pencil"_s, u"5"_s, u"--out"_s,
                    dir.filePath(u"forms.pdf"_s)});
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        // degrade turns the PDF into sheet files in the stack folder at 200 dpi, rotated by 1.5,
        // with noise 8 and quality 75.
        r = RunCli({u"degrade"_s, u"--in"_s, dir.filePath(u"forms.pdf"_s), u"--out"_s,
                    dir.filePath(u"stack"_s) + u'/', u"--dpi"_s, u"200"_s, u"--rotate"_s, u"1.5"_s,
                    u"--noise"_s, u"8"_s, u"--quality"_s, u"75"_s});
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        // The read needs the settings file in its home folder.
        QVERIFY(QFile::copy(kSettings, dir.filePath(u"sekonic.ini"_s)));
        // The stack runs out after the third sheet: the run is not to go on.
        QVERIFY(WriteFile(dir.filePath(u"answers.txt"_s), "no\n"));
        r = RunCli({u"read"_s, u"--home"_s, home.path(), u"--layout"_s, u"FORM"_s, u"--data"_s,
                    dir.filePath(u"out"_s), u"--stack"_s, dir.filePath(u"stack"_s), u"--answers"_s,
                    dir.filePath(u"answers.txt"_s)});
        QVERIFY2(r.exitCode == 0, qPrintable(Describe(r)));
        QByteArray data = ReadFile(dir.filePath(u"out.dat"_s));
        // The data file is in the code page with CRLF after each record, so converting and
        // splitting it gives the three values and an empty last piece.
        QCOMPARE(AnsiToText(data).split(u"\r\n"_s), values + QStringList{QString()});
    }
};

QTEST_GUILESS_MAIN(TestCliLayout)
#include "test_cli_layout.moc"
