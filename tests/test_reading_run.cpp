/*
 * Drives whole reading runs through RunHarness and checks what each run leaves behind. Each test
 * builds a layout from kHeader plus field lines, queues sheet images, and scripts the operator's
 * answers and typed texts in h.op, which are used up in the order questions are asked. It then
 * calls Run and compares the RunSummary, the data and reject files, the reader calls in order, and
 * the question texts. onCall hooks act at chosen reader calls, for example to request a stop,
 * lower the file size limit or replace the data file. Most runs end when the tray empties and the
 * last scripted No answers the tray question.
 */
#include "device/device_messages.h"
#include "support/run_harness.h"

#include "support/file_size_limit.h"

#include <QTest>

#include <cerrno>
#include <cstdio>
#include <optional>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using varmok::test::RunHarness;

namespace {

// Status used only to build kTrayQuestion, the question the tests expect once every queued sheet
// has been fed.
constexpr std::uint32_t kTrayEmpty = 0x40110000;
// Status passed as the second argument of Sheet to give one sheet a faulty status. The run then
// never calls OMR_GetMarks for that sheet.
constexpr std::uint32_t kFrontTiming = 0x41120003;

// First layout line, shared by every layout in these tests. Field lines follow it.
const QString kHeader = u"10=48=9==*= ="_s;
// A fixed one-character class, a running number three wide, and one answer A-E on line 3.
const QStringList kLayout = {kHeader, u"01=01=01=01=0=Y= =D=Sınıf=Sınıf="_s,
                             u"01=03=02=02=0=Y= =R=No=No="_s, u"03=03=01=05=0=Y=ABCDE=Y=S1=S1="_s};

// A mark is a QPoint of (line, channel). With kLayout, Choice(3, 1) reads as A and Choice(3, 3) as
// C, which give the records 7001A and 7002C in the first test.
QPoint Choice(int line, int channel) { return {line, channel}; }

// Expected text of the empty-tray question. A scripted No to it ends a run with
// RunEnd::DeviceStopped.
const QString kTrayQuestion = StatusQuestionText(kTrayEmpty, false);

}  // namespace

// Each private slot is one test. A slot ending in _data feeds rows to the slot of the same name,
// which reads them with QFETCH and checks them with QTEST.
class ReadingRunTest : public QObject {
    Q_OBJECT

  private slots:
    // Two sheets marked A and C. The texts answer the fixed class with 7 and the first running
    // number with 1, so the records are class, a three-wide number and the answer.
    void savesEachSheetWithTheCallsOfOneSheet() {
        RunHarness h(kLayout);
        h.AddSheet(RunHarness::Sheet({Choice(3, 1)}));
        h.AddSheet(RunHarness::Sheet({Choice(3, 3)}));
        h.op.texts = {u"7"_s, u"1"_s};
        h.op.answers = {Answer::No};  // the empty tray ends the run
        const RunSummary s = h.Run();

        QCOMPARE(s.end, RunEnd::DeviceStopped);
        QCOMPARE(s.runResult, u"ok"_s);
        QCOMPARE(s.saved, 2);
        // Traced: 7 + 001 + A, then 7 + 002 + C, each record ending in CRLF.
        QCOMPARE(h.ReadFile(u"DATA.dat"_s), QByteArray("7001A\r\n7002C\r\n"));
        // A saved sheet's pass is feed, status and marks, with no eject in between. The third pass
        // finds the tray empty, reads no marks and ejects twice before the question.
        QCOMPARE(h.SheetCalls(),
                 QStringList({u"OMR_FeedSheet"_s, u"OMR_GetStatus"_s, u"OMR_GetMarks(0)"_s,
                              u"OMR_FeedSheet"_s, u"OMR_GetStatus"_s, u"OMR_GetMarks(0)"_s,
                              u"OMR_FeedSheet"_s, u"OMR_GetStatus"_s, u"OMR_EjectSheet(1)"_s,
                              u"OMR_EjectSheet(1)"_s}));
        // The two field prompts come first, in layout order, then the tray question once.
        QCOMPARE(h.QuestionTexts(),
                 QStringList({u"Sınıf alanını giriniz (Sabit değer)"_s,
                              u"No alanını giriniz (Artan numaralar)"_s, kTrayQuestion}));
        // The running-number prompt offers 1 by default when there is no earlier data file.
        QCOMPARE(h.op.asked[1].defaultText, u"1"_s);
        QCOMPARE(h.view.sheetCount, 2);
        QVERIFY(!h.view.running);
        QCOMPARE(h.op.unexpected, 0);
    }

    // The stop is requested inside the first OMR_GetMarks, between reading and saving. The sheet
    // is still saved, ejected and the hopper moved, and no second sheet is fed.
    void stopBetweenFeedAndSaveFinishesTheSheet() {
        RunHarness h(kLayout);
        for (int i = 0; i < 3; ++i) h.AddSheet(RunHarness::Sheet({Choice(3, 2)}));
        h.op.texts = {u"1"_s, u"1"_s};
        // Runs at each reader call; only the marks call requests the stop, through the run object
        // the harness exposes as current.
        h.onCall = [&h](const OmrCall& call) {
            if (call.name == u"OMR_GetMarks"_s) h.current->RequestStop();
        };
        const RunSummary s = h.Run();

        QCOMPARE(s.end, RunEnd::Stopped);
        QCOMPARE(s.saved, 1);
        QCOMPARE(h.ReadFile(u"DATA.dat"_s), QByteArray("1001B\r\n"));
        QCOMPARE(h.SheetCalls(),
                 QStringList({u"OMR_FeedSheet"_s, u"OMR_GetStatus"_s, u"OMR_GetMarks(0)"_s,
                              u"OMR_EjectSheet(1)"_s, u"OMR_MoveHopper(0)"_s}));
        // The program-wide stop flag is cleared once the stop has ended a run.
        QVERIFY(!h.program.stopRequested);
    }

    // A stop requested during the first run is not used there because the timing-line fault ends
    // that run first. The flag survives and ends the second run at its first pass.
    void stopLeftOverEndsTheNextRunAtItsFirstPass() {
        RunHarness h(kLayout);
        SheetImage sheet = RunHarness::Sheet({Choice(3, 2)});
        // Nine timing lines against the ten the layout expects raise the timing-line fault.
        sheet.lines = 9;
        h.AddSheet(sheet);
        // Two texts for each of the two runs: the class, then the first running number.
        h.op.texts = {u"1"_s, u"1"_s, u"1"_s, u"1"_s};
        h.op.answers = {Answer::No};  // the timing-line fault ends the first run
        h.onCall = [&h](const OmrCall& call) {
            if (call.name == u"OMR_GetMarks"_s) h.current->RequestStop();
        };
        QCOMPARE(h.Run().end, RunEnd::TimingRefused);
        // The stop request is still pending after the first run has ended.
        QVERIFY(h.program.stopRequested);

        // Cleared so that the second run does not request a new stop; any stop there comes from
        // the leftover flag.
        h.onCall = nullptr;
        h.op.answers = {Answer::Yes};  // append to the data file of the first run
        QCOMPARE(h.Run().end, RunEnd::Stopped);
        // No sheet is fed in the second run, yet the full call record still ends with an eject and
        // then a hopper move.
        QCOMPARE(h.SheetCalls(), QStringList());
        QCOMPARE(h.calls.mid(h.calls.size() - 2).first().name, u"OMR_EjectSheet"_s);
        QCOMPARE(h.calls.last().name, u"OMR_MoveHopper"_s);
        QVERIFY(!h.program.stopRequested);
    }

