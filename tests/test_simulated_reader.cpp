/*
 * Runs the simulated OMR reader through the OmrApi calls a real reader would get, over a folder of
 * sheet files. Loading lists the folder and reads an optional reader.conf; each feed then reads
 * the next sheet file and sets the status, marks and barcode the later calls return. Every sheet
 * leaves a journal entry with its file, status, output stacker and imprint lines; the entry goes
 * to the journal file when the sheet leaves the reader, whether ejected, pushed out by the next
 * feed or still held when the reader is destroyed. Further cases cover reader.conf parsing and
 * errors, sheets added to the folder while reading, and OmrDevice connecting through the simulator
 * with a scripted operator.
 */
#include "device/omr_device.h"
#include "device/reader_conf.h"
#include "device/simulated_reader.h"
#include "support/scripted_operator.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>

using namespace Qt::Literals::StringLiterals;
using varmok::test::ReadFile;
using varmok::test::WriteFile;
using namespace varmok;
using varmok::test::ScriptedOperator;

namespace {

// The stack folder comes from the test data path given to the build.
const QString kStack = QStringLiteral(VARMOK_TEST_DATA "/stack-small");

QByteArray MachineName(OmrApi& api) {
    std::array<std::uint8_t, OmrApi::kMachineNameSize> buffer;
    // Pre-filled with 0xFF so bytes the call does not write are not zero; the name is read up to
    // the first zero byte.
    buffer.fill(0xFF);
    api.OMR_GetMachineName(buffer.data());
    return QByteArray(reinterpret_cast<const char*>(buffer.data()));
}

}  // namespace

class SimulatedReaderTest : public QObject {
    Q_OBJECT

