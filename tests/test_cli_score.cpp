/*
 * Tests the command line's score step by running it through RunCli on the example layout, records
 * and key found under the examples folder, then reading what it printed and wrote. The helpers
 * build inputs in temporary folders: example records in a chosen encoding, optionally edited line
 * by line, and the example key with one member replaced. Each test pairs a `_data` table with a
 * slot that fetches its columns, builds the arguments and checks the exit code (0, 1 or 2) and the
 * message on standard output or standard error. The output checks cover results.csv, items.csv and
 * report.pdf in the --out folder, including whether files already there were replaced.
 */
#include "layout/codepage.h"
#include "support/cli_runner.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPdfDocument>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using varmok::test::CliResult;
using varmok::test::RunCli;

namespace {

// The examples folder comes from a build-time macro; every test reads its exam/SINAV.fmt,
// exam/values.txt or exam/key.json from there.
const QString kExamples = QStringLiteral(VARMOK_EXAMPLES);

// Gives an empty array when the file cannot be opened, so a missing output fails the comparison
// that follows rather than stopping here.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The CSV outputs must begin with the UTF-8 byte-order mark; without it a single sentinel line is
// returned, so any comparison fails and shows why. With the mark, "\xEF\xBB\xBFa\r\nb\r\n" becomes
// {"a", "b"}: the last CR LF leaves an empty item, which is dropped.
QStringList CsvLines(const QString& path) {
    const QByteArray bytes = ReadAll(path);
    if (!bytes.startsWith("\xEF\xBB\xBF")) return {u"no byte-order mark"_s};
    QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s);
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The example's thirty records as the run writes them: the values file's lines in the
// system code page, each ended by CR LF.
QString WriteExampleData(const QTemporaryDir& dir) {
    // Returns an empty path when a file cannot be opened or written, which callers check before
    // running the command.
    QFile values(kExamples + u"/exam/values.txt"_s);
    if (!values.open(QIODevice::ReadOnly)) return {};
    QByteArray data;
    // Empty lines are skipped, so a newline at the end of values.txt adds no blank record.
    for (const QString& line : QString::fromUtf8(values.readAll()).split(u'\n'))
        if (!line.isEmpty()) data += varmok::TextToAnsi(line) + "\r\n";
    const QString path = dir.filePath(u"SINAV.dat"_s);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return {};
    out.write(data);
    return path;
}

// The example's records with `edit` applied to each line (its number from 0), written in
// `encoding` ("ansi", "utf8", "utf8-bom") with CR LF.
QString WriteData(const QTemporaryDir& dir, const QString& encoding,
                  const std::function<void(QString&, int)>& edit = {}) {
    QFile values(kExamples + u"/exam/values.txt"_s);
    if (!values.open(QIODevice::ReadOnly)) return {};
    // Only "utf8-bom" puts the three-byte mark in front, once, before the first record; "ansi"
    // converts each line with TextToAnsi, and any other value, "utf8" included, writes plain
    // UTF-8.
    QByteArray data = encoding == u"utf8-bom"_s ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    int n = 0;
    for (QString line : QString::fromUtf8(values.readAll()).split(u'\n')) {
        if (line.isEmpty()) continue;
        // The counter moves only on non-empty lines, so 0 is the first record; the line is a copy,
        // so editing it leaves the read text alone.
        if (edit) edit(line, n++);
        data += (encoding == u"ansi"_s ? varmok::TextToAnsi(line) : line.toUtf8()) + "\r\n";
    }
    const QString path = dir.filePath(u"SINAV.dat"_s);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly)) return {};
    out.write(data);
    return path;
}

// The example key with one member set: "wrongPerCorrect", "base", "weight" (of the first
// test) or "booklet" (the student's booklet field).
QByteArray KeyWith(const QString& member, const QJsonValue& value) {
    // QJsonObject and QJsonArray are values, so a nested member is changed on a copy and the copy
    // is put back at each level up to the key.
    QJsonObject key = QJsonDocument::fromJson(ReadAll(kExamples + u"/exam/key.json"_s)).object();
    if (member == u"weight"_s) {
        QJsonArray tests = key.value(u"tests"_s).toArray();
        QJsonObject first = tests[0].toObject();
        first.insert(member, value);
        tests[0] = first;
        key.insert(u"tests"_s, tests);
    } else if (member == u"booklet"_s) {
        QJsonObject student = key.value(u"student"_s).toObject();
        student.insert(member, value);
        key.insert(u"student"_s, student);
    } else if (!member.isEmpty()) {
        key.insert(member, value);
    }
    return QJsonDocument(key).toJson();
}

}  // namespace