    // The limit of 2 counts sheets that are done either way. The kFrontTiming sheet is rejected to
    // tray 2 without its marks being read, the second is saved, and the third is never fed.
    void stopAfterLimitCountsSavedAndRejectedSheets() {
        RunHarness h(kLayout);
        h.AddSheet(RunHarness::Sheet({}, kFrontTiming));
        h.AddSheet(RunHarness::Sheet({Choice(3, 5)}));
        h.AddSheet(RunHarness::Sheet({Choice(3, 5)}));
        h.settings.stopAfterSheets = 2;
        h.op.texts = {u"1"_s, u"1"_s};
        const RunSummary s = h.Run();

        // The limit ends the run before any tray question is asked, which leaves the scripted
        // answers unused.
        QCOMPARE(s.end, RunEnd::LimitReached);
        QCOMPARE(s.saved, 1);
        QCOMPARE(s.rejected, 1);
        QCOMPARE(h.SheetCalls(),
                 QStringList({u"OMR_FeedSheet"_s, u"OMR_GetStatus"_s, u"OMR_EjectSheet(2)"_s,
                              u"OMR_FeedSheet"_s, u"OMR_GetStatus"_s, u"OMR_GetMarks(0)"_s,
                              u"OMR_EjectSheet(1)"_s, u"OMR_MoveHopper(0)"_s}));
        QCOMPARE(h.op.unexpected, 0);
    }

    // One sheet is saved, then the empty tray is asked about at each pass. Yes twice keeps waiting
    // and the third answer, No, ends the run.
    void emptyTrayIsAskedAtEveryPass() {
        RunHarness h(kLayout);
        h.AddSheet(RunHarness::Sheet({Choice(3, 1)}));
        h.op.texts = {u"1"_s, u"1"_s};
        h.op.answers = {Answer::Yes, Answer::Yes, Answer::No};
        const RunSummary s = h.Run();

        QCOMPARE(s.end, RunEnd::DeviceStopped);
        QCOMPARE(s.saved, 1);
        QCOMPARE(h.QuestionTexts().count(kTrayQuestion), 3);
        // Each empty pass ejects twice and the saved sheet's pass ejects nothing, so three passes
        // give six.
        QCOMPARE(h.SheetCalls().count(u"OMR_EjectSheet(1)"_s), 6);
        QCOMPARE(h.op.unexpected, 0);
    }

    // Rows pair the tray setup and the stop-on-error setting with the answers and the expected end
    // and counts. ejects lists the first argument of each OMR_EjectSheet call, in order.
    void timingLineFault_data() {
        QTest::addColumn<bool>("twoTrays");
        QTest::addColumn<bool>("stopOnError");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<RunEnd>("end");
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("rejected");
        QTest::addColumn<QStringList>("ejects");

        // Ejects of the final empty-tray pass with two trays. The one-tray rows end with 1, 1
        // instead.
        const auto tray2 = QStringList{u"2"_s, u"2"_s};
        // Two trays without stop on error: the faulty sheet goes to tray 2 unasked, and only the
        // tray question uses the No.
        QTest::newRow("two trays: rejected without a question")
            << true << false << QList<Answer>{Answer::No} << RunEnd::DeviceStopped << 0 << 1
            << QStringList{u"2"_s, u"2"_s} + tray2;
        // With stop on error the fault is asked about. Yes rejects the sheet to tray 2, and the
        // second answer, No, ends at the empty tray.
        QTest::newRow("two trays, stop on error, Yes: rejected")
            << true << true << QList<Answer>{Answer::Yes, Answer::No} << RunEnd::DeviceStopped << 0
            << 1 << QStringList{u"2"_s, u"2"_s} + tray2;
        // No at the fault question reads the sheet anyway and saves it, so the only ejects are
        // those of the empty-tray pass.
        QTest::newRow("two trays, stop on error, No: decoded and saved")
            << true << true << QList<Answer>{Answer::No, Answer::No} << RunEnd::DeviceStopped << 1
            << 0 << tray2;
        // One tray, Yes: the sheet is counted as rejected. The ejects run 1, 2, then the empty
        // pass's 1, 1.
        QTest::newRow("one tray, Yes: rejected")
            << false << false << QList<Answer>{Answer::Yes, Answer::No} << RunEnd::DeviceStopped
            << 0 << 1 << QStringList{u"1"_s, u"2"_s, u"1"_s, u"1"_s};
        // One tray, No: the run ends at the fault with a single eject and nothing counted.
        QTest::newRow("one tray, No: the run ends")
            << false << true << QList<Answer>{Answer::No} << RunEnd::TimingRefused << 0 << 0
            << QStringList{u"1"_s};
    }

    void timingLineFault() {
        QFETCH(bool, twoTrays);
        QFETCH(bool, stopOnError);
        QFETCH(QList<Answer>, answers);
        RunHarness h(kLayout);
        SheetImage sheet = RunHarness::Sheet({Choice(3, 4)});
        sheet.lines = 9;
        h.AddSheet(sheet);
        h.settings.twoOutputTrays = twoTrays;
        h.settings.stopOnError = stopOnError;
        h.op.texts = {u"1"_s, u"1"_s};
        h.op.answers = answers;
        const RunSummary s = h.Run();

        QTEST(s.end, "end");
        QTEST(s.saved, "saved");
        QTEST(s.rejected, "rejected");
        QStringList ejects;
        for (const OmrCall& c : h.calls) {
            if (c.name == u"OMR_EjectSheet"_s) ejects << c.args.value(0).toString();
        }
        QTEST(ejects, "ejects");
        QCOMPARE(h.op.unexpected, 0);
        // Shows the line count read, 9, against the count expected, 10.
        const QString question = u"Okuma çizgisi sayısı yanlış  9 -  10\rDevam edilecek mi?"_s;
        // The fault is asked about in every row except two trays without stop on error, where the
        // sheet is rejected silently.
        QCOMPARE(h.QuestionTexts().contains(question), !(twoTrays && !stopOnError));
        if (twoTrays && s.rejected == 1) {
            // The marks were never read: the reject line holds no values of another sheet.
            QCOMPARE(h.ReadFile(u"DATA.dat.hat"_s), QByteArray("\r\n"));
        }
    }