  private slots:
    void readsTheStackInFileNameOrder() {
        SimulatedReader reader;
        QVERIFY2(reader.Load(kStack), qPrintable(reader.errorString()));
        QCOMPARE(reader.sheetFiles(),
                 (QStringList{u"01-good.sheet"_s, u"02-double.sheet"_s, u"03-broken.sheet"_s}));
        // The model comes from the stack's reader.conf.
        QCOMPARE(reader.conf().model, QByteArray("SR-3500"));
        QCOMPARE(MachineName(reader), QByteArray("SR-3500"));
        // The device info is the capabilities value from reader.conf; with no conf it is 0, as
        // emptyFolderIsAnEmptyTray shows.
        QCOMPARE(reader.OMR_GetDeviceInfo(), 0x1010000u);
        QCOMPARE(reader.OMR_OpenDeviceUSB(), 0);
        QCOMPARE(reader.OMR_SetNumberOfColumnsToRead(48), 1);

        // Sheet 1: good, marks on both sides, a barcode, imprinted, ejected to the reject
        // stacker.
        QCOMPARE(reader.OMR_FeedSheet(), 0);
        QCOMPARE(reader.OMR_GetStatus(), 0u);
        MarkMatrix marks;
        MarkReadInfo info;
        // The line count goes in as a request; the front of this sheet reports 58 lines while the
        // back fills all 60.
        info.lines = 60;
        reader.OMR_GetMarks(0, info, marks.data());
        QCOMPARE(info.lines, 58);
        QCOMPARE(info.channels, 48);
        QCOMPARE(marks.at(1, 1), 15);
        QCOMPARE(marks.at(2, 2), 9);
        QCOMPARE(marks.at(1, 48), 0);
        info.lines = 60;
        reader.OMR_GetMarks(1, info, marks.data());
        QCOMPARE(info.lines, 60);
        QCOMPARE(marks.at(1, 1), 0);
        QCOMPARE(marks.at(1, 48), 7);

        // The type list ends in a zero byte, and lengths[0] asks for five characters.
        char types[2] = {'e', 0};
        std::int16_t lengths[2] = {5, 0};
        std::array<std::uint8_t, OmrApi::kBarcodeBufferSize> code{};
        reader.OMR_GetBarcodeData(1, types, lengths, code.data());
        QCOMPARE(lengths[0], 5);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(code.data()), 5), QByteArray("00123"));

        QCOMPARE(reader.OMR_SetPrintString(1, "SIRA 1"), 0);
        QCOMPARE(reader.OMR_SetPrintString(3,
                                           "\xDE"
                                           "EKER"),
                 0);  // "ŞEKER" in the code page
        // Stacker 2 is recorded in the journal entry for this sheet.
        QCOMPARE(reader.OMR_EjectSheet(2), 0);

        // Sheet 2: its own status, left inside and pushed out by the next feed.
        QCOMPARE(reader.OMR_FeedSheet(), 0);
        // A sheet file may give its own status, which is returned unchanged.
        QCOMPARE(reader.OMR_GetStatus(), 0x40110001u);
        reader.OMR_GetMarks(0, info, marks.data());
        QCOMPARE(marks.at(1, 3), 12);

        // Sheet 3: unreadable; the reader says why and reports an extract error.
        QCOMPARE(reader.OMR_FeedSheet(), 0);
        // A sheet file that cannot be read still counts as fed, with its own status and an error
        // naming the file.
        QCOMPARE(reader.OMR_GetStatus(), SimulatedReader::kUnreadableSheet);
        QVERIFY(reader.sheetError().contains(u"03-broken.sheet"_s));
        QCOMPARE(reader.OMR_EjectSheet(1), 0);
        QCOMPARE(reader.remainingSheets(), 0);

        // The stack is used up: the feed tray is empty from now on.
        QVERIFY(reader.OMR_FeedSheet() != 0);
        QCOMPARE(reader.OMR_GetStatus(), 0x40110000u);
        QVERIFY(reader.OMR_EjectSheet(2) != 0);
        QVERIFY(reader.OMR_FeedSheet() != 0);
        QCOMPARE(reader.OMR_GetStatus(), 0x40110000u);

        const QList<JournalEntry>& journal = reader.journal().entries();
        QCOMPARE(journal.size(), 3);
        QCOMPARE(journal[0].fileName, u"01-good.sheet"_s);
        QCOMPARE(journal[0].stacker, 2);
        QCOMPARE(journal[0].imprint[0], std::optional<QByteArray>("SIRA 1"));
        QVERIFY(!journal[0].imprint[1]);
        QCOMPARE(journal[0].imprint[2], std::optional<QByteArray>("\xDE"
                                                                  "EKER"));
        // Sheet 2 went out with the next feed, so its stacker is 1.
        QCOMPARE(journal[1].status, 0x40110001u);
        QCOMPARE(journal[1].stacker, 1);
        QCOMPARE(journal[2].stacker, 1);
        // The unreadable sheet keeps its error text in the journal.
        QVERIFY(!journal[2].error.isEmpty());

        const QJsonArray sheets =
            QJsonDocument::fromJson(reader.journal().ToJson()).object()[u"sheets"_s].toArray();
        QCOMPARE(sheets.size(), 3);
        // In JSON the imprint bytes are turned back into text; the unset line becomes null.
        QCOMPARE(sheets[0][u"imprint"_s].toArray()[2].toString(), u"ŞEKER"_s);
        QVERIFY(sheets[0][u"imprint"_s].toArray()[1].isNull());
        // The status is written as upper-case hexadecimal without a prefix.
        QCOMPARE(sheets[1][u"status"_s].toString(), u"40110001"_s);
    }

    void barcodeIsCutToTheCountAskedFor() {
        SimulatedReader reader;
        QVERIFY(reader.Load(kStack));
        reader.OMR_FeedSheet();
        char types[2] = {'e', 0};
        std::int16_t lengths[2] = {3, 0};
        std::array<std::uint8_t, OmrApi::kBarcodeBufferSize> code{};
        reader.OMR_GetBarcodeData(1, types, lengths, code.data());
        // The barcode comes back cut to three characters, and the byte after it stays zero.
        QCOMPARE(lengths[0], 3);
        QCOMPARE(code[3], 0);
    }

    // The operator refills the tray (or starts a new run) after putting sheets into the
    // stack folder: the reader looks at the folder again when it runs out, and feeds the new
    // sheets after those it had, each once. Entries that are no readable sheet file are fed
    // and told, never passed over; "._" files are no sheets.
    void sheetsAddedLaterAreFed_data() {
        // A name ending in "/" is made as a folder instead of a sheet file.
        QTest::addColumn<QStringList>("first");  // in the folder at the start
        QTest::addColumn<int>("fedBefore");      // sheets fed before the others are added
        QTest::addColumn<bool>("emptyFirst");    // the tray was found empty before that
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("fed");
        QTest::newRow("after the tray ran out")
            << QStringList{u"b.sheet"_s} << 1 << true << QStringList{u"c.sheet"_s, u"a.sheet"_s}
            << QStringList{u"empty"_s, u"a.sheet 0"_s, u"c.sheet 0"_s, u"empty"_s};
        QTest::newRow("while sheets were left")
            << QStringList{u"a.sheet"_s, u"c.sheet"_s} << 1 << false
            << QStringList{u"b.sheet"_s, u"d.sheet"_s}
            << QStringList{u"c.sheet 0"_s, u"b.sheet 0"_s, u"d.sheet 0"_s, u"empty"_s};
        QTest::newRow("into an empty folder")
            << QStringList{} << 0 << true << QStringList{u"a.sheet"_s}
            << QStringList{u"empty"_s, u"a.sheet 0"_s, u"empty"_s};
        QTest::newRow("a folder and a hidden copy among them")
            << QStringList{u"a.sheet"_s} << 1 << true << QStringList{u"b.sheet/"_s, u"._c.sheet"_s}
            << QStringList{u"empty"_s, u"b.sheet 40120001"_s, u"empty"_s};
    }
    void sheetsAddedLaterAreFed() {
        QFETCH(QStringList, first);
        QFETCH(int, fedBefore);
        QFETCH(bool, emptyFirst);
        QFETCH(QStringList, added);
        QFETCH(QStringList, fed);
        QTemporaryDir dir;
        const QDir stack(dir.path());
        auto put = [&](const QStringList& names) {
            for (const QString& name : names) {
                if (name.endsWith(u'/'))
                    QVERIFY(stack.mkdir(name.chopped(1)));
                else
                    QVERIFY(WriteFile(stack.filePath(name), "lines 60\n"));
            }
        };
        put(first);
        SimulatedReader reader;
        QVERIFY2(reader.Load(dir.path()), qPrintable(reader.errorString()));
        for (int i = 0; i < fedBefore; ++i) {
            reader.OMR_FeedSheet();
            QCOMPARE(reader.OMR_GetStatus(), 0u);
        }
        QStringList got;
        auto feed = [&] {
            if (reader.OMR_FeedSheet() != 0) {
                got << u"empty"_s;
                return false;
            }
            // Each fed sheet is logged as its file name and its status in upper-case hexadecimal.
            got << u"%1 %2"_s.arg(reader.journal().entries().last().fileName)
                       .arg(QString::number(reader.OMR_GetStatus(), 16).toUpper());
            return true;
        };
        if (emptyFirst) QVERIFY(!feed());
        put(added);
        // Stops at the first empty feed; ten feeds bound the loop if the tray never empties.
        for (int i = 0; i < 10 && feed(); ++i) {
        }
        QCOMPARE(got, fed);
    }

    void journalFileGrowsSheetBySheet() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"journal.txt"_s);
        auto reader = std::make_unique<SimulatedReader>();
        QVERIFY(reader->Load(kStack));
        QCOMPARE(reader->SetJournalFile(path), QString());

        reader->OMR_FeedSheet();
        // An imprint line that would split or end a plain line is quoted.
        reader->OMR_SetPrintString(2, "a \"b\"\nc");
        // Nothing reaches the file until the sheet leaves the reader.
        QCOMPARE(ReadFile(path), QByteArray());
        reader->OMR_EjectSheet(2);
        // The imprint has a quote and a newline, so it is written quoted with both escaped,
        // keeping the entry on one line.
        QCOMPARE(ReadFile(path),
                 QByteArray("01-good.sheet status 0 stacker 2 imprint2 \"a \\\"b\\\"\\nc\"\n"));

        // The next sheet is still inside when the reader goes away: it is kept with stacker 0.
        reader->OMR_FeedSheet();
        // Destroying the reader writes the sheet still held, with stacker 0.
        reader.reset();
        const QList<QByteArray> lines = ReadFile(path).split('\n');
        // Two lines plus the empty piece after the final newline.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[1], QByteArray("02-double.sheet status 40110001 stacker 0"));
        QCOMPARE(lines[2], QByteArray());
    }

    void journalNotKeptStillReachesTheFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"journal.txt"_s);
        SimulatedReader reader;
        QVERIFY(reader.Load(kStack));
        reader.SetKeepJournal(false);
        QCOMPARE(reader.SetJournalFile(path), QString());
        int fed = 0;
        while (reader.OMR_FeedSheet() == 0) {
            ++fed;
            reader.OMR_EjectSheet(1);
            // Only the sheet in hand, if any, is held.
            QVERIFY(reader.journal().entries().size() <= 1);
        }
        // At least two sheets must pass for the line count to show more than the first line.
        QVERIFY(fed >= 2);
        QCOMPARE(ReadFile(path).count('\n'), fed);
    }

    void journalFileGivenLateHasTheEarlierSheets() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"journal.txt"_s);
        SimulatedReader reader;
        QVERIFY(reader.Load(kStack));
        reader.OMR_FeedSheet();
        reader.OMR_EjectSheet(1);
        reader.OMR_FeedSheet();
        QCOMPARE(reader.SetJournalFile(path), QString());
        // Setting the file writes the sheets already gone at once; sheet 2, still inside, waits
        // for its eject.
        QCOMPARE(ReadFile(path), QByteArray("01-good.sheet status 0 stacker 1\n"));
        reader.OMR_EjectSheet(2);
        QCOMPARE(ReadFile(path).split('\n').value(1),
                 QByteArray("02-double.sheet status 40110001 stacker 2"));
    }

    void journalFileThatCannotBeOpened() {
        QTemporaryDir dir;
        SimulatedReader reader;
        QVERIFY(reader.Load(kStack));
        const QString error = reader.SetJournalFile(dir.filePath(u"missing/journal.txt"_s));
        // The error names the path, and the reader carries on without the file.
        QVERIFY(error.contains(u"missing/journal.txt"_s));
        // Reading goes on; the journal is still kept in memory.
        reader.OMR_FeedSheet();
        reader.OMR_EjectSheet(1);
        QCOMPARE(reader.journal().entries().size(), 1);
    }

    void journalIsWrittenWhole() {
        QTemporaryDir dir;
        SimulatedReader reader;
        QVERIFY(reader.Load(kStack));
        reader.OMR_FeedSheet();
        reader.OMR_EjectSheet(1);
        // Write stores the whole journal as a JSON document with a sheets array and returns an
        // empty string on success.
        QCOMPARE(reader.journal().Write(dir.filePath(u"j.json"_s)), QString());
        QCOMPARE(QJsonDocument::fromJson(ReadFile(dir.filePath(u"j.json"_s)))
                     .object()[u"sheets"_s]
                     .toArray()
                     .size(),
                 1);
        // A folder that does not exist gives an error text instead.
        QVERIFY(!reader.journal().Write(dir.filePath(u"no/j.txt"_s)).isEmpty());
    }

    void sheetsAreReadWhenFed() {
        // The stack is listed when loaded and each sheet read only when it is drawn in.
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.filePath(u"1.sheet"_s), "status 5\n"));
        QVERIFY(WriteFile(dir.filePath(u"2.sheet"_s), "status 6\n"));
        QVERIFY(WriteFile(dir.filePath(u"3.sheet"_s), "status 7\n"));
        SimulatedReader reader;
        QVERIFY(reader.Load(dir.path()));
        // Changes made after Load still count, since each sheet file is read only when fed.
        QVERIFY(WriteFile(dir.filePath(u"2.sheet"_s), "status 40\n"));
        QVERIFY(QFile::remove(dir.filePath(u"3.sheet"_s)));
        reader.OMR_FeedSheet();
        QCOMPARE(reader.OMR_GetStatus(), 5u);
        reader.OMR_FeedSheet();
        // The status is read as hexadecimal, so "40" becomes 0x40.
        QCOMPARE(reader.OMR_GetStatus(), 0x40u);
        reader.OMR_FeedSheet();
        // The removed file is still fed, as an unreadable sheet.
        QCOMPARE(reader.OMR_GetStatus(), SimulatedReader::kUnreadableSheet);
        reader.OMR_FeedSheet();
        QCOMPARE(reader.OMR_GetStatus(), 0x40110000u);
    }

    void emptyFolderIsAnEmptyTray() {
        QTemporaryDir dir;
        SimulatedReader reader;
        QVERIFY(reader.Load(dir.path()));
        // Without reader.conf the defaults apply: model SIMULATOR and no capabilities.
        QCOMPARE(reader.conf().model, QByteArray("SIMULATOR"));
        QCOMPARE(reader.OMR_GetDeviceInfo(), 0u);
        QCOMPARE(MachineName(reader), QByteArray("SIMULATOR"));
        QVERIFY(reader.OMR_FeedSheet() != 0);
        QCOMPARE(reader.OMR_GetStatus(), 0x40110000u);
        MarkMatrix marks;
        marks.set(1, 1, 9);
        MarkReadInfo info;
        reader.OMR_GetMarks(0, info, marks.data());
        // With no sheet inside, reading marks clears the matrix instead of leaving old values.
        QCOMPARE(marks.at(1, 1), 0);
    }

    void missingFolderIsAnError() {
        SimulatedReader reader;
        QVERIFY(!reader.Load(u"/nonexistent/stack"_s));
        QVERIFY(reader.errorString().contains(u"/nonexistent/stack"_s));
    }

    void badConfStopsTheLoad() {
        QTemporaryDir dir;
        QVERIFY(WriteFile(dir.filePath(u"reader.conf"_s), "modle = X\n"));
        SimulatedReader reader;
        QVERIFY(!reader.Load(dir.path()));
        // Errors give the conf file and line, then name the unknown key.
        QVERIFY(reader.errorString().contains(u"reader.conf:1"_s));
        QVERIFY(reader.errorString().contains(u"modle"_s));
    }

    void parsesReaderConf_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<qint64>("capabilities");
        QTest::addColumn<qint64>("open");
        QTest::addColumn<qint64>("columns");

        // An empty conf gives the defaults: model SIMULATOR, capabilities and open 0, columns 1.
        QTest::newRow("empty") << QByteArray() << QByteArray("SIMULATOR") << qint64{0} << qint64{0}
                               << qint64{1};
        QTest::newRow("all keys")
            << QByteArray("model=SR-3500\ncapabilities = 0x1010000\nopen = 2\ncolumns = 40120000\n")
            << QByteArray("SR-3500") << qint64{0x1010000} << qint64{2} << qint64{0x40120000};
        QTest::newRow("comments, CR LF, byte-order mark")
            << QByteArray("\xEF\xBB\xBF# reader\r\n\r\ncapabilities = F  # faulty\r\n")
            << QByteArray("SIMULATOR") << qint64{0xF} << qint64{0} << qint64{1};
        // A "#" inside the model name is kept as part of it.
        QTest::newRow("hash inside a name") << QByteArray("model = SR#1\n") << QByteArray("SR#1")
                                            << qint64{0} << qint64{0} << qint64{1};
        QTest::newRow("Turkish model")
            << QByteArray("model = OKUYUCU-Ş\n") << QByteArray("OKUYUCU-\xDE") << qint64{0}
            << qint64{0} << qint64{1};
    }

    void parsesReaderConf() {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, model);
        QFETCH(qint64, capabilities);
        QFETCH(qint64, open);
        QFETCH(qint64, columns);
        const ReaderConfResult r = ParseReaderConf(text, u"reader.conf"_s);
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.conf.model, model);
        QCOMPARE(qint64{r.conf.capabilities}, capabilities);
        QCOMPARE(qint64{r.conf.open}, open);
        QCOMPARE(qint64{r.conf.columns}, columns);
    }

    void rejectsBadReaderConf_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("what");

        QTest::newRow("unknown key")
            << QByteArray("\nspeed = 3\n") << u"reader.conf:2:"_s << u"speed"_s;
        QTest::newRow("no equals sign")
            << QByteArray("model SR\n") << u"reader.conf:1:"_s << u"key = value"_s;
        QTest::newRow("not hexadecimal")
            << QByteArray("capabilities = 12G\n") << u"reader.conf:1:"_s << u"12G"_s;
        // Nine hexadecimal digits are too many; eight are accepted, as 40120000 shows.
        QTest::newRow("too many digits")
            << QByteArray("columns = 123456789\n") << u"reader.conf:1:"_s << u"123456789"_s;
        QTest::newRow("negative") << QByteArray("open = -1\n") << u"reader.conf:1:"_s << u"-1"_s;
        QTest::newRow("empty value") << QByteArray("open =\n") << u"reader.conf:1:"_s << u"open"_s;
        // Seventeen letters exceed the sixteen-byte limit the error names.
        QTest::newRow("model too long")
            << QByteArray("model = ABCDEFGHIJKLMNOPQ\n") << u"reader.conf:1:"_s << u"16"_s;
        // A letter with no code-page byte makes the model invalid.
        QTest::newRow("model outside the code page")
            << QByteArray("model = SR-\xD0\xB6\n") << u"reader.conf:1:"_s << u"model"_s;
        // The second setting of a key is the error, so the line given is 2.
        QTest::newRow("given twice")
            << QByteArray("open = 0\nopen = 2\n") << u"reader.conf:2:"_s << u"twice"_s;
    }

    void rejectsBadReaderConf() {
        QFETCH(QByteArray, text);
        QFETCH(QString, where);
        QFETCH(QString, what);
        const ReaderConfResult r = ParseReaderConf(text, u"reader.conf"_s);
        QVERIFY(!r.ok());
        QVERIFY2(r.error.startsWith(where), qPrintable(r.error));
        QVERIFY2(r.error.contains(what), qPrintable(r.error));
    }

    void configuresThroughTheDevice() {
        SimulatedReader reader;
        QVERIFY(reader.Load(kStack));
        ScriptedOperator op;
        OmrDevice device(reader, op);
        DeviceSettings settings;
        settings.doubleSidedSheet = true;
        device.SetSettings(settings);
        // Connecting to the loaded stack reaches Ready without a single question to the operator.
        QCOMPARE(device.ConnectAndConfigure(), ConnectResult::Ready);
        QCOMPARE(device.MachineName(), u"SR-3500"_s);
        QVERIFY(device.HasBackUnit());
        QVERIFY(op.asked.isEmpty());
    }

    void confDrivesTheConnection() {
        QTemporaryDir dir;
        // The open and columns results come from reader.conf, so connecting cannot reach Ready.
        QVERIFY(WriteFile(dir.filePath(u"reader.conf"_s), "open = 2\ncolumns = 2\n"));
        SimulatedReader reader;
        QVERIFY(reader.Load(dir.path()));
        ScriptedOperator op;
        // The operator's Yes to the first question leads to a second one, and the No there ends
        // with NotReady.
        op.answers = {Answer::Yes, Answer::No};
        OmrDevice device(reader, op);
        QCOMPARE(device.ConnectAndConfigure(), ConnectResult::NotReady);
        QCOMPARE(op.asked.size(), 2);
        QVERIFY(op.asked[0].text.startsWith(u"Lütfen Optik Okuyucunun"_s));
        QVERIFY(op.asked[1].text.startsWith(u"OMR henüz bağlı değil"_s));
    }
};

QTEST_GUILESS_MAIN(SimulatedReaderTest)
#include "test_simulated_reader.moc"
