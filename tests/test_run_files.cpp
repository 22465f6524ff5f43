/*
 * Exercises RunFiles, which writes each saved sheet as one record line to a data file and can also
 * keep a reject file and a UTF-8 copy, and checks its byte output, how it reopens earlier files,
 * and how it handles failures. Each test builds a layout with RecordLayout, opens a RunFiles in
 * one of the modes New, Append or Overwrite, then calls SaveSheet or RejectSheet, and compares the
 * files' bytes afterwards. Open must come before saving: a save on a file that was never opened
 * returns an error. ReadEarlier is static and only reads, so it is called on a path before any
 * RunFiles writes there. Failures come back as Message values, which Told turns into English text
 * that is empty on success.
 */
#include "layout/codepage.h"
#include "messages/message.h"
#include "reading/run_files.h"
#include "support/file_size_limit.h"
#include "support/record_layouts.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>

using namespace Qt::Literals::StringLiterals;
using varmok::test::FileSizeLimit;
using varmok::test::ReadFile;
using varmok::test::WriteFile;
using namespace varmok;
using varmok::test::RecordLayout;
using varmok::test::Values;

namespace {

// A reason as an English-reading operator is told it; empty when there is none.
QString Told(const Message& reason) { return MessageText(reason, kMessageEnglish); }

// Succeeds only when the file opens and every byte is written; Truncate makes any earlier content
// of the path disappear first.
bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// What the copy file must hold: every line of the data file, in UTF-8, each with CR LF.
QByteArray MirrorOf(const QByteArray& data, bool dataIsUtf8) {
    // The data file's bytes are decoded the same way the layout wrote them, so the copy can be
    // compared as text whatever the data file's encoding.
    const QString text = dataIsUtf8 ? QString::fromUtf8(data) : AnsiToText(data);
    QStringList lines = text.split(u"\r\n"_s);
    // A file that ends in CR LF splits into one extra empty string; dropping it keeps an empty
    // record in the middle but adds no line. For example, "A\r\n\r\nB\r\n" gives A, an empty line
    // and B.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    QByteArray out;
    for (const QString& line : lines) out += line.toUtf8() + "\r\n";
    return out;
}

// One run's files over a one-field layout whose values are whole records.
struct Run {
    // Kept as a member because the RunFiles built in the constructor takes it and is used for as
    // long as the Run lives.
    FormLayout layout;
    RunSettings settings;
    // Built last, in the constructor body, so that layout and settings are already set when
    // RunFiles reads them.
    std::unique_ptr<RunFiles> files;

    // The layout has a single field of width 20 with type " ", so each value passed to Save is
    // written as the whole record line.
    Run(const QString& dataPath, const QString& folder, bool utf8, bool utf8Output = false,
        bool twoTrays = false, bool english = false)
        : layout(RecordLayout({u" "_s}, {20}, utf8)) {
        settings.utf8Output = utf8Output;
        settings.twoOutputTrays = twoTrays;
        settings.language = english ? 1 : 0;
        // The folder argument is where the UTF-8 copy geciciUTF8.txt is placed; the data path
        // itself can lie elsewhere.
        files = std::make_unique<RunFiles>(layout, settings, dataPath, folder);
    }
    // Returns only the data-file error as English text; a failure to update the copy is in
    // Saved::copyError and is not shown here.
    QString Save(const QString& record) { return Told(files->SaveSheet(Values({record})).error); }
};

}  // namespace