class CliScoreTest : public QObject {
    Q_OBJECT

  private slots:
    // The example's key on the example's records: every file written, in its format.
    void scoresTheExample_data() {
        // An empty decimal leaves out --decimal, which checks that a comma is the default.
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("firstRow");
        // The nets match correct minus a quarter of wrong: Türkçe 7 − 33/4 = −1,25, Matematik 5 −
        // 33/4 = −3,25, Fen 8 − 30/4 = 0,50, Sosyal 6 − 32/4 = −2,00, summing to the −6,00 total.
        // Each test's D + Y + B is 40.
        QTest::newRow("comma by default")
            << QString()
            << u"2024000101;AYŞE YILMAZ;B;7;33;0;-1,25;5;33;2;-3,25;8;30;2;0,50;6;32;2;-2,00;"
               u"-6,00;80,050;24;"_s;
        QTest::newRow("point")
            << u"point"_s
            << u"2024000101;AYŞE YILMAZ;B;7;33;0;-1.25;5;33;2;-3.25;8;30;2;0.50;6;32;2;-2.00;"
               u"-6.00;80.050;24;"_s;
    }

    void scoresTheExample() {
        QFETCH(QString, decimal);
        QTemporaryDir dir;
        const QString data = WriteExampleData(dir);
        QVERIFY(!data.isEmpty());
        const QString out = dir.filePath(u"sonuc"_s);
        QStringList arguments = {
            u"score"_s, u"--layout"_s, kExamples + u"/exam/SINAV.fmt"_s, u"--data"_s,
            data,       u"--key"_s,    kExamples + u"/exam/key.json"_s,  u"--out"_s,
            out};
        if (!decimal.isEmpty()) arguments << u"--decimal"_s << decimal;
        const CliResult r = RunCli(arguments);
        QCOMPARE(r.exitCode, 0);
        // The single record that is not scored is the one with an empty booklet type, which is
        // checked below.
        QVERIFY2(r.out.contains("30 records, 29 scored, 1 not scored"), r.out.constData());

        const QStringList results = CsvLines(out + u"/results.csv"_s);
        // Header plus all 30 records: the record that could not be scored keeps its row.
        QCOMPARE(results.size(), 31);
        QCOMPARE(results[0],
                 u"Öğrenci No;Ad Soyad;Kitapçık;Türkçe D;Türkçe Y;Türkçe B;Türkçe Net;"
                 u"Matematik D;Matematik Y;Matematik B;Matematik Net;Fen D;Fen Y;Fen B;Fen Net;"
                 u"Sosyal D;Sosyal Y;Sosyal B;Sosyal Net;Toplam Net;Puan;Sıra;Durum"_s);
        QTEST(results[1], "firstRow");
        QCOMPARE(results.filter(u"Kitapçık türü boş"_s).size(), 1);

        const QStringList items = CsvLines(out + u"/items.csv"_s);
        // Header plus four tests of 40 questions each: 1 + 4 × 40 = 161.
        QCOMPARE(items.size(), 161);
        QCOMPARE(items[0], u"Test;Soru;Anahtar;p;r;A;B;C;D;E;Boş;Çoklu"_s);
        // The question's key letter is kept, but its p and r columns stay empty.
        QVERIFY2(items[7].startsWith(u"Türkçe;7;A;;;"_s), qPrintable(items[7]));  // cancelled

        QPdfDocument pdf;
        QCOMPARE(pdf.load(out + u"/report.pdf"_s), QPdfDocument::Error::None);
        QCOMPARE(pdf.pageCount(), 6);  // summary, four tests, the ranking
        // The summary page is the only one checked for the KR-20 reliability figure.
        QVERIFY(pdf.getAllText(0).text().contains(u"KR-20"_s));
        QVERIFY(pdf.getAllText(1).text().contains(u"Türkçe"_s));
        QVERIFY(pdf.getAllText(1).text().contains(u"Net dağılımı"_s));
        QVERIFY(pdf.getAllText(4).text().contains(u"Sosyal"_s));
        const QString ranking = pdf.getAllText(5).text();
        QVERIFY(ranking.contains(u"Sıralama"_s));
        QVERIFY(ranking.contains(u"Puanlanmayan kayıtlar"_s));
    }

