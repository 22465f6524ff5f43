// No command writes its output over one of its own inputs, however the two are spelled.
#include "support/cli_runner.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using varmok::test::ReadFile;
using varmok::test::RunCli;
using varmok::test::WriteFile;

// Each data row runs the command line once in a fresh temporary folder holding a copy of every
// kind of input, then checks the refusal, its message and that no file was added, removed or
// changed.
class OutputOverInputTest : public QObject {
    Q_OBJECT

  private slots:
    // Each command with its output named as one of its inputs: refused (exit 2) with the
    // reason, and every input as it was. "@" stands for the test's folder.
    void outputOverInputIsRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("input");  // the input named as the output
        // Used as input and as output in several rows.
        const QString layout = u"@/DENEME20.fmt"_s;
        QTest::newRow("print over its layout")
            << QStringList{u"print"_s, u"--layout"_s, layout, u"--out"_s, layout} << layout;
        // Names the same layout through "." and "x/..", so the two paths must be compared after
        // resolving them.
        QTest::newRow("print over its layout, spelled otherwise")
            << QStringList{u"print"_s, u"--layout"_s, layout, u"--out"_s,
                           u"@/./x/../DENEME20.fmt"_s}
            << layout;
        // link.pdf is a symbolic link to the layout, made in the test; a different name and
        // extension still lead to the same file.
        QTest::newRow("print over its layout through a link")
            << QStringList{u"print"_s, u"--layout"_s, layout, u"--out"_s, u"@/link.pdf"_s}
            << layout;
        QTest::newRow("print over its values")
            << QStringList{u"print"_s,        u"--layout"_s, layout,           u"--values"_s,
                           u"@/values.txt"_s, u"--out"_s,    u"@/values.txt"_s}
            << u"@/values.txt"_s;
        QTest::newRow("print over its form geometry")
            << QStringList{u"print"_s,        u"--layout"_s,      layout,
                           u"--geometry"_s,   u"@/a4.geometry"_s, u"--out"_s,
                           u"@/a4.geometry"_s}
            << u"@/a4.geometry"_s;
        QTest::newRow("scan over its page")
            << QStringList{u"scan"_s,       u"--layout"_s, layout,         u"--page"_s,
                           u"@/page.png"_s, u"--out"_s,    u"@/page.png"_s}
            << u"@/page.png"_s;
        QTest::newRow("scan over its layout")
            << QStringList{u"scan"_s,       u"--layout"_s, layout, u"--page"_s,
                           u"@/page.png"_s, u"--out"_s,    layout}
            << layout;
        QTest::newRow("degrade over its page")
            << QStringList{u"degrade"_s, u"--in"_s, u"@/page.png"_s, u"--out"_s, u"@/page.png"_s}
            << u"@/page.png"_s;
        QTest::newRow("render over its sheet")
            << QStringList{u"render"_s,    u"--layout"_s, layout,        u"--sheet"_s,
                           u"@/s.sheet"_s, u"--out"_s,    u"@/s.sheet"_s}
            << u"@/s.sheet"_s;
        // read finds its layout by name under --home; its transcript path equals its answers file.
        QTest::newRow("read with its transcript over its answers")
            << QStringList{u"read"_s,        u"--home"_s,       u"@"_s,
                           u"--layout"_s,    u"DENEME20"_s,     u"--data"_s,
                           u"@/D.dat"_s,     u"--stack"_s,      u"@/x"_s,
                           u"--answers"_s,   u"@/values.txt"_s, u"--transcript"_s,
                           u"@/values.txt"_s}
            << u"@/values.txt"_s;
        // The journal is the same layout file that read finds under --home.
        QTest::newRow("read with its journal over its layout")
            << QStringList{u"read"_s,     u"--home"_s,    u"@"_s,       u"--layout"_s,
                           u"DENEME20"_s, u"--data"_s,    u"@/D.dat"_s, u"--stack"_s,
                           u"@/x"_s,      u"--journal"_s, layout}
            << layout;
        // --out names the folder, and the row's input column gives results.csv there as the file
        // written, which is also the data file.
        QTest::newRow("score with its data file as results.csv")
            << QStringList{u"score"_s,
                           u"--layout"_s,
                           layout,
                           u"--data"_s,
                           u"@/results.csv"_s,
                           u"--key"_s,
                           QStringLiteral(VARMOK_EXAMPLES "/exam/key.json"),
                           u"--out"_s,
                           u"@"_s}
            << u"@/results.csv"_s;
    }

    void outputOverInputIsRefused() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, input);
        // A new folder per row keeps one row's files from affecting the next.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString at = dir.path();
        // Inputs of every kind, each with bytes of its own to be found again.
        QVERIFY(QFile::copy(QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt"),
                            at + u"/DENEME20.fmt"_s));
        QVERIFY(QFile::copy(QStringLiteral(VARMOK_EXAMPLES "/forms/a4.geometry"),
                            at + u"/a4.geometry"_s));
        // Each input gets bytes of its own so any overwrite shows up in the byte comparison.
        QVERIFY(WriteFile(at + u"/values.txt"_s, "2024000101AYSE\n"));
        QVERIFY(WriteFile(at + u"/page.png"_s, "\x89PNG\r\n\x1a\nnot a whole picture"));
        QVERIFY(WriteFile(at + u"/s.sheet"_s, "status 0\nfront\n"));
        QVERIFY(WriteFile(at + u"/results.csv"_s, "2024000101AYSE YILMAZ\r\n"));
        // The link is made after the copy so it points at an existing layout.
        QVERIFY(QFile::link(at + u"/DENEME20.fmt"_s, at + u"/link.pdf"_s));
        // The x folder gives "./x/.." a real folder to pass through and serves read as its
        // --stack.
        QDir(at).mkdir(u"x"_s);
        const QStringList names = QDir(at).entryList(QDir::Files | QDir::System);
        // Records every file's bytes before the run for the comparison afterwards.
        QMap<QString, QByteArray> before;
        for (const QString& name : names) before[name] = ReadFile(at + u'/' + name);

        // Only a leading "@" is replaced, so "@" alone becomes the folder itself.
        for (QString& argument : arguments) {
            if (argument.startsWith(u'@')) argument.replace(0, 1, at);
        }
        const varmok::test::CliResult r = RunCli(arguments);
        QCOMPARE(r.exitCode, 2);
        // The input the row names as output, as a real path.
        const QString inputPath = QString(input).replace(0, 1, at);
        // read speaks the language of its run's settings, Turkish unless they say otherwise.
        QVERIFY2(r.err.contains("is also an input of this command; it is not written over") ||
                     QString::fromUtf8(r.err).contains(
                         u"bu komutun girdilerinden biri; üzerine yazılmaz"_s),
                 r.err.constData());
        // The same names afterwards: the command created and deleted nothing.
        QCOMPARE(QDir(at).entryList(QDir::Files | QDir::System), names);
        for (const QString& name : names)
            QVERIFY2(ReadFile(at + u'/' + name) == before[name], qPrintable(name));
        // Also checks that the input itself is still there, which covers the layout reached
        // through link.pdf.
        QVERIFY(QFile::exists(inputPath));
    }
};

QTEST_GUILESS_MAIN(OutputOverInputTest)
#include "test_output_over_input.moc"