    // A sheet with the kFrontTiming status under stop on error is asked about before its marks are
    // read.
    void frontTimingStatusRejectsOrAsks() {
        RunHarness h(kLayout);
        h.AddSheet(RunHarness::Sheet({Choice(3, 1)}, kFrontTiming));
        h.settings.stopOnError = true;
        h.op.texts = {u"1"_s, u"1"_s};
        h.op.answers = {Answer::Yes, Answer::No};
        const RunSummary s = h.Run();
        // With stop on error the status is asked; Yes ejects the sheet uncounted.
        QCOMPARE(s.saved + s.rejected, 0);
        // Third question, after the class and running-number prompts.
        QCOMPARE(h.QuestionTexts().value(2), StatusQuestionText(kFrontTiming, false));
        // Yes ejects the sheet to tray 1 right after the status, with no OMR_GetMarks call.
        QCOMPARE(h.SheetCalls().mid(0, 3),
                 QStringList({u"OMR_FeedSheet"_s, u"OMR_GetStatus"_s, u"OMR_EjectSheet(1)"_s}));
    }

    // An earlier data file holds records 004 and 005. Yes appends to it, No starts it over, and
    // Cancel ends the program and leaves the file as it was.
    void existingDataFile_data() {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<RunEnd>("end");
        QTest::addColumn<int>("sheetCount");
        // 2 earlier records plus the new one give a sheet count of 3.
        QTest::newRow("append") << Answer::Yes << QByteArray("7004A\r\n7005B\r\n7006C\r\n")
                                << RunEnd::DeviceStopped << 3;
        QTest::newRow("overwrite")
            << Answer::No << QByteArray("7006C\r\n") << RunEnd::DeviceStopped << 1;
        // Cancel is the only answer used; the run asks nothing else and feeds no sheet.
        QTest::newRow("cancel ends the program")
            << Answer::Cancel << QByteArray("7004A\r\n7005B\r\n") << RunEnd::EndProgram << 0;
    }

    // The first answer goes to the append question. The No after it answers the tray question,
    // except after Cancel.
    void existingDataFile() {
        QFETCH(Answer, answer);
        QFETCH(int, sheetCount);
        RunHarness h(kLayout);
        h.WriteFile(u"DATA.dat"_s, "7004A\r\n7005B\r\n");
        h.AddSheet(RunHarness::Sheet({Choice(3, 3)}));
        h.op.answers = {answer, Answer::No};
        // Class 7 and running number 6 are typed, so the new record is 7006C. After Cancel no
        // prompt is reached.
        if (answer != Answer::Cancel) h.op.texts = {u"7"_s, u"6"_s};
        const RunSummary s = h.Run();

        QTEST(s.end, "end");
        QTEST(h.ReadFile(u"DATA.dat"_s), "data");
        // The append question counts the records already in the file, here 2.
        QCOMPARE(h.op.asked.first().text,
                 u"Daha önceden okutulan kağıt sayısı : 2\rBu kağıtlar önceden okutulan "
                 u"kağıtların üzerine eklensin mi?"_s);
        QCOMPARE(h.view.earlierCount, 2);
        if (answer != Answer::Cancel) {
            QCOMPARE(h.view.sheetCount, sheetCount);
            // The running number goes on from the last record.
            QCOMPARE(h.op.asked[2].defaultText, u"6"_s);
        } else {
            QVERIFY(h.SheetCalls().isEmpty());
        }
    }

    // The first 7-byte record fits the 10-byte limit. The second would make the file 14 bytes, so
    // its write fails with EFBIG. The sheet is not counted and No ends the run.
    void failedWriteIsToldAndTheSheetNotCounted() {
        RunHarness h(kLayout);
        for (int i = 0; i < 3; ++i) h.AddSheet(RunHarness::Sheet({Choice(3, 1)}));
        h.op.texts = {u"1"_s, u"1"_s};
        h.op.answers = {Answer::No};  // do not go on without the record

        // Files of this process may hold 10 bytes: the second record does not fit.
        const RunSummary s = [&h] {
            // The limit holds only while this object lives, so it is lifted as soon as Run
            // returns.
            varmok::test::FileSizeLimit limit(10);
            return h.Run();
        }();

        QCOMPARE(s.end, RunEnd::WriteFailed);
        QCOMPARE(s.saved, 1);
        QCOMPARE(h.view.sheetCount, 1);
        QCOMPARE(h.ReadFile(u"DATA.dat"_s), QByteArray("1001A\r\n"));
        QVERIFY(
            h.QuestionTexts().last().startsWith(u"Kayıt yazılamadı, bu kağıt kaydedilmedi:\r"_s));
        // The failure is carried as a system error whose single argument is the errno value in
        // decimal.
        QCOMPARE(s.reason.code, MessageCode::SystemError);
        QCOMPARE(s.reason.args, QStringList{QString::number(EFBIG)});
        const QStringList calls = h.SheetCalls();
        // After the failed write the sheet is ejected to tray 1 and the hopper moved, as the last
        // two calls.
        QCOMPARE(calls.mid(calls.size() - 2),
                 QStringList({u"OMR_EjectSheet(1)"_s, u"OMR_MoveHopper(0)"_s}));
    }