// A single temporary folder serves all tests, so files left by one test could change the result of
// the next; init clears them.
class RunFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }

  private slots:
    // Only entries listed as files are removed. Tests that make folders, FIFOs or links remove
    // them again before they finish.
    void init() {
        QDir d(dir_.path());
        for (const QString& name : d.entryList(QDir::Files)) d.remove(name);
    }

    void dataFileBytes_data() {
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QByteArray>("bytes");
        const QStringList three = {u" "_s, u" "_s, u" "_s};
        // No byte-order mark is written: the record starts with the two UTF-8 bytes of the first
        // letter, followed by A and then the second letter.
        QTest::newRow("UTF-8 layout, no byte-order mark")
            << true << three << QStringList{u"Ç"_s, u"A"_s, u"Ğ"_s}
            << QByteArray("\xC3\x87\x41\xC4\x9E\r\n");
        QTest::newRow("code page 1254") << false << three << QStringList{u"Ç"_s, u"A"_s, u"Ğ"_s}
                                        << QByteArray("\xC7\x41\xD0\r\n");
        // A field of type Q is not written to the record, so a layout made only of Q fields gives
        // lines that hold nothing but CR LF.
        QTest::newRow("empty record, code page")
            << false << QStringList{u"Q"_s} << QStringList{u"X"_s} << QByteArray("\r\n");
        QTest::newRow("empty record, UTF-8")
            << true << QStringList{u"Q"_s} << QStringList{u"X"_s} << QByteArray("\r\n");
    }
    void dataFileBytes() {
        QFETCH(bool, utf8);
        QFETCH(QStringList, types);
        QFETCH(QStringList, values);
        QFETCH(QByteArray, bytes);
        const QString path = Path(u"SINAV.dat"_s);
        // The layout is given no widths, so each value is written as long as it is; the copy
        // folder is the test folder, but settings leave the copy off.
        RunFiles files(RecordLayout(types, {}, utf8), RunSettings{}, path, dir_.path());
        QCOMPARE(Told(files.Open(RunFiles::OpenMode::New)), QString());
        // Two saves show that each record is ended by its own CR LF and that nothing sits between
        // records, so the file must equal bytes written twice.
        for (int sheet = 0; sheet < 2; ++sheet) {
            const RunFiles::Saved saved = files.SaveSheet(Values(values));
            QCOMPARE(Told(saved.error), QString());
            QVERIFY(saved.view.endsWith(u"\r\n"_s));
        }
        files.Close();
        QCOMPARE(ReadFile(path), bytes + bytes);
    }

    void rejectFile_data() {
        QTest::addColumn<bool>("twoTrays");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<bool>("hasRejectFile");
        // A reject file is expected only with two output trays and a code page layout; the UTF-8
        // row asks for two trays and still gets none.
        QTest::newRow("two trays") << true << false << true;
        QTest::newRow("one tray") << false << false << false;
        QTest::newRow("two trays, UTF-8 layout") << true << true << false;
    }
    void rejectFile() {
        QFETCH(bool, twoTrays);
        QFETCH(bool, utf8);
        QFETCH(bool, hasRejectFile);
        const QString path = Path(u"SINAV.dat"_s);
        const QString rejectPath = Path(u"SINAV.dat.hat"_s);
        RunSettings settings;
        settings.twoOutputTrays = twoTrays;
        settings.separatorEnabled = true;
        settings.separator = u"--"_s;
        // In the middle sits a Q field, so its X must not show up in either file, and the Ş cannot
        // be written as one byte in UTF-8.
        const FormLayout layout = RecordLayout({u" "_s, u"Q"_s, u" "_s}, {}, utf8);
        const FieldTexts values = Values({u"AB"_s, u"X"_s, u"Ş"_s});

        // The file is opened once as New and once as Append, each time rejecting and saving one
        // sheet, so each file should hold two lines and the first line must survive the second
        // open.
        for (const auto mode : {RunFiles::OpenMode::New, RunFiles::OpenMode::Append}) {
            RunFiles files(layout, settings, path, dir_.path());
            QCOMPARE(Told(files.Open(mode)), QString());
            QCOMPARE(Told(files.RejectSheet(values)), QString());
            QCOMPARE(Told(files.SaveSheet(values).error), QString());
        }
        QCOMPARE(QFile::exists(rejectPath), hasRejectFile);
        // In the reject line the field values are written with no separator between them, and
        // always in the code page; the data file puts the separator "--" between them.
        if (hasRejectFile) QCOMPARE(ReadFile(rejectPath), QByteArray("AB\xDE\r\nAB\xDE\r\n"));
        QCOMPARE(ReadFile(path), utf8 ? QByteArray("AB--\xC5\x9E\r\nAB--\xC5\x9E\r\n")
                                      : QByteArray("AB--\xDE\r\nAB--\xDE\r\n"));

        // Overwriting starts the reject file over as well.
        RunFiles files(layout, settings, path, dir_.path());
        // Overwrite empties the reject file along with the data file, which is why the reject file
        // is read here before anything new is saved.
        QCOMPARE(Told(files.Open(RunFiles::OpenMode::Overwrite)), QString());
        if (hasRejectFile) QCOMPARE(ReadFile(rejectPath), QByteArray());
    }

    void appendAndOverwrite_data() {
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<bool>("append");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QByteArray>("torn");  // what the torn-record file holds after
        for (const bool utf8 : {false, true}) {
            const char* enc = utf8 ? "UTF-8" : "code page";
            auto row = [&](const char* what) -> QTestData& {
                return QTest::addRow("%s, %s", enc, what);
            };
            // The parameters are encoding, whether to append, the bytes before, the data file
            // after two saves of NEW, and the expected .torn file.
            row("whole last line") << utf8 << true << QByteArray("OLD\r\n")
                                   << QByteArray("OLD\r\nNEW\r\nNEW\r\n") << QByteArray();
            // A record cut short is no record: it moves aside, none of its bytes lost.
            row("last line without line end")
                << utf8 << true << QByteArray("OLD\r\nTOR") << QByteArray("OLD\r\nNEW\r\nNEW\r\n")
                << QByteArray("TOR\r\n");
            row("nothing but a record cut short")
                << utf8 << true << QByteArray("TOR") << QByteArray("NEW\r\nNEW\r\n")
                << QByteArray("TOR\r\n");
            // A lone CR or a lone LF at the end still counts as a finished line: nothing is moved
            // aside, and new records follow the old line end as it is.
            row("last line ends in CR alone")
                << utf8 << true << QByteArray("OLD\r") << QByteArray("OLD\r\nNEW\r\nNEW\r\n")
                << QByteArray();
            row("last line ends in LF alone") << utf8 << true << QByteArray("OLD\n")
                                              << QByteArray("OLD\nNEW\r\nNEW\r\n") << QByteArray();
            // A UTF-8 file holding only a byte-order mark keeps the mark, and the records are
            // added after it.
            if (utf8)
                row("nothing but a byte-order mark")
                    << utf8 << true << QByteArray("\xEF\xBB\xBF")
                    << QByteArray("\xEF\xBB\xBFNEW\r\nNEW\r\n") << QByteArray();
            row("empty file") << utf8 << true << QByteArray() << QByteArray("NEW\r\nNEW\r\n")
                              << QByteArray();
            // When overwriting, the last line with no line end is still moved to .torn before the
            // data file is emptied; the longer whole record is simply dropped.
            row("overwrite a longer file")
                << utf8 << false << QByteArray("A LONGER EARLIER RECORD\r\nOLD")
                << QByteArray("NEW\r\nNEW\r\n") << QByteArray("OLD\r\n");
        }
    }
    void appendAndOverwrite() {
        QFETCH(bool, utf8);
        QFETCH(bool, append);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, torn);
        const QString path = Path(u"data.txt"_s);
        QVERIFY(WriteAll(path, before));
        Run run(path, dir_.path(), utf8);
        // Bytes in .torn are the fragment plus the CR LF added when it was moved, so the fragment
        // is two bytes shorter: "TOR\r\n" has 5 bytes, so tornBytes is 3.
        QCOMPARE(RunFiles::ReadEarlier(path, run.layout).tornBytes,
                 torn.size() ? torn.size() - 2 : 0);
        QCOMPARE(Told(run.files->Open(append ? RunFiles::OpenMode::Append
                                             : RunFiles::OpenMode::Overwrite)),
                 QString());
        // A UTF-8 data file is opened by its first record: overwriting leaves no file until then.
        if (utf8 && !append) QVERIFY(!QFile::exists(path));
        // Two saves follow each other, so the expected data always ends in NEW\r\nNEW\r\n, after
        // any earlier content that was kept.
        QCOMPARE(run.Save(u"NEW"_s), QString());
        QCOMPARE(run.Save(u"NEW"_s), QString());
        run.files->Close();
        QCOMPARE(ReadFile(path), after);
        QCOMPARE(ReadFile(path + u".torn"_s), torn);
    }

    void tornRecordsAccumulate() {
        // Each crash's fragment is added to the earlier ones, never written over them.
        const QString path = Path(u"data.txt"_s);
        QVERIFY(WriteAll(path, "A\r\nFIRST"));
        QVERIFY(WriteAll(path + u".torn"_s, "EARLIER\r\n"));
        QVERIFY(WriteAll(path + u".hat"_s, "R1\r\nR"));
        // Code page layout with the UTF-8 copy on and two trays, so the data file, the reject file
        // and the copy are all exercised in one run.
        Run run(path, dir_.path(), false, true, true);
        QCOMPARE(Told(run.files->Open(RunFiles::OpenMode::Append)), QString());
        QCOMPARE(run.Save(u"B"_s), QString());
        QCOMPARE(Told(run.files->RejectSheet(Values({u"R2"_s}))), QString());
        run.files->Close();
        QCOMPARE(ReadFile(path), QByteArray("A\r\nB\r\n"));
        // The new fragment is added after what .torn already held, and gets its CR LF; the data
        // file keeps only A and then B.
        QCOMPARE(ReadFile(path + u".torn"_s), QByteArray("EARLIER\r\nFIRST\r\n"));
        // A reject line cut short goes aside the same way.
        QCOMPARE(ReadFile(path + u".hat"_s), QByteArray("R1\r\nR2\r\n"));
        QCOMPARE(ReadFile(path + u".hat.torn"_s), QByteArray("R\r\n"));
        // The copy mirrors the whole records only.
        QCOMPARE(ReadFile(Path(u"geciciUTF8.txt"_s)), QByteArray("A\r\nB\r\n"));
    }

    void copyFileMirrorsDataFile_data() {
        QTest::addColumn<bool>("utf8");
        QTest::newRow("code page layout") << false;
        QTest::newRow("UTF-8 layout") << true;
    }
    // Each runOnce builds its own Run with the copy on, so the copy is rebuilt or continued by a
    // new RunFiles every time.
    void copyFileMirrorsDataFile() {
        QFETCH(bool, utf8);
        const QString path = Path(u"data.txt"_s);
        const QString copy = Path(u"geciciUTF8.txt"_s);
        // The Run goes out of scope at the end of the lambda, so its files are closed before the
        // test reads them.
        auto runOnce = [&](RunFiles::OpenMode mode, const QStringList& records) {
            Run run(path, dir_.path(), utf8, true);
            QCOMPARE(Told(run.files->Open(mode)), QString());
            for (const QString& r : records) {
                const RunFiles::Saved saved = run.files->SaveSheet(Values({r}));
                QCOMPARE(Told(saved.error), QString());
                QCOMPARE(Told(saved.copyError), QString());
            }
        };

        // Turkish letters take two bytes in UTF-8: each line must still be whole and in order.
        runOnce(RunFiles::OpenMode::New,
                {u"ÇĞŞİÖÜçğşıöü 0001"_s, u"AAAA 0002"_s, QString(), u"ĞĞĞĞĞĞĞĞĞĞ 0004"_s});
        // MirrorOf gives the expected copy from the data file as it is on disk, whatever the
        // layout's encoding.
        QCOMPARE(ReadFile(copy), MirrorOf(ReadFile(path), utf8));
        // The empty QString record adds a line too, so four records give four CR LF pairs.
        QCOMPARE(ReadFile(copy).count("\r\n"), 4);

        // Written again from the start after a longer file: nothing of the old one stays.
        runOnce(RunFiles::OpenMode::Overwrite, {u"Ş1"_s, u"Ş2"_s});
        QCOMPARE(ReadFile(copy), QByteArray("\xC5\x9E"
                                            "1\r\n\xC5\x9E"
                                            "2\r\n"));

        // Appending keeps the earlier records, even those written without a copy.
        {
            // This Run has the copy off, so it adds a record to the data file alone; the following
            // Append with the copy on must still bring it into the copy.
            Run plain(path, dir_.path(), utf8);
            QCOMPARE(Told(plain.files->Open(RunFiles::OpenMode::Append)), QString());
            QCOMPARE(plain.Save(u"no copy"_s), QString());
        }
        runOnce(RunFiles::OpenMode::Append, {u"Ü3"_s});
        QCOMPARE(ReadFile(copy), QByteArray("\xC5\x9E"
                                            "1\r\n\xC5\x9E"
                                            "2\r\nno copy\r\n\xC3\x9C"
                                            "3\r\n"));
        QCOMPARE(ReadFile(copy), MirrorOf(ReadFile(path), utf8));

        // A copy left by another data file is replaced by this one's records.
        const QString other = Path(u"other.txt"_s);
        {
            Run run(other, dir_.path(), utf8, true);
            QCOMPARE(Told(run.files->Open(RunFiles::OpenMode::New)), QString());
            QCOMPARE(run.Save(u"SOMETHING ELSE ENTIRELY"_s), QString());
        }
        // The copy was last written for other.txt, so appending to data.txt must rebuild it from
        // data.txt's own records and not add to the other file's line.
        runOnce(RunFiles::OpenMode::Append, {u"İ4"_s});
        QCOMPARE(ReadFile(copy), MirrorOf(ReadFile(path), utf8));
        // With a UTF-8 layout and no byte-order mark, copy and data file hold identical bytes.
        if (utf8) QCOMPARE(ReadFile(copy), ReadFile(path));
    }

    void beyondSixteenBitCounts() {
        // More records than a 16-bit count holds: counting and the copy must not wrap.
        constexpr int kRecords = 40000;
        const QString path = Path(u"data.txt"_s);
        QByteArray bytes;
        // Each record is a code page letter followed by its index, so every line differs and a
        // wrapped count would show up in the copy's content as well as its line count.
        for (int i = 0; i < kRecords; ++i) bytes += "\xDE" + QByteArray::number(i) + "\r\n";
        QVERIFY(WriteAll(path, bytes));
        Run run(path, dir_.path(), false, true);
        // 40000 exceeds 32767, the largest signed 16-bit value, so a count kept in 16 bits would
        // come out wrong here.
        QCOMPARE(RunFiles::ReadEarlier(path, run.layout).count, kRecords);
        QCOMPARE(Told(run.files->Open(RunFiles::OpenMode::Append)), QString());
        // Appending with the copy on rebuilds the copy from all 40000 earlier records before the
        // new one is mirrored.
        QCOMPARE(Told(run.files->SaveSheet(Values({u"ŞSON"_s})).copyError), QString());
        const QByteArray copy = ReadFile(Path(u"geciciUTF8.txt"_s));
        // 40000 earlier lines plus the one just saved.
        QCOMPARE(copy.count("\r\n"), kRecords + 1);
        QCOMPARE(copy, MirrorOf(ReadFile(path), false));
        QVERIFY(copy.endsWith("\xC5\x9ESON\r\n"));
    }

    void copyFileOnlyWhenAsked() {
        const QString path = Path(u"data.txt"_s);
        Run run(path, dir_.path(), false, false);
        QCOMPARE(Told(run.files->Open(RunFiles::OpenMode::New)), QString());
        QCOMPARE(run.Save(u"A"_s), QString());
        QVERIFY(!QFile::exists(Path(u"geciciUTF8.txt"_s)));
    }

    void readEarlier_data() {
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("last");  // fields 1..5
        QTest::addColumn<QString>("nextCounter");
        QTest::addColumn<QStringList>("unique");
        QTest::addColumn<QString>("shown");

        // Fields: 1 "G" width 2, 2 "R" width 4, 3 "Q" width 3 (never written), 4 width 3,
        // 5 "g" width 1.
        QTest::newRow("fixed widths, short last line")
            << false << QString()
            << QByteArray(
                   "AA0010XYZ1\r\nBB0011\xC7\xD0\xDE"
                   "2\r\nAA0012XY\r\n")
            << 3 << QStringList{u"AA"_s, u"0012"_s, QString(), u"XY"_s, QString()} << u"13"_s
            << QStringList{u"AA"_s, u"1"_s, u"BB"_s, u"2"_s} << u"AA\r0012\rXY\r\r"_s;
        // Counts, running numbers and unique values come from whole records only.
        QTest::newRow("record cut short at the end")
            << false << QString()
            << QByteArray(
                   "AA0010XYZ1\r\nBB0011\xC7\xD0\xDE"
                   "2\r\nCC0012XY")
            << 2 << QStringList{u"BB"_s, u"0011"_s, QString(), u"ÇĞŞ"_s, u"2"_s} << u"12"_s
            << QStringList{u"AA"_s, u"1"_s, u"BB"_s, u"2"_s} << u"BB\r0011\rÇĞŞ\r2\r"_s;
        // The line runs past the five fields; the extra REST is not a field value but is kept at
        // the end of the shown lines, and 0099 goes on to 100, so the counter can grow wider.
        QTest::newRow("longer line keeps its tail")
            << false << QString()
            << QByteArray(
                   "CC0099\xC7\xD0\xDE"
                   "3REST\r\n")
            << 1 << QStringList{u"CC"_s, u"0099"_s, QString(), u"ÇĞŞ"_s, u"3"_s} << u"100"_s
            << QStringList{u"CC"_s, u"3"_s} << u"CC\r0099\rÇĞŞ\r3\rREST"_s;
        // The byte-order mark is skipped, so the first field reads AA and not a mark followed by
        // AA.
        QTest::newRow("UTF-8 with byte-order mark")
            << true << QString()
            << QByteArray(
                   "\xEF\xBB\xBF"
                   "AA0007\xC3\x87\xC4\x9E\xC5\x9E"
                   "1\r\n")
            << 1 << QStringList{u"AA"_s, u"0007"_s, QString(), u"ÇĞŞ"_s, u"1"_s} << u"8"_s
            << QStringList{u"AA"_s, u"1"_s} << u"AA\r0007\rÇĞŞ\r1\r"_s;
        // With a separator, values are split at ";" rather than cut by width, so XYZW keeps all
        // four letters; the counter ab is not a number, and the next counter is 1. Unique values
        // hold AA only once.
        QTest::newRow("separated")
            << false << u";"_s << QByteArray("AA;12;X;1\nAA;ab;XYZW;2\n") << 2
            << QStringList{u"AA"_s, u"ab"_s, QString(), u"XYZW"_s, u"2"_s} << u"1"_s
            << QStringList{u"AA"_s, u"1"_s, u"2"_s} << u"AA\rab\rXYZW\r2\r"_s;
        // Two CR LF pairs are two records with all fields empty; the shown lines are then four
        // CRs, one after each written field.
        QTest::newRow("empty lines are records")
            << false << QString() << QByteArray("\r\n\r\n") << 2
            << QStringList{QString(), QString(), QString(), QString(), QString()} << u"1"_s
            << QStringList{} << u"\r\r\r\r"_s;
        // No records at all gives an empty next counter, where an empty record gave 1.
        QTest::newRow("empty file")
            << false << QString() << QByteArray() << 0
            << QStringList{QString(), QString(), QString(), QString(), QString()} << QString()
            << QStringList{} << QString();
    }
    void readEarlier() {
        QFETCH(bool, utf8);
        QFETCH(QString, separator);
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QFETCH(QStringList, last);
        QFETCH(QString, nextCounter);
        QFETCH(QStringList, unique);
        QFETCH(QString, shown);

        const QString path = Path(u"data.txt"_s);
        QVERIFY(WriteAll(path, bytes));
        // Field 3 is type Q and is never written, so a line such as AA0010XYZ1 is read as AA,
        // 0010, XYZ and 1, with no bytes taken for field 3.
        const FormLayout layout =
            RecordLayout({u"G"_s, u"R"_s, u"Q"_s, u" "_s, u"g"_s}, {2, 4, 3, 3, 1}, utf8);
        const EarlierRecords earlier = RunFiles::ReadEarlier(path, layout, separator);
        QVERIFY(earlier.readable);
        QCOMPARE(earlier.count, count);
        // lastValues is indexed by field number from 1, so entry i is compared with the i-th
        // listed value.
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(earlier.lastValues[static_cast<std::size_t>(i)], last[i - 1]);
        // Field 2 is the R field; its next running number is the last one plus one, written
        // without the leading zeros: 0012 gives 13.
        QCOMPARE(earlier.nextCounters[2], nextCounter);
        // Field 1 is not a counter field, so it gets no next value.
        QCOMPARE(earlier.nextCounters[1], QString());
        QCOMPARE(earlier.uniqueValues, unique);
        // The last record's written fields are joined with CR, one after each field, and any tail
        // beyond the fields comes last.
        QCOMPARE(earlier.lastRecordLines, shown);
    }

    void readEarlierUnreadable_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("a folder") << QString();
        QTest::newRow("a device that never ends") << u"/dev/zero"_s;
        QTest::newRow("a pipe nobody writes to") << u"fifo"_s;
    }
    void readEarlierUnreadable() {
        QFETCH(QString, path);
        // An empty path in the data stands for the test folder itself.
        if (path.isEmpty()) path = dir_.path();
        if (path == u"fifo"_s) {
            path = Path(u"fifo"_s);
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
        }
        // Each path is one the function must give up on instead of reading for ever: /dev/zero
        // never ends, and a FIFO with no writer would block an open for reading.
        const EarlierRecords earlier =
            RunFiles::ReadEarlier(path, RecordLayout({u" "_s}, {3}), QString());
        // When unreadable, an error is set and the count stays 0, so a caller cannot take the file
        // for an empty data file.
        QVERIFY(!earlier.readable);
        QVERIFY(!earlier.error.isEmpty());
        QCOMPARE(earlier.count, 0);
    }

    void openRefusesWhatIsNotAPlainFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<int>("mode");
        for (const char* kind : {"folder", "fifo", "link to fifo", "dangling link", "link loop"}) {
            for (const bool utf8 : {false, true}) {
                for (const int mode : {0, 1, 2})
                    QTest::addRow("%s, %s, %s", kind, utf8 ? "UTF-8" : "code page",
                                  mode == 0   ? "new"
                                  : mode == 1 ? "append"
                                              : "overwrite")
                        << QString::fromLatin1(kind) << utf8 << mode;
            }
        }
    }
    void openRefusesWhatIsNotAPlainFile() {
        QFETCH(QString, kind);
        QFETCH(bool, utf8);
        QFETCH(int, mode);
        const QString path = Path(u"data.txt"_s);
        const QByteArray name = QFile::encodeName(path);
        const QByteArray fifo = QFile::encodeName(Path(u"fifo"_s));
        // Clears what an earlier row left at these paths, whether a folder, a FIFO or a link, so
        // that only this row's kind exists.
        QDir(path).removeRecursively();
        ::unlink(fifo.constData());
        if (kind == u"folder"_s) QVERIFY(QDir().mkpath(path));
        if (kind == u"fifo"_s) QCOMPARE(::mkfifo(name.constData(), 0666), 0);
        if (kind == u"link to fifo"_s) {
            QCOMPARE(::mkfifo(fifo.constData(), 0666), 0);
            QCOMPARE(::symlink(fifo.constData(), name.constData()), 0);
        }
        if (kind == u"dangling link"_s) QCOMPARE(::symlink("gone.txt", name.constData()), 0);
        // A link pointing to itself: following it fails with too many levels of links.
        if (kind == u"link loop"_s) QCOMPARE(::symlink(name.constData(), name.constData()), 0);
        // lstat looks at the link itself and not its target, so the inode seen here is the entry
        // that must stay in place.
        struct stat was {};
        QCOMPARE(::lstat(name.constData(), &was), 0);

        // Two trays are on, so a reject file could be made; the check below shows that a refused
        // open makes none.
        Run run(path, dir_.path(), utf8, false, true);
        const QString error = Told(run.files->Open(static_cast<RunFiles::OpenMode>(mode)));
        // The error begins with the path and a space, so the operator sees which path was refused.
        QVERIFY2(error.startsWith(path + u" "_s), qPrintable(error));
        QVERIFY(!run.Save(u"A"_s).isEmpty());
        struct stat is {};
        QCOMPARE(::lstat(name.constData(), &is), 0);
        // Same inode before and after: the entry was not replaced by a new plain file, in any of
        // the three modes.
        QCOMPARE(is.st_ino, was.st_ino);
        // A dangling link must not be followed into creating gone.txt.
        QVERIFY(!QFileInfo::exists(Path(u"gone.txt"_s)));
        QVERIFY(!QFileInfo::exists(path + u".hat"_s));
        ::unlink(name.constData());
        ::unlink(fifo.constData());
    }

    void failedWriteIsReported_data() {
        QTest::addColumn<bool>("utf8");
        QTest::newRow("code page") << false;
        QTest::newRow("UTF-8") << true;
    }
    void failedWriteIsReported() {
        QFETCH(bool, utf8);
        // A device, even one that takes writes, is no data file: refused before any write.
        {
            // /dev/full takes no bytes; a device counts as no data file, so Open refuses it before
            // any write is tried.
            Run run(u"/dev/full"_s, dir_.path(), utf8);
            QVERIFY(Told(run.files->Open(RunFiles::OpenMode::New)).contains(u"/dev/full"_s));
            QVERIFY(!run.Save(u"A"_s).isEmpty());
        }
        // Disk full: the file may not grow beyond what it holds.
        {
            const QString path = Path(u"full.txt"_s);
            QVERIFY(WriteAll(path, "OLD\r\n"));
            Run run(path, dir_.path(), utf8);
            QCOMPARE(Told(run.files->Open(RunFiles::OpenMode::Append)), QString());
            {
                // The file already holds 5 bytes ("OLD\r\n"), so a limit of 5 stops any growth and
                // the save of A must fail and leave the content unchanged.
                const FileSizeLimit full(5);
                QVERIFY(!run.Save(u"A"_s).isEmpty());
            }
            QCOMPARE(ReadFile(path), QByteArray("OLD\r\n"));
        }
        // A folder that does not exist: a code page file fails to open, a UTF-8 one (opened
        // by its first record) fails to save.
        {
            Run run(Path(u"missing/data.txt"_s), dir_.path(), utf8);
            const QString openError = Told(run.files->Open(RunFiles::OpenMode::New));
            // Open error empty for UTF-8 only: a UTF-8 data file is created when the first record
            // is saved, so that save reports the missing folder instead.
            QCOMPARE(openError.isEmpty(), utf8);
            if (utf8) QVERIFY(!run.Save(u"A"_s).isEmpty());
        }
        // Removed while the run writes to it.
        {
            const QString path = Path(u"data.txt"_s);
            Run run(path, dir_.path(), utf8, false, true);
            QCOMPARE(Told(run.files->Open(RunFiles::OpenMode::New)), QString());
            QCOMPARE(run.Save(u"A"_s), QString());
            QCOMPARE(Told(run.files->RejectSheet(Values({u"R"_s}))), QString());
            // Removing the data file after a good save must make the next save fail rather than
            // write to a file no longer at the path.
            QVERIFY(QFile::remove(path));
            QVERIFY(!run.Save(u"B"_s).isEmpty());
            // Only the code page layout has a reject file, as rejectFile shows, so the
            // removed-reject case can only be checked there.
            if (!utf8) {
                QVERIFY(QFile::remove(path + u".hat"_s));
                QVERIFY(!run.files->RejectSheet(Values({u"R"_s})).isEmpty());
            }
        }
        // Read-only from the start.
        if (::geteuid() != 0) {
            const QString path = Path(u"readonly.txt"_s);
            QVERIFY(WriteAll(path, "OLD\r\n"));
            // Read-only for the owner; the root check above skips this block because root can
            // write regardless of the permission bits.
            QFile::setPermissions(path, QFile::ReadOwner);
            Run run(path, dir_.path(), utf8);
            const QString openError = Told(run.files->Open(RunFiles::OpenMode::Append));
            // The failure may be reported either by Open or by the first save; either way the file
            // keeps its bytes.
            QVERIFY(!openError.isEmpty() || !run.Save(u"A"_s).isEmpty());
            QCOMPARE(ReadFile(path), QByteArray("OLD\r\n"));
        }
    }

    void characterOutsideTheCodePage() {
        const QString path = Path(u"data.txt"_s);
        Run run(path, dir_.path(), false, false, true);
        QCOMPARE(Told(run.files->Open(RunFiles::OpenMode::New)), QString());
        // Ж has no place in code page 1254, so both save and reject refuse the whole record
        // instead of writing part of it.
        QVERIFY(!run.Save(u"AЖB"_s).isEmpty());
        // RejectSheet returns the Message itself, so isEmpty here is the Message's own test for no
        // error.
        QVERIFY(!run.files->RejectSheet(Values({u"AЖB"_s})).isEmpty());
        QCOMPARE(run.Save(u"AŞB"_s), QString());
        QCOMPARE(ReadFile(path), QByteArray("A\xDE"
                                            "B\r\n"));
        // The failed reject left the reject file empty but present, and the save that followed
        // wrote its whole line after the earlier failure.
        QCOMPARE(ReadFile(path + u".hat"_s), QByteArray());
    }

    // The reasons the record files give, as real failures give them: a message, the same
    // whatever the run's language, worded in Turkish or English where it is shown.
    void reasonsAreWordedWhereTheyAreShown_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("turkish");
        QTest::addColumn<QString>("english");
        QTest::newRow("file too large")
            << u"limit"_s << u"Dosya izin verilen boyutu aştı"_s << u"File too large"_s;
        QTest::newRow("removed")
            << u"removed"_s << u"%1 dosyası yazılırken silindi ya da yerine başka dosya kondu."_s
            << u"The file %1 was removed or replaced while it was being written."_s;
        QTest::newRow("code page")
            << u"codepage"_s << u"Kayıtta 1254 kod sayfasının taşıyamadığı karakterler var: AЖB"_s
            << u"The record holds characters that code page 1254 cannot carry: AЖB"_s;
        QTest::newRow("not open") << u"closed"_s << u"Dosya açık değil."_s
                                  << u"The file is not open."_s;
        QTest::newRow("a folder") << u"folder"_s << u"%1 bir klasör, dosya değil."_s
                                  << u"%1 is a folder, not a file."_s;
        QTest::newRow("a device") << u"device"_s << u"%1 bir aygıt, düz dosya değil."_s
                                  << u"%1 is a device, not a plain file."_s;
        QTest::newRow("a pipe") << u"pipe"_s << u"%1 bir boru (FIFO), düz dosya değil."_s
                                << u"%1 is a pipe (FIFO), not a plain file."_s;
    }
    void reasonsAreWordedWhereTheyAreShown() {
        QFETCH(QString, failure);
        QFETCH(QString, turkish);
        QFETCH(QString, english);
        QString path = Path(u"data.txt"_s);
        if (failure == u"folder"_s) path = Path(u"folder.dat"_s);
        if (failure == u"device"_s) path = u"/dev/full"_s;
        if (failure == u"pipe"_s) path = Path(u"pipe.dat"_s);

        // Builds the failure once for an English-reading run and once for a Turkish one, returning
        // the Message as given, so the two can be compared field by field.
        auto reasonIn = [&](bool englishRun) -> Message {
            // data.txt is removed before each call so that Open with New starts from the same
            // state in both runs.
            QFile::remove(Path(u"data.txt"_s));
            Run run(path, dir_.path(), false, false, false, englishRun);
            if (failure == u"limit"_s) {
                // An empty Message is returned when setup fails; the check below that the English
                // Message is not empty catches that.
                if (!run.files->Open(RunFiles::OpenMode::New).isEmpty()) return {};
                const FileSizeLimit full(5);
                return run.files->SaveSheet(Values({u"ABCDEFGH"_s})).error;
            }
            if (failure == u"removed"_s || failure == u"codepage"_s) {
                if (!run.files->Open(RunFiles::OpenMode::New).isEmpty()) return {};
                if (failure == u"removed"_s && !QFile::remove(path)) return {};
                return run.files->SaveSheet(Values({failure == u"removed"_s ? u"A"_s : u"AЖB"_s}))
                    .error;
            }
            if (failure == u"closed"_s) return run.files->SaveSheet(Values({u"A"_s})).error;
            if (failure == u"folder"_s)
                return RunFiles::ReadEarlier(path, RecordLayout({u" "_s})).error;
            // Left for the device and pipe rows: Open refuses these paths and returns the reason.
            return run.files->Open(RunFiles::OpenMode::New);
        };
        if (failure == u"folder"_s) QVERIFY(QDir(dir_.path()).mkdir(u"folder.dat"_s));
        if (failure == u"pipe"_s) QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // The English run goes first; its result must not depend on language, which the comparison
        // of code and args then checks.
        const Message inEnglishRun = reasonIn(true);
        const Message inTurkishRun = reasonIn(false);
        QDir(dir_.path()).rmdir(u"folder.dat"_s);
        QFile::remove(Path(u"pipe.dat"_s));

        QVERIFY(!inEnglishRun.isEmpty());
        // Code and arguments are the same in both runs, so the run's language changes nothing
        // until MessageText words the Message.
        QCOMPARE(inTurkishRun.code, inEnglishRun.code);
        QCOMPARE(inTurkishRun.args, inEnglishRun.args);
        // %1 stands for the path; texts without it are compared as they are.
        const auto filled = [&](const QString& text) {
            return text.contains(u"%1"_s) ? text.arg(path) : text;
        };
        QCOMPARE(MessageText(inTurkishRun, kMessageTurkish), filled(turkish));
        QCOMPARE(MessageText(inTurkishRun, kMessageEnglish), filled(english));
    }

    void halfWrittenRecordIsTakenBack() {
        // A record cut short by a full disk must not stay in the file as half a line.
        std::signal(SIGXFSZ, SIG_IGN);
        // SIGXFSZ is ignored above so that going over the size limit makes the write fail instead
        // of ending the test process.
        const QString path = Path(u"data.txt"_s);
        Run run(path, dir_.path(), false);
        QCOMPARE(Told(run.files->Open(RunFiles::OpenMode::New)), QString());
        QCOMPARE(run.Save(u"FIRST"_s), QString());

        // The limit is read first so it can be restored straight after the one save that must
        // fail.
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit limited = saved;
        // FIRST\r\n takes 7 bytes, so a limit of 11 leaves room for 4 of the 8 bytes in
        // SECOND\r\n, and the record is cut in the middle.
        limited.rlim_cur = 7 + 4;  // room for 4 bytes of the next record only
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        // Only this save runs under the limit; it is restored on the next line before any check
        // can stop the test early.
        const QString error = run.Save(u"SECOND"_s);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);
        QVERIFY(!error.isEmpty());
        // The 4 bytes that did get written were taken back, so the file is its 7 bytes again.
        QCOMPARE(ReadFile(path), QByteArray("FIRST\r\n"));

        // After the failure the same RunFiles can go on saving, and the new record follows the
        // first one directly.
        QCOMPARE(run.Save(u"THIRD"_s), QString());
        QCOMPARE(ReadFile(path), QByteArray("FIRST\r\nTHIRD\r\n"));
    }

    void copyFailureLeavesTheSheetSaved() {
        const QString path = Path(u"data.txt"_s);
        // The copy folder does not exist, so updating the copy fails while the data file in the
        // test folder is written normally.
        Run run(path, Path(u"no such folder"_s), false, true);
        QCOMPARE(Told(run.files->Open(RunFiles::OpenMode::New)), QString());
        const RunFiles::Saved saved = run.files->SaveSheet(Values({u"A"_s}));
        QCOMPARE(Told(saved.error), QString());
        // The copy failure is reported apart in copyError, and the error field stays empty, so the
        // sheet is counted as saved.
        QVERIFY(!saved.copyError.isEmpty());
        QCOMPARE(ReadFile(path), QByteArray("A\r\n"));
    }
};

// Runs the slots with no GUI; the .moc include provides the meta-object code that Q_OBJECT and the
// slots need.
QTEST_GUILESS_MAIN(RunFilesTest)
#include "test_run_files.moc"