    // A key that does not fit its field is refused, the test named, nothing written.
    void badKeys_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("message");
        // The shared head sets the student fields and opens the tests array; each row adds one
        // test and closes the array and the object.
        const QByteArray head = R"({"student": {"number": "Öğrenci No", "booklet": "Kitapçık"},
                                    "tests": [)";
        // The test has no "field", so its name is also the layout field it is checked against;
        // that field holds 40 questions.
        QTest::newRow("key one letter short")
            << head +
                   R"({"name": "Türkçe", "keys": {"A": "ABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCD"}}]})"
            << u"test \"Türkçe\", booklet A: the key has 39 letters, the field \"Türkçe\" holds 40 "
               u"questions"_s;
        // Here "field" names the layout field apart from the test's name, and the message gives
        // the test's name. The first 39 letters are accepted, and the last, "F", is refused.
        QTest::newRow("letter outside the alphabet")
            << head +
                   R"({"name": "Mat", "field": "Matematik", "keys": {"A": "ABCDEABCDEABCDEABCDEABCDEABCDEABCDEABCDF"}}]})"
            << u"test \"Mat\", booklet A: letter \"F\" of question 40"_s;
        QTest::newRow("unknown field") << head + R"({"name": "Fizik", "keys": {"A": "A"}}]})"
                                       << u"test \"Fizik\": the layout has no field \"Fizik\""_s;
        QTest::newRow("a field of option texts")
            << head + R"({"name": "Anket", "keys": {"A": "AAAAAAAAAA"}}]})"
            << u"test \"Anket\": the field \"Anket\" does not hold marked answers"_s;
        // Truncated JSON, rejected before any test is looked at.
        QTest::newRow("not JSON") << QByteArray("{\"tests\": ") << u"not valid JSON"_s;
    }

    // Each bad key must end the run with exit 2 before the --out folder is even created.
    void badKeys() {
        QFETCH(QByteArray, key);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString data = WriteExampleData(dir);
        const QString keyPath = dir.filePath(u"key.json"_s);
        QFile file(keyPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(key);
        file.close();
        const QString out = dir.filePath(u"sonuc"_s);
        const CliResult r = RunCli({u"score"_s, u"--layout"_s, kExamples + u"/exam/SINAV.fmt"_s,
                                    u"--data"_s, data, u"--key"_s, keyPath, u"--out"_s, out});
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
        QVERIFY(!QDir(out).exists());
    }

    // Inputs a careless or hostile user gives: each is refused or told with its likely cause,
    // never passed off as results with exit 0. Earlier results in the folder stay as they were
    // unless new ones are written whole.
    void hostileInputs_data() {
        QTest::addColumn<QString>("data");    // ansi, utf8, utf8-bom, binary, formulas
        QTest::addColumn<QString>("layout");  // ansi, or utf8 without its byte-order mark
        QTest::addColumn<QString>("member");  // of the key, set to `value`
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("inResults");  // empty: the earlier results stay
        const QString ansi = u"ansi"_s;
        // Numbers that JSON accepts but scoring must not use; 1e-320 is above zero yet below the
        // 0.01 lower limit.
        QTest::newRow("weight 1e308")
            << ansi << ansi << u"weight"_s << QJsonValue(1e308) << QStringList() << 2
            << u"test \"Türkçe\": \"weight\" must be from -1000000 to 1000000"_s << QStringList();
        QTest::newRow("base 1e308")
            << ansi << ansi << u"base"_s << QJsonValue(1e308) << QStringList() << 2
            << u"\"base\" must be from -1000000000 to 1000000000"_s << QStringList();
        QTest::newRow("wrongPerCorrect 1e-320")
            << ansi << ansi << u"wrongPerCorrect"_s << QJsonValue(1e-320) << QStringList() << 2
            << u"\"wrongPerCorrect\" must be 0 (no deduction) or from 0.01 to 1000"_s
            << QStringList();
        // Every record fails on its booklet, so there is nothing to write, and the message
        // suggests the likely cause.
        QTest::newRow("booklet field naming the name field")
            << ansi << ansi << u"booklet"_s << QJsonValue(u"Ad Soyad"_s) << QStringList() << 2
            << u"none of the 30 records could be scored: the field \"Ad Soyad\" holds no "
               u"booklet type of the key: is it the booklet field?"_s
            << QStringList();
        QTest::newRow("a separator that is not the file's")
            << ansi << ansi << QString() << QJsonValue() << QStringList{u"--separator"_s, u";"_s}
            << 2 << u"none of the 30 records could be scored: the records do not fit"_s
            << QStringList();
        QTest::newRow("a binary file as data")
            << u"binary"_s << ansi << QString() << QJsonValue() << QStringList() << 2
            << u"could be scored"_s << QStringList();
        // Exit 1: results are written whole but with a warning; records with misread Turkish
        // letters fail their booklet type, as the row's Kitapçık türü text shows.
        QTest::newRow("UTF-8 data, windows-1254 layout")
            << u"utf8"_s << ansi << QString() << QJsonValue() << QStringList() << 1
            << u"is written in UTF-8, but the layout reads windows-1254"_s
            << QStringList{u"Kitapçık türü"_s};
        QTest::newRow("UTF-8 data with its mark, windows-1254 layout")
            << u"utf8-bom"_s << ansi << QString() << QJsonValue() << QStringList() << 1
            << u"is written in UTF-8, but the layout reads windows-1254"_s
            << QStringList{u"Kitapçık türü"_s};
        // A layout stored as UTF-8 without the mark is refused outright, unlike UTF-8 data.
        QTest::newRow("layout in UTF-8 without its mark")
            << ansi << u"utf8"_s << QString() << QJsonValue() << QStringList() << 2
            << u"is written in UTF-8 without a byte-order mark"_s << QStringList();
        // Names starting with =, @, - or + are written with a leading apostrophe, but a negative
        // net such as -1,25 stays a number.
        QTest::newRow("names that a spreadsheet would run")
            << u"formulas"_s << ansi << QString() << QJsonValue() << QStringList() << 0 << QString()
            << QStringList{u";'=HYPERLINK(1)"_s, u";'@SUM(1)"_s, u";'-AHMET"_s, u";'+1A"_s,
                           u";-1,25;"_s};
    }

    void hostileInputs() {
        QFETCH(QString, data);
        QFETCH(QString, layout);
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(QStringList, extra);
        QTemporaryDir dir;
        QString dataPath;
        if (data == u"binary"_s) {
            // The fixed seed makes the 16 KiB of random bytes the same on every run.
            QRandomGenerator random(27);
            QByteArray bytes(16384, '\0');
            for (char& c : bytes) c = static_cast<char>(random.bounded(256));
            dataPath = dir.filePath(u"SINAV.dat"_s);
            QFile out(dataPath);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        } else if (data == u"formulas"_s) {
            // Names a sheet cannot hold but a data file edited by hand can.
            const QStringList names = {u"=HYPERLINK(1)"_s, u"@SUM(1)"_s, u"-AHMET"_s, u"+1A"_s};
            dataPath = WriteData(dir, u"ansi"_s, [&](QString& line, int n) {
                // The first four records get a name in place of the 20 characters from offset 10,
                // where the name sits after the 10-digit student number, padded so the record
                // keeps its length.
                if (n < names.size()) line.replace(10, 20, names[n].leftJustified(20));
            });
        } else {
            dataPath = WriteData(dir, data);
        }
        QVERIFY(!dataPath.isEmpty());
        QString layoutPath = kExamples + u"/exam/SINAV.fmt"_s;
        if (layout == u"utf8"_s) {
            layoutPath = dir.filePath(u"SINAV.fmt"_s);
            QFile out(layoutPath);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // The layout's text is decoded from the system code page and saved back as UTF-8 with
            // no byte-order mark.
            out.write(varmok::AnsiToText(ReadAll(kExamples + u"/exam/SINAV.fmt"_s)).toUtf8());
        }
        const QString keyPath = dir.filePath(u"key.json"_s);
        {
            QFile out(keyPath);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(KeyWith(member, value));
        }
        const QString out = dir.filePath(u"sonuc"_s);
        // Placeholder results are written first, so the test can tell replaced files from those
        // left as they were.
        QVERIFY(QDir().mkpath(out));
        const QStringList names = {u"results.csv"_s, u"items.csv"_s, u"report.pdf"_s};
        for (const QString& name : names) {
            QFile earlier(out + u'/' + name);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier " + name.toUtf8());
        }

        const CliResult r = RunCli(QStringList{u"score"_s, u"--layout"_s, layoutPath, u"--data"_s,
                                               dataPath, u"--key"_s, keyPath, u"--out"_s, out} +
                                   extra);
        QFETCH(int, exitCode);
        QVERIFY2(r.exitCode == exitCode, r.err.constData());
        QFETCH(QString, message);
        QVERIFY2(QString::fromUtf8(r.err).contains(message), r.err.constData());
        // The command line speaks English throughout: no Turkish note on standard error.
        QVERIFY2(!QString::fromUtf8(r.err).contains(u"Kayıt "_s), r.err.constData());

        QFETCH(QStringList, inResults);
        // All three files are always present afterwards, whether old or new.
        QCOMPARE(QDir(out).entryList(QDir::Files),
                 QStringList({u"items.csv"_s, u"report.pdf"_s, u"results.csv"_s}));
        for (const QString& name : names) {
            // Each file must be entirely earlier or entirely new, and which one must match the
            // row: an empty inResults means nothing was replaced.
            const bool earlier = ReadAll(out + u'/' + name) == "earlier " + name.toUtf8();
            QVERIFY2(earlier == inResults.isEmpty(), qPrintable(name));
        }
        const QString results = QString::fromUtf8(ReadAll(out + u"/results.csv"_s));
        for (const QString& text : inResults) QVERIFY2(results.contains(text), qPrintable(text));
    }

    void badArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString layout = kExamples + u"/exam/SINAV.fmt"_s;
        const QString key = kExamples + u"/exam/key.json"_s;
        // --help exits 0 and prints its usage on standard output, where --decimal must be
        // mentioned.
        QTest::newRow("help") << QStringList{u"--help"_s} << 0 << u"--decimal"_s;
        QTest::newRow("no key")
            << QStringList{u"--layout"_s, layout, u"--data"_s, u"d"_s, u"--out"_s, u"o"_s} << 2
            << u"score needs --layout, --key, --out and either --data or --exam-db with --exam"_s;
        QTest::newRow("bad decimal mark")
            << QStringList{u"--layout"_s, layout,     u"--data"_s, u"d"_s,         u"--key"_s,
                           key,           u"--out"_s, u"o"_s,      u"--decimal"_s, u"dot"_s}
            << 2 << u"--decimal takes comma or point"_s;
        QTest::newRow("missing layout")
            << QStringList{u"--layout"_s, u"/yok/X.fmt"_s, u"--data"_s, u"d"_s, u"--key"_s,
                           key,           u"--out"_s,      u"o"_s}
            << 2 << u"cannot read the layout"_s;
        QTest::newRow("missing data file")
            << QStringList{u"--layout"_s, layout, u"--data"_s, u"/yok/SINAV.dat"_s,
                           u"--key"_s,    key,    u"--out"_s,  u"o"_s}
            << 2 << u"cannot read the data file"_s;
        QTest::newRow("missing key")
            << QStringList{u"--layout"_s,      layout,     u"--data"_s, u"d"_s, u"--key"_s,
                           u"/yok/key.json"_s, u"--out"_s, u"o"_s}
            << 2 << u"cannot use the key"_s;
    }

    // "score" is put in front of each row's arguments; exit 0 is checked on standard output, any
    // other exit on standard error.
    void badArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const CliResult r = RunCli(QStringList{u"score"_s} + arguments);
        QCOMPARE(r.exitCode, exitCode);
        const QString text = QString::fromUtf8(exitCode == 0 ? r.out : r.err);
        QVERIFY2(text.contains(message), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(CliScoreTest)
#include "test_cli_score.moc"