    // The language may change while the run waits for an answer: each text takes the one
    // in force when it is shown, the reasons inside it too.
    void writeFailureFollowsTheLanguage_data() {
        // Language number of the settings: 0 gives the Turkish texts and 1 the English ones in
        // these rows.
        QTest::addColumn<qint16>("settingsLanguage");
        QTest::addColumn<QList<int>>("shownLanguages");  // per sheet fed; empty: none given
        QTest::addColumn<bool>("twoTrays");
        // Bytes each file of the process may hold during Run. 10 lets the first record through; 3
        // lets nothing through.
        QTest::addColumn<int>("sizeLimit");
        QTest::addColumn<QStringList>("texts");  // what the run said after the prompts
        // The English texts take the system's wording for EFBIG, while the Turkish rows carry
        // their own fixed wording.
        const QString tooLarge = qt_error_string(EFBIG);
        const QString turkish =
            u"Kayıt yazılamadı, bu kağıt kaydedilmedi:\rDosya izin verilen boyutu aştı\r"
            u"Kağıt okunan kağıtların arasına çıktı, lütfen ayırınız.\rOkumaya devam edilsin mi?"_s;
        const QString english = u"The record could not be written, this sheet was not saved:\r"_s +
                                tooLarge +
                                u"\rThe sheet went out with the read sheets, please set it apart.\r"
                                u"Continue reading?"_s;
        QTest::newRow("Turkish settings")
            << qint16(0) << QList<int>{} << false << 10 << QStringList{turkish};
        QTest::newRow("English settings")
            << qint16(1) << QList<int>{} << false << 10 << QStringList{english};
        // Language 0 while the first sheet is read and 1 from the second feed on, so the failure
        // on the second record is worded in English.
        QTest::newRow("switched to English mid-run")
            << qint16(0) << QList<int>{0, 1} << false << 10 << QStringList{english};
        QTest::newRow("switched to Turkish mid-run")
            << qint16(1) << QList<int>{1, 0} << false << 10 << QStringList{turkish};
        // With two trays and a 3-byte limit, the first record fails and so does its reject line.
        // The reject-file failure is told first, then the record failure naming the reject tray.
        QTest::newRow("reject line lost too, Turkish")
            << qint16(0) << QList<int>{} << true << 3
            << QStringList{u"Hatalı kağıt kaydı yazılamadı:\rDosya izin verilen boyutu aştı"_s,
                           u"Kayıt yazılamadı, bu kağıt kaydedilmedi:\rDosya izin verilen "
                           u"boyutu aştı\rKağıt hatalı kağıtların bölmesine atıldı.\rOkumaya "
                           u"devam edilsin mi?"_s};
        QTest::newRow("reject line lost too, English")
            << qint16(1) << QList<int>{} << true << 3
            << QStringList{u"The rejected sheet could not be written:\r"_s + tooLarge,
                           u"The record could not be written, this sheet was not saved:\r"_s +
                               tooLarge +
                               u"\rThe sheet went to the reject tray.\rContinue reading?"_s};
    }

    // Two sheets marked A under the row's language, tray setup and size limit, ending when a write
    // fails and the following No is given.
    void writeFailureFollowsTheLanguage() {
        QFETCH(qint16, settingsLanguage);
        QFETCH(QList<int>, shownLanguages);
        QFETCH(bool, twoTrays);
        QFETCH(int, sizeLimit);
        RunHarness h(kLayout);
        for (int i = 0; i < 2; ++i) h.AddSheet(RunHarness::Sheet({Choice(3, 1)}));
        h.settings.language = settingsLanguage;
        h.settings.twoOutputTrays = twoTrays;
        h.op.texts = {u"1"_s, u"1"_s};
        h.op.answers = {Answer::No};
        int sheetsFed = 0;
        // Counts feeds so that the language hook can tell the first sheet from the later ones.
        h.onCall = [&sheetsFed](const OmrCall& call) {
            if (call.name == u"OMR_FeedSheet"_s) ++sheetsFed;
        };
        if (!shownLanguages.isEmpty())
            h.language = [&] { return shownLanguages.value(sheetsFed > 1 ? 1 : 0); };
        const RunSummary s = [&] {
            // The limit type of the process limit call, to which the row's int is cast.
            varmok::test::FileSizeLimit limit(static_cast<rlim_t>(sizeLimit));
            return h.Run();
        }();
        QCOMPARE(s.end, RunEnd::WriteFailed);
        // mid(2) skips the class and running-number prompts and keeps what the run said after
        // them.
        QTEST(h.QuestionTexts().mid(2), "texts");
    }

    // The data file is replaced behind the run's back before the second record: the run
    // carries why as a message, and the question words it in the language in force.
    void replacedDataFileIsToldInTheLanguage_data() {
        QTest::addColumn<qint16>("language");
        // The data file's path is filled in for %1 before the comparison.
        QTest::addColumn<QString>("question");  // %1: the data file
        QTest::newRow("Turkish")
            << qint16(0)
            << u"Kayıt yazılamadı, bu kağıt kaydedilmedi:\r%1 dosyası yazılırken silindi ya da "
               u"yerine başka dosya kondu.\rKağıt okunan kağıtların arasına çıktı, lütfen "
               u"ayırınız.\rOkumaya devam edilsin mi?"_s;
        QTest::newRow("English")
            << qint16(1)
            << u"The record could not be written, this sheet was not saved:\rThe file %1 was "
               u"removed or replaced while it was being written.\rThe sheet went out with the "
               u"read sheets, please set it apart.\rContinue reading?"_s;
    }
    // After the first record is saved, a different file is moved over the data file's path before
    // the second sheet is read. Writing that sheet's record then fails with
    // FileReplacedWhileWriting.
    void replacedDataFileIsToldInTheLanguage() {
        QFETCH(qint16, language);
        RunHarness h(kLayout);
        for (int i = 0; i < 2; ++i) h.AddSheet(RunHarness::Sheet({Choice(3, 1)}));
        h.settings.language = language;
        h.op.texts = {u"1"_s, u"1"_s};
        h.op.answers = {Answer::No};
        int fed = 0;
        h.onCall = [&](const OmrCall& call) {
            // ++fed runs only for feed calls because of the short-circuit, so fed counts feeds and
            // the swap happens once, at the second feed.
            if (call.name != u"OMR_FeedSheet"_s || ++fed != 2) return;
            h.WriteFile(u"OTHER.dat"_s, "OTHER\r\n");
            // rename replaces DATA.dat in one step. The path now names a new file while the run's
            // open file is the old one.
            QVERIFY(::rename(QFile::encodeName(h.path(u"OTHER.dat"_s)).constData(),
                             QFile::encodeName(h.dataPath()).constData()) == 0);
        };
        const RunSummary s = h.Run();

        QCOMPARE(s.end, RunEnd::WriteFailed);
        QCOMPARE(s.saved, 1);
        QCOMPARE(s.reason.code, MessageCode::FileReplacedWhileWriting);
        // The reason carries the data file's path as its only argument, and the question fills it
        // into the row's text.
        QCOMPARE(s.reason.args, QStringList{h.dataPath()});
        QFETCH(QString, question);
        QCOMPARE(h.QuestionTexts().mid(2), QStringList{question.arg(h.dataPath())});
        // What replaced the file is left as it was.
        QCOMPARE(h.ReadFile(u"DATA.dat"_s), QByteArray("OTHER\r\n"));
    }

    // The data file stops taking records at the second sheet and takes them again at the
    // third, which is the second one fed again: the unsaved sheet is a rejected one and is
    // not taken for recorded when it comes back.
    void unsavedSheetIsRejectedAndCanBeFedAgain_data() {
        // Two trays write the unsaved sheet's reject line to DATA.dat.hat. One tray gives that
        // file no content.
        QTest::addColumn<bool>("twoTrays");
        QTest::addColumn<QByteArray>("rejectFile");
        QTest::addColumn<QString>("whereItWent");
        // The reject line holds the sheet's running number 002 and its answer B, 6 bytes with the
        // CRLF.
        QTest::newRow("two trays")
            << true << QByteArray("002B\r\n") << u"Kağıt hatalı kağıtların bölmesine atıldı."_s;
        QTest::newRow("one tray") << false << QByteArray()
                                  << u"Kağıt okunan kağıtların arasına çıktı, lütfen ayırınız."_s;
    }

    // Layout with only a three-wide running number and a unique group field. Sheets A, B, B: the
    // second fails to save and comes back as the third.
    void unsavedSheetIsRejectedAndCanBeFedAgain() {
        QFETCH(bool, twoTrays);
        RunHarness h(
            {kHeader, u"01=03=02=02=0=Y= =R=No=No="_s, u"03=03=01=05=0=Y=ABCDE=G=Grup=Grup="_s});
        // Same reader configuration as imprintsEachDoneSheet, with printing switched on below, so
        // imprint calls are made for each sheet.
        h.SetReaderConf("capabilities = 1000000\n");
        h.AddSheet(RunHarness::Sheet({Choice(3, 1)}));
        h.AddSheet(RunHarness::Sheet({Choice(3, 2)}));
        h.AddSheet(RunHarness::Sheet({Choice(3, 2)}));
        h.settings.twoOutputTrays = twoTrays;
        h.settings.printerEnabled = true;
        h.settings.imprint.readMark = true;
        h.settings.imprint.notReadMark = true;
        // Only the first running number is typed; this layout has no class field.
        h.op.texts = {u"1"_s};
        h.op.answers = {Answer::Yes, Answer::No};  // go on without the record; the empty tray
        // Empty until the second feed. Emplacing sets the limit, and reset lifts it again when the
        // object is destroyed.
        std::optional<varmok::test::FileSizeLimit> full;
        int fed = 0;
        h.onCall = [&](const OmrCall& call) {
            if (call.name != u"OMR_FeedSheet"_s) return;
            ++fed;
            // 6 bytes already written: a second record does not fit, a first reject line does.
            if (fed == 2) full.emplace(8);
            // Lifted at the third feed, so the sheet fed again can be saved.
            if (fed == 3) full.reset();
        };
        const RunSummary s = h.Run();

        // A and the sheet fed again are saved. The failed one counts as rejected in the summary,
        // the program and the view alike.
        QCOMPARE(s.saved, 2);
        QCOMPARE(s.rejected, 1);
        QCOMPARE(h.program.rejectCount, 1);
        QCOMPARE(h.view.rejectCount, 1);
        QCOMPARE(h.view.sheetCount, 2);
        // The third sheet is saved as 003B even though its group value B matches the failed sheet.
        // That sheet used number 002 and no record of it was kept.
        QCOMPARE(h.ReadFile(u"DATA.dat"_s), QByteArray("001A\r\n003B\r\n"));
        QTEST(h.ReadFile(u"DATA.dat.hat"_s), "rejectFile");
        QFETCH(QString, whereItWent);
        // The failure question names where the sheet went, which depends on the tray setup. The
        // tray question follows it.
        QCOMPARE(h.QuestionTexts().mid(1),
                 QStringList({u"Kayıt yazılamadı, bu kağıt kaydedilmedi:\rDosya izin verilen "
                              u"boyutu aştı\r"_s +
                                  whereItWent + u"\rOkumaya devam edilsin mi?"_s,
                              kTrayQuestion}));
        QCOMPARE(h.op.unexpected, 0);
        // Imprinted as not read once its record had failed, and put out with the rejects.
        QCOMPARE(h.journal.size(), 3);
        // In both rows the failed sheet is put out to tray 2.
        QCOMPARE(h.journal[1].stacker, 2);
        const auto imprinted = [&h](int sheet) {
            // First imprint line of a journal entry, decoded and trimmed. A missing line reads as
            // an empty text.
            return AnsiToText(h.journal[sheet].imprint[0].value_or(QByteArray())).trimmed();
        };
        // The read mark is imprinted on saved sheets and the not-read mark on the one whose record
        // failed.
        QCOMPARE(imprinted(0), u"Sinav Okundu"_s);
        QCOMPARE(imprinted(1), u"Sinav Okunmadi"_s);
        QCOMPARE(imprinted(2), u"Sinav Okundu"_s);
        // Calls of the second sheet, after the seven of the first. Its imprint is set after its
        // marks are read and before it is ejected to tray 2.
        QCOMPARE(
            h.SheetCalls().mid(7, 8),
            QStringList({u"OMR_FeedSheet"_s, u"OMR_GetStatus"_s, u"OMR_GetMarks(0)"_s,
                         u"OMR_SetPrintString"_s, u"OMR_SetPrintString"_s, u"OMR_SetPrintString"_s,
                         u"OMR_SetPrintOrder"_s, u"OMR_EjectSheet(2)"_s}));
    }

    // The data file sits in a directory that does not exist. Creating it fails, a message that
    // only needs acknowledging is shown, and the program ends before any sheet is fed.
    void dataFileThatCannotBeCreatedEndsTheProgram() {
        RunHarness h(kLayout);
        h.AddSheet(RunHarness::Sheet({Choice(3, 1)}));
        // Relative to the harness's working directory, where no missing directory is made.
        h.dataName = u"missing/DATA.dat"_s;
        const RunSummary s = h.Run();
        QCOMPARE(s.end, RunEnd::EndProgram);
        QVERIFY(h.QuestionTexts().value(0).startsWith(u"Dosya yazma hatası 1 "_s));
        QCOMPARE(h.op.asked.value(0).kind, u"ok"_s);
        QVERIFY(h.SheetCalls().isEmpty());
    }

    // 32767 earlier records, the largest signed 16-bit value. One appended sheet must bring the
    // count shown to 32768.
    void countersPass32767() {
        RunHarness h(kLayout);
        h.WriteFile(u"DATA.dat"_s, QByteArray("1001A\r\n").repeated(32767));
        h.AddSheet(RunHarness::Sheet({Choice(3, 2)}));
        // Yes appends to the earlier file and No answers the empty tray.
        h.op.answers = {Answer::Yes, Answer::No};
        h.op.texts = {u"1"_s, u"1"_s};
        const RunSummary s = h.Run();
        QCOMPARE(s.saved, 1);
        QCOMPARE(h.view.sheetCount, 32768);
    }

    // A field written wider than its marks, ahead of a running number: a second run that
    // appends goes on from the last number.
    void appendAfterWidenedFields_data() {
        QTest::addColumn<QString>("wideField");
        QTest::addColumn<bool>("separatorEnabled");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("value");  // of the wide field, as written

        QTest::newRow("type E") << u"03=05=01=05=0=Y=ABCDE=E=Cevap=Cevap="_s << false << u"-"_s
                                << u"A-B-C"_s;
        QTest::newRow("third letter E")
            << u"03=05=01=05=0=Y=ABCDE=Y0E=Cevap=Cevap="_s << false << u"--"_s << u"A--B--C"_s;
        QTest::newRow("option texts") << u"03=05=01=05=0=Y=Bir~İki~Üç~Dört~Beş~=Y=Cevap=Cevap="_s
                                      << false << u"-"_s << u"Bir İki Üç  "_s;
        // Each value is followed by the separator when separated records are on.
        QTest::newRow("separated records, type E")
            << u"03=05=01=05=0=Y=ABCDE=E=Cevap=Cevap="_s << true << u";"_s << u"A;B;C;"_s;
    }

    // A first run saves numbers 001 and 002. A second run appends, is offered 3 from the last
    // record despite the wide field ahead of it, and saves 003 and 004.
    void appendAfterWidenedFields() {
        QFETCH(QString, wideField);
        QFETCH(bool, separatorEnabled);
        QFETCH(QString, separator);
        QFETCH(QString, value);
        // Only the fields under test follow the header: no class, so a record is the wide value
        // and then the number.
        RunHarness h({kHeader, wideField, u"01=03=06=06=0=Y= =R=No=No="_s});
        for (int i = 0; i < 2; ++i)
            h.AddSheet(RunHarness::Sheet({Choice(3, 1), Choice(4, 2), Choice(5, 3)}));
        h.settings.separatorEnabled = separatorEnabled;
        h.settings.separator = separator;
        // Typed first running number. The No ends the first run at the empty tray.
        h.op.texts = {u"1"_s};
        h.op.answers = {Answer::No};
        QCOMPARE(h.Run().saved, 2);

        h.op.texts = {u"3"_s};
        h.op.answers = {Answer::Yes, Answer::No};  // append; the empty tray
        QCOMPARE(h.Run().saved, 2);
        // The number prompt is the second-to-last question, just before the tray question.
        QCOMPARE(h.op.asked.value(h.op.asked.size() - 2).defaultText, u"3"_s);
        QByteArray expected;
        // Records 1 to 4, each the wide value, then 00 and the number. TextToAnsi is used because
        // option texts may hold non-ASCII letters.
        for (int n = 1; n <= 4; ++n)
            expected += TextToAnsi(QString(value + u"00"_s + QString::number(n))) + "\r\n";
        QCOMPARE(h.ReadFile(u"DATA.dat"_s), expected);
        QCOMPARE(h.op.unexpected, 0);
    }

    // Group values of an earlier file count as recorded. Traced: Yes appends; A is already there,
    // so the repeat question comes and No rejects it; C repeats and Yes saves it; B is new and
    // saved unasked; No ends at the tray.
    void uniqueValuesCarriedOver() {
        RunHarness h({kHeader, u"03=03=01=05=0=Y=ABCDE=G=Grup=Grup="_s});
        h.WriteFile(u"DATA.dat"_s, "A\r\nC\r\n");
        h.AddSheet(RunHarness::Sheet({Choice(3, 1)}));
        h.AddSheet(RunHarness::Sheet({Choice(3, 3)}));
        h.AddSheet(RunHarness::Sheet({Choice(3, 2)}));
        const QString again = u"Bu bilgi daha önce kaydedildi, tekrar kaydedilsin mi?"_s;
        // The repeat question is asked only for A and C.
        h.op.answers = {Answer::Yes, Answer::No, Answer::Yes, Answer::No};
        const RunSummary s = h.Run();
        QCOMPARE(h.ReadFile(u"DATA.dat"_s), QByteArray("A\r\nC\r\nC\r\nB\r\n"));
        QCOMPARE(h.QuestionTexts().count(again), 2);
        QCOMPARE(s.rejected, 1);
        QCOMPARE(h.op.unexpected, 0);
    }

    // Each row: the fields after the header, the sheets' marks, the operator's answers and
    // texts; then the data file and the questions asked, in order.
    void validation_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QList<QList<QPoint>>>("sheets");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("questions");

        const QString answer = u"03=03=01=05=0=Y=ABCDE=Y=S1=S1="_s;
        // Asked when a field is faulty; a Yes leads to the typing prompt.
        const QString keep = u"Hatalı kodlanan alan var (S1 Ön Yüz)! Kaydedilsin mi?"_s;
        // Asked after No to the faulty-field question; a Yes rejects the sheet.
        const QString reject = u"Hatalı kağıt arasına atılacak onaylıyor musunuz?"_s;
        // Prompt with the field name and side attached.
        const QString typeIn = u"Lütfen yazınızS1 Ön Yüz"_s;
        const QList<QPoint> doubleMark = {Choice(3, 1), Choice(3, 2)};

        // Yes keeps the sheet and the typed B replaces the double mark.
        QTest::newRow("double mark corrected")
            << QStringList{answer} << QList<QList<QPoint>>{doubleMark} << QList<Answer>{Answer::Yes}
            << QStringList{u"B"_s} << QByteArray("B\r\n") << QStringList{keep, typeIn};
        // No, then Yes at the reject question: the sheet is rejected and nothing is written.
        QTest::newRow("double mark: the operator rejects the sheet")
            << QStringList{answer} << QList<QList<QPoint>>{doubleMark}
            << QList<Answer>{Answer::No, Answer::Yes} << QStringList{} << QByteArray()
            << QStringList{keep, reject};
        // No at the reject question goes back to the faulty-field question. Yes then leads to
        // typing E.
        QTest::newRow("double mark: No then No asks again")
            << QStringList{answer} << QList<QList<QPoint>>{doubleMark}
            << QList<Answer>{Answer::No, Answer::No, Answer::Yes} << QStringList{u"E"_s}
            << QByteArray("E\r\n") << QStringList{keep, reject, keep, typeIn};
        QTest::newRow("required field left blank, cancelled input keeps the width")
            << QStringList{u"03=05=01=05=0=Y=ABCDE=W=S1=S1="_s}
            << QList<QList<QPoint>>{{Choice(3, 1), Choice(4, 2)}} << QList<Answer>{Answer::Yes}
            << QStringList{QString()} << QByteArray("   \r\n") << QStringList{keep, typeIn};
        // A mark in channel 7 is refused by this field. Yes asks for a value and the typed 3 is
        // written.
        QTest::newRow("range fault corrected")
            << QStringList{u"03=03=01=09=0=Y=123456789=B=1=5=Puan="_s}
            << QList<QList<QPoint>>{{Choice(3, 7)}} << QList<Answer>{Answer::Yes}
            << QStringList{u"3"_s} << QByteArray("3\r\n")
            << QStringList{u"Hatalı kodlanan alanlar var! Kaydedilsin mi?"_s, u"Lütfen yazınız"_s};
        // No drops the faulty sheet with no reject question. The next sheet's 2 is written
        // unasked.
        QTest::newRow("range fault refused drops the sheet")
            << QStringList{u"03=03=01=09=0=Y=123456789=B=1=5=Puan="_s}
            << QList<QList<QPoint>>{{Choice(3, 7)}, {Choice(3, 2)}} << QList<Answer>{Answer::No}
            << QStringList{} << QByteArray("2\r\n")
            << QStringList{u"Hatalı kodlanan alanlar var! Kaydedilsin mi?"_s};
        // The first D is saved. Its repeat on the next sheet is asked about, and No leaves it out.
        QTest::newRow("unique value read twice in one run")
            << QStringList{u"03=03=01=05=0=Y=ABCDE=G=S1=S1="_s}
            << QList<QList<QPoint>>{{Choice(3, 4)}, {Choice(3, 4)}} << QList<Answer>{Answer::No}
            << QStringList{} << QByteArray("D\r\n")
            << QStringList{u"Bu bilgi daha önce kaydedildi, tekrar kaydedilsin mi?"_s};
        const QString again = u"Bu bilgi daha önce kaydedildi, tekrar kaydedilsin mi?"_s;
        // Both group fields read B on one sheet, which counts as a repeat within the sheet. No
        // leaves the sheet out.
        QTest::newRow("two unique fields of one sheet see each other")
            << QStringList{u"03=03=01=05=0=Y=ABCDE=G=G1=G1="_s, u"04=04=01=05=0=Y=ABCDE=G=G2=G2="_s}
            << QList<QList<QPoint>>{{Choice(3, 2), Choice(4, 2)}} << QList<Answer>{Answer::No}
            << QStringList{} << QByteArray() << QStringList{again};
        // The first sheet is rejected over its S1 double mark. Its G1 value A is then not a
        // repeat, so the second sheet saves AC unasked.
        QTest::newRow("a rejected sheet's unique value is not taken for recorded")
            << QStringList{u"04=04=01=05=0=Y=ABCDE=G=G1=G1="_s, answer}
            << QList<QList<QPoint>>{{Choice(4, 1), Choice(3, 1), Choice(3, 2)},
                                    {Choice(4, 1), Choice(3, 3)}}
            << QList<Answer>{Answer::No, Answer::Yes} << QStringList{} << QByteArray("AC\r\n")
            << QStringList{keep, reject};
        // The first sheet is dropped over the range fault. Its A is not a repeat, so the second
        // sheet saves A2 unasked.
        QTest::newRow("a dropped sheet's unique value is not taken for recorded")
            << QStringList{u"04=04=01=05=0=Y=ABCDE=G=G1=G1="_s,
                           u"03=03=01=09=0=Y=123456789=B=1=5=Puan="_s}
            << QList<QList<QPoint>>{{Choice(4, 1), Choice(3, 7)}, {Choice(4, 1), Choice(3, 2)}}
            << QList<Answer>{Answer::No} << QStringList{} << QByteArray("A2\r\n")
            << QStringList{u"Hatalı kodlanan alanlar var! Kaydedilsin mi?"_s};
        QTest::newRow("all or nothing: partly filled, corrected and confirmed")
            << QStringList{u"03=05=01=05=0=Y=ABCDE=P=S1=S1="_s}
            << QList<QList<QPoint>>{{Choice(3, 1), Choice(5, 3)}, {}}
            << QList<Answer>{Answer::Yes, Answer::Cancel, Answer::Yes}
            << QStringList{u"AB"_s, u"ABC"_s} << QByteArray("ABC\r\n   \r\n")
            << QStringList{keep, typeIn,
                           u"AB  onaylıyormusunuz?\rEvet : Onaylıyorum okumaya devam et\rHayır : "
                           u"Onaylamıyorum hatalı kagit\rİptal : Tekrar düzelteceğim"_s,
                           typeIn,
                           u"ABC onaylıyormusunuz?\rEvet : Onaylıyorum okumaya devam et\rHayır : "
                           u"Onaylamıyorum hatalı kagit\rİptal : Tekrar düzelteceğim"_s};
    }

    // Builds the row's layout and sheets and runs once with the row's answers, plus the No for the
    // empty tray.
    void validation() {
        QFETCH(QStringList, fields);
        QFETCH(QList<QList<QPoint>>, sheets);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, texts);
        RunHarness h(QStringList{kHeader} + fields);
        for (const auto& marks : sheets) h.AddSheet(RunHarness::Sheet(marks));
        h.op.answers = answers + QList<Answer>{Answer::No};
        h.op.texts = texts;
        h.Run();
        QTEST(h.ReadFile(u"DATA.dat"_s), "data");
        QStringList questions = h.QuestionTexts();
        // The tray question is always last; it is checked here so that the rows list only the
        // questions before it.
        QCOMPARE(questions.takeLast(), kTrayQuestion);
        QTEST(questions, "questions");
        QCOMPARE(h.op.unexpected, 0);
    }

    // Front field S1 on line 3; S2 on line 4, on the back side when the layout says so. The
    // front holds A and C, the back B (or a double mark A and B).
    void backSide_data() {
        QTest::addColumn<QByteArray>("readerConf");
        QTest::addColumn<bool>("doubleSided");
        QTest::addColumn<bool>("layoutHasBack");
        QTest::addColumn<bool>("backDoubleMark");
        QTest::addColumn<QByteArray>("earlier");  // the data file before the run, if any
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("marksCalls");
        QTest::addColumn<QStringList>("questions");  // after the append question, if any

        // Reader configuration of the rows that read the back side; no configuration at all is the
        // other case.
        const QByteArray backUnit = "capabilities = 10000\n";
        const QStringList bothSides = {u"OMR_GetMarks(0)"_s, u"OMR_GetMarks(1)"_s};
        const QStringList frontOnly = {u"OMR_GetMarks(0)"_s};
        // S2 is read from the back, which holds B, and both sides' marks are read.
        QTest::newRow("back unit, double-sided: both sides read")
            << backUnit << true << true << false << QByteArray() << QList<Answer>{} << QStringList{}
            << QByteArray("AB\r\n") << bothSides << QStringList{};
        // Without the back prefix S2 is a front field and reads the front's C; the back is never
        // read.
        QTest::newRow("no back field: the back is not read, all from the front")
            << backUnit << true << false << false << QByteArray() << QList<Answer>{}
            << QStringList{} << QByteArray("AC\r\n") << frontOnly << QStringList{};
        // With single-sided reading the back field takes E from the last earlier record, and Yes
        // appends to that file.
        QTest::newRow("single-sided: the back field keeps the last record's value")
            << backUnit << false << true << false << QByteArray("AE\r\n")
            << QList<Answer>{Answer::Yes} << QStringList{} << QByteArray("AE\r\nAE\r\n")
            << frontOnly << QStringList{};
        // Without the back configuration the back field is read from the front marks, giving C.
        QTest::newRow("no back unit: the back field from the front marks")
            << QByteArray() << true << true << false << QByteArray() << QList<Answer>{}
            << QStringList{} << QByteArray("AC\r\n") << frontOnly << QStringList{};
        // A and B both on the back fault S2. The questions name its back side, and the typed D is
        // written.
        QTest::newRow("a faulty back field is named as such")
            << backUnit << true << true << true << QByteArray() << QList<Answer>{Answer::Yes}
            << QStringList{u"D"_s} << QByteArray("AD\r\n") << bothSides
            << QStringList{u"Hatalı kodlanan alan var (S2 Arka Yüz)! Kaydedilsin mi?"_s,
                           u"Lütfen yazınızS2 Arka Yüz"_s};
    }

    void backSide() {
        QFETCH(QByteArray, readerConf);
        QFETCH(bool, doubleSided);
        QFETCH(bool, layoutHasBack);
        QFETCH(bool, backDoubleMark);
        QFETCH(QByteArray, earlier);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, texts);
        // A leading / on the field line puts S2 on the back side when layoutHasBack is set.
        RunHarness h({kHeader, u"03=03=01=05=0=Y=ABCDE=Y=S1=S1="_s,
                      (layoutHasBack ? u"/"_s : QString()) + u"04=04=01=05=0=Y=ABCDE=Y=S2=S2="_s});
        if (!readerConf.isEmpty()) h.SetReaderConf(readerConf);
        if (!earlier.isEmpty()) h.WriteFile(u"DATA.dat"_s, earlier);
        SheetImage sheet = RunHarness::Sheet({Choice(3, 1), Choice(4, 3)});
        sheet.back.set(4, 2, 15);
        if (backDoubleMark) sheet.back.set(4, 1, 15);
        h.AddSheet(sheet);
        h.settings.doubleSidedSheet = doubleSided;
        h.op.answers = answers + QList<Answer>{Answer::No};
        h.op.texts = texts;
        h.Run();

        QTEST(h.ReadFile(u"DATA.dat"_s), "data");
        QStringList marksCalls;
        for (const QString& call : h.SheetCalls()) {
            if (call.startsWith(u"OMR_GetMarks"_s)) marksCalls << call;
        }
        QTEST(marksCalls, "marksCalls");
        QStringList questions = h.QuestionTexts();
        // Drops the append question, asked only when an earlier file exists.
        if (!earlier.isEmpty()) questions.removeFirst();
        QCOMPARE(questions.takeLast(), kTrayQuestion);
        QTEST(questions, "questions");
        QCOMPARE(h.op.unexpected, 0);
    }

    // The Ş field is prompted once, and the typed c ends the run after the sheet reading C is
    // saved. A, then C is written, and the third sheet's B never is.
    void stopValueEndsTheRunAfterItsSheet() {
        RunHarness h({kHeader, u"03=03=01=05=0=Y=ABCDE=Ş=Son=Son="_s});
        h.AddSheet(RunHarness::Sheet({Choice(3, 1)}));
        h.AddSheet(RunHarness::Sheet({Choice(3, 3)}));
        h.AddSheet(RunHarness::Sheet({Choice(3, 2)}));
        h.op.texts = {u"c"_s};
        const RunSummary s = h.Run();
        QCOMPARE(s.end, RunEnd::Stopped);
        QCOMPARE(h.ReadFile(u"DATA.dat"_s), QByteArray("A\r\nC\r\n"));
        QCOMPARE(h.QuestionTexts(),
                 QStringList{u"Son alanını giriniz (Boş ise artan numaralar)"_s});
    }

    // With sequence number, file name and read mark switched on, each sheet's first imprint line
    // is set after its marks are read and before the print order.
    void imprintsEachDoneSheet() {
        RunHarness h(kLayout);
        h.SetReaderConf("capabilities = 1000000\n");
        h.AddSheet(RunHarness::Sheet({Choice(3, 1)}));
        h.AddSheet(RunHarness::Sheet({Choice(3, 2)}));
        h.settings.printerEnabled = true;
        h.settings.imprint.sequenceNo = true;
        h.settings.imprint.fileName = true;
        h.settings.imprint.readMark = true;
        h.op.texts = {u"1"_s, u"1"_s};
        h.op.answers = {Answer::No};
        h.Run();
        QStringList firstLines;
        for (const OmrCall& c : h.calls) {
            if (c.name == u"OMR_SetPrintString"_s && c.args.value(0).toInt() == 1)
                firstLines << AnsiToText(c.args.value(1).toByteArray());
        }
        // Sequence number, file name without extension and read mark, padded to 42 characters.
        QCOMPARE(firstLines, QStringList({u" 1 DATA Sinav Okundu"_s.leftJustified(42),
                                          u" 2 DATA Sinav Okundu"_s.leftJustified(42)}));
        QCOMPARE(h.SheetCalls().mid(0, 7),
                 QStringList({u"OMR_FeedSheet"_s, u"OMR_GetStatus"_s, u"OMR_GetMarks(0)"_s,
                              u"OMR_SetPrintString"_s, u"OMR_SetPrintString"_s,
                              u"OMR_SetPrintString"_s, u"OMR_SetPrintOrder"_s}));
        // The journal keeps the same bytes that were sent for the first sheet's first line.
        QCOMPARE(h.journal.value(0).imprint[0].value_or(QByteArray()),
                 TextToAnsi(firstLines.value(0)));
    }

    // Rows pair a reader setup that the run refuses with the message expected in the row's
    // language.
    void refusesReadersItCannotReadWith_data() {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<bool>("usb");
        QTest::addColumn<qint16>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("another brand") << u"Scantron"_s << true << qint16(0)
                                       << u"Okuma yalnızca USB'ye bağlı Sekonic okuyucu ile "
                                          u"yapılabilir."_s;
        QTest::newRow("serial port, English")
            << u"Sekonic"_s << false << qint16(1)
            << u"Reading needs a Sekonic reader connected by USB."_s;
    }

    // A refused run makes no reader call, leaves runResult empty, shows its message first and
    // never creates the data file.
    void refusesReadersItCannotReadWith() {
        QFETCH(QString, brand);
        QFETCH(bool, usb);
        QFETCH(qint16, language);
        RunHarness h(kLayout);
        h.AddSheet(RunHarness::Sheet({Choice(3, 1)}));
        h.settings.brand = brand;
        h.settings.portIsUsb = usb;
        h.settings.language = language;
        const RunSummary s = h.Run();
        QCOMPARE(s.end, RunEnd::Refused);
        QVERIFY(s.runResult.isEmpty());
        QVERIFY(h.calls.isEmpty());
        QTEST(h.QuestionTexts().value(0), "message");
        QVERIFY(!QFile::exists(h.dataPath()));
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(ReadingRunTest)
#include "test_reading_run.moc"
