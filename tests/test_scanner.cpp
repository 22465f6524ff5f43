// A SANE scanner as the reader, on SANE's own test devices: what each status of the scanner
// becomes, the feeder running empty, both sides of a sheet, and a page cancelled while it is
// being scanned.
#include "device/omr_device.h"
#include "layout/mark_matrix.h"
#include "reading/reading_run.h"
#include "scanner/sane_status_text.h"
#include "scanner/scanner_omr_api.h"
#include "scanner/scanner_status.h"
#include "support/recording_run_view.h"
#include "support/sane_test_config.h"
#include "support/sane_test_exit.h"
#include "support/scripted_operator.h"

#include <QTemporaryDir>
#include <QTest>

#include <opencv2/imgcodecs.hpp>

#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using namespace varmok::scanner_status;

namespace {

// The tester on its feeder with `options` after the program's own; opened, or a failed test.
std::unique_ptr<ScannerOmrApi> Tester(QList<ScannerOption> options, bool backPages = false) {
    ScannerSetup setup;
    setup.device = u"test:0"_s;
    setup.options = std::move(options);
    setup.backPages = backPages;
    auto scanner = std::make_unique<ScannerOmrApi>(setup);
    const QString error = scanner->Open();
    if (!error.isEmpty()) qWarning() << error;
    return error.isEmpty() ? std::move(scanner) : nullptr;
}

std::uint32_t Feed(ScannerOmrApi& scanner) {
    scanner.OMR_FeedSheet();
    return scanner.OMR_GetStatus();
}

}  // namespace

class TestScanner : public QObject {
    Q_OBJECT

    test::SaneTestConfig config_;

  private slots:
    void eachSaneStatusBecomesAReaderStatus_data();
    void eachSaneStatusBecomesAReaderStatus();
    void feederRunsEmptyAfterItsPages_data();
    void feederRunsEmptyAfterItsPages();
    void setupTakesTheFormPageGreyAndResolution();
    void userOptionsAreAppliedInOrderAndChecked_data();
    void userOptionsAreAppliedInOrderAndChecked();
    void stopWhileAPageIsScannedCancelsIt();
    void stopFeedingCountsPagesScannedAhead();
    void saneStatusesInBothLanguages();
    void openingFaultsInTheOperatorsLanguage_data();
    void openingFaultsInTheOperatorsLanguage();
};

void TestScanner::eachSaneStatusBecomesAReaderStatus_data() {
    // The image-file reader can be told to fail a page with these statuses; it needs no
    // thread of its own, which the tester would have to be killed in the middle of.
    QTest::addColumn<QString>("statusOption");
    QTest::addColumn<QString>("page");
    QTest::addColumn<quint32>("status");
    QTest::addColumn<bool>("reopens");  // a connection fault: the device is opened afresh

    QTest::newRow("jammed") << u"status-jammed"_s << u"white"_s << kReadJam << false;
    QTest::newRow("no documents") << u"status-nodocs"_s << u"white"_s << kTrayEmpty << false;
    QTest::newRow("cover open") << u"status-coveropen"_s << u"white"_s << kCoverOpen << false;
    QTest::newRow("I/O error") << u"status-ioerror"_s << u"white"_s << kConnectionFault << true;
    QTest::newRow("access denied")
        << u"status-accessdenied"_s << u"white"_s << kConnectionFault << true;
    QTest::newRow("no memory") << u"status-nomem"_s << u"white"_s << kMemoryError << false;
    QTest::newRow("end before any data") << u"status-eof"_s << u"white"_s << kNoImage << false;
    // Pages that come but cannot be read report what the scanned-page reader reports.
    QTest::newRow("nothing printed") << u"status"_s << u"white"_s << 0x41130001u << false;
    QTest::newRow("no timing track") << u"status"_s << u"bubbles"_s << 0x41120003u << false;
}

void TestScanner::eachSaneStatusBecomesAReaderStatus() {
    QFETCH(QString, statusOption);
    QFETCH(QString, page);
    QFETCH(quint32, status);
    QFETCH(bool, reopens);
    // An A4 page at 100 dpi.
    cv::Mat image(1169, 827, CV_8UC1, cv::Scalar(255));
    if (page == u"bubbles"_s) {
        for (int y = 200; y < 1100; y += 40)
            for (int x = 200; x < 780; x += 40) image(cv::Rect(x, y, 12, 11)).setTo(20);
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(u"page.pgm"_s);
    QVERIFY(cv::imwrite(file.toStdString(), image));
    ScannerSetup setup;
    setup.device = u"pnm:0"_s;
    setup.options = {{u"filename"_s, file}, {statusOption, u"yes"_s}};
    auto scanner = std::make_unique<ScannerOmrApi>(setup);
    QCOMPARE(scanner->Open(), QString());
    QCOMPARE(Feed(*scanner), status);
    std::vector<std::uint8_t> marks(MarkMatrix::kSize, 0xFF);
    MarkReadInfo info;
    info.lines = 60;
    QCOMPARE(scanner->OMR_GetMarks(0, info, marks.data()), 1);
    QCOMPARE(info.lines, 0);
    QVERIFY(std::all_of(marks.begin(), marks.end(), [](std::uint8_t m) { return m == 0; }));
    if (status != kTrayEmpty) {
        QVERIFY(!scanner->sheetError().isEmpty());
        QCOMPARE(scanner->OMR_EjectSheet(2), 0);
        QCOMPARE(scanner->journal().entries().last().stacker, 2);
    }
    // The reconnect path closes and opens a faulty device again; a healthy one stays open.
    QCOMPARE(scanner->OMR_CloseDevice(), 0);
    QCOMPARE(scanner->isOpen(), !reopens);
    QCOMPARE(scanner->OMR_GetDeviceInfo(), reopens ? 0xFu : 0x10000u);
    QCOMPARE(scanner->OMR_OpenDeviceUSB(), 0);
    QVERIFY(scanner->isOpen());
}

void TestScanner::feederRunsEmptyAfterItsPages_data() {
    QTest::addColumn<bool>("backPages");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<QString>("lastName");
    QTest::newRow("fronts only") << false << 10 << u"0010"_s;
    // Without duplex on the tester, fronts and backs come in turn: two pages a sheet.
    QTest::newRow("fronts and backs in turn") << true << 5 << u"0009+0010"_s;
}

void TestScanner::feederRunsEmptyAfterItsPages() {
    QFETCH(bool, backPages);
    QFETCH(int, sheets);
    QFETCH(QString, lastName);
    auto scanner = Tester({{u"resolution"_s, u"20"_s}}, backPages);
    QVERIFY(scanner);
    QVERIFY(!scanner->scansBothSides());
    std::int32_t on = 1;
    scanner->OMR_SetBackSensorUnit(on);
    for (int i = 0; i < sheets; ++i) {
        // Pages of 20 dpi are too coarse to hold a form: each reads as unreadable, none as
        // the end of the stack.
        QVERIFY(Feed(*scanner) != kTrayEmpty);
        scanner->OMR_EjectSheet(1);
    }
    QCOMPARE(scanner->journal().entries().last().fileName, lastName);
    QCOMPARE(Feed(*scanner), kTrayEmpty);
    // Refilled (the tester's feeder holds ten pages again), the run goes on.
    QVERIFY(Feed(*scanner) != kTrayEmpty);
    QCOMPARE(scanner->pagesNotRead(), 0);
}

void TestScanner::setupTakesTheFormPageGreyAndResolution() {
    // The tester offers colour and grey, resolutions 1 to 1200 and any scan area up to 400 mm.
    auto scanner = Tester({});
    QVERIFY(scanner);
    QCOMPARE(scanner->resolution(), 200.0);
    std::uint8_t name[OmrApi::kMachineNameSize];
    scanner->OMR_GetMachineName(name);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(name)), QByteArray("frontend-tester"));
    // A white A4 page at 200 dpi, grey: nothing printed on it, the black-level error.
    QCOMPARE(Feed(*scanner), 0x41130001u);
}

void TestScanner::userOptionsAreAppliedInOrderAndChecked_data() {
    QTest::addColumn<QList<ScannerOption>>("options");
    QTest::addColumn<QString>("error");
    QTest::addColumn<double>("resolution");
    QTest::newRow("later wins") << QList<ScannerOption>{{u"resolution"_s, u"300"_s},
                                                        {u"resolution"_s, u"150"_s}}
                                << QString() << 150.0;
    QTest::newRow("choice in any case")
        << QList<ScannerOption>{{u"source"_s, u"automatic document feeder"_s}} << QString()
        << 200.0;
    QTest::newRow("unknown option") << QList<ScannerOption>{{u"colour"_s, u"yes"_s}}
                                    << u"test:0: the scanner has no option colour"_s << 0.0;
    QTest::newRow("not a choice") << QList<ScannerOption>{{u"mode"_s, u"Lineart"_s}}
                                  << u"test:0: option mode takes one of: Gray, Color"_s << 0.0;
    QTest::newRow("not a number") << QList<ScannerOption>{{u"resolution"_s, u"high"_s}}
                                  << u"test:0: option resolution takes a number, not \"high\""_s
                                  << 0.0;
    QTest::newRow("not a switch") << QList<ScannerOption>{{u"read-limit"_s, u"maybe"_s}}
                                  << u"test:0: option read-limit takes yes or no, not \"maybe\""_s
                                  << 0.0;
    QTest::newRow("inactive") << QList<ScannerOption>{{u"read-limit-size"_s, u"10"_s}}
                              << u"test:0: the scanner's option read-limit-size is not in use as "
                                 u"it is set up"_s
                              << 0.0;
    QTest::newRow("made active by an earlier one")
        << QList<ScannerOption>{{u"read-limit"_s, u"yes"_s}, {u"read-limit-size"_s, u"10"_s}}
        << QString() << 200.0;
}

void TestScanner::userOptionsAreAppliedInOrderAndChecked() {
    QFETCH(QList<ScannerOption>, options);
    QFETCH(QString, error);
    QFETCH(double, resolution);
    ScannerSetup setup;
    setup.device = u"test:0"_s;
    setup.options = options;
    ScannerOmrApi scanner(setup);
    QCOMPARE(scanner.Open(), error);
    QCOMPARE(scanner.isOpen(), error.isEmpty());
    if (error.isEmpty()) QCOMPARE(scanner.resolution(), resolution);
}

void TestScanner::stopWhileAPageIsScannedCancelsIt() {
    // A slow page: the tester waits 0.2 s after each piece of it.
    auto scanner = Tester({{u"read-limit"_s, u"yes"_s},
                           {u"read-limit-size"_s, u"4096"_s},
                           {u"read-delay"_s, u"yes"_s},
                           {u"read-delay-duration"_s, u"200000"_s}});
    QVERIFY(scanner);
    test::ScriptedOperator op;
    test::RecordingRunView view;
    ProgramState program;
    OmrDevice device(*scanner, op);
    int waits = 0;
    // The window serves its events while the scanner works; the operator presses Stop.
    scanner->SetWaitHook([&] {
        if (++waits == 5) program.stopRequested = true;
        return program.stopRequested;
    });
    ReadingRun::Services services{*scanner, device, op, view, program, QString()};
    RunSettings settings;
    QTemporaryDir dir;
    ReadingRun run(services, settings);
    const RunSummary summary =
        run.Reader(QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt"), dir.filePath(u"data.dat"_s));
    QCOMPARE(summary.end, RunEnd::Stopped);
    QCOMPARE(summary.saved + summary.rejected, 0);
    QCOMPARE(waits, 5);
    // The operator was asked for the run's values and for nothing about the scan.
    for (const auto& q : op.asked) QVERIFY2(q.kind == u"input"_s, qPrintable(q.text));
    QVERIFY(!program.stopRequested);
    const JournalEntry& cancelled = scanner->journal().entries().last();
    QCOMPARE(cancelled.status, kCancelled);
    QCOMPARE(cancelled.stacker, 1);
    QVERIFY(QFileInfo::exists(dir.filePath(u"data.dat"_s)));
}

void TestScanner::stopFeedingCountsPagesScannedAhead() {
    auto scanner = Tester({{u"resolution"_s, u"20"_s}});
    QVERIFY(scanner);
    Feed(*scanner);
    // The worker scans the next page while this one is handled.
    QCOMPARE(scanner->journal().entries().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(scanner->pagesAhead(), std::size_t(1), 60000);
    scanner->OMR_EjectSheet(1);
    scanner->OMR_MoveHopper(0);
    QCOMPARE(scanner->pagesNotRead(), 1);
    const JournalEntry& ahead = scanner->journal().entries().last();
    QCOMPARE(ahead.fileName, u"0002"_s);
    QCOMPARE(ahead.error, u"scanned after the last sheet and not read"_s);
    // Feeding again starts a new batch with the page after it.
    Feed(*scanner);
    QCOMPARE(scanner->journal().entries().last().fileName, u"0003"_s);
}

// SANE's words in English are SANE's own, byte for byte; the operator reading Turkish gets them
// from the translation file. A status newer than this program keeps SANE's words.
void TestScanner::saneStatusesInBothLanguages() {
    for (int s = SANE_STATUS_GOOD; s <= SANE_STATUS_ACCESS_DENIED; ++s) {
        const auto status = static_cast<SANE_Status>(s);
        const QString sane = QString::fromUtf8(sane_strstatus(status));
        QCOMPARE(SaneStatusText(status), sane);
        const QString turkish = SaneStatusText(status, kMessageTurkish);
        QVERIFY2(!turkish.isEmpty() && turkish != sane, qPrintable(sane));
    }
    const auto newer = static_cast<SANE_Status>(12);  // "warming up", of SANE 1.1
    QCOMPARE(SaneStatusText(newer, kMessageTurkish), QString::fromUtf8(sane_strstatus(newer)));
    QCOMPARE(SaneStatusText(SANE_STATUS_JAMMED, kMessageTurkish), u"Besleyicide kağıt sıkıştı"_s);
}

void TestScanner::openingFaultsInTheOperatorsLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("error");
    QTest::newRow("Turkish") << kMessageTurkish
                             << u"test:9 tarayıcısı açılamıyor: Geçersiz değer"_s;
    QTest::newRow("English") << kMessageEnglish
                             << u"the scanner test:9 cannot be opened: Invalid argument"_s;
}

void TestScanner::openingFaultsInTheOperatorsLanguage() {
    QFETCH(int, language);
    QFETCH(QString, error);
    ScannerOffer offer;
    QString why;
    QVERIFY(!DescribeScanner(u"test:9"_s, offer, why, language));
    QCOMPARE(why, error);
    // A device of the tester that is there is described without an error.
    why.clear();
    QVERIFY(DescribeScanner(u"test:0"_s, offer, why, language));
    QVERIFY(why.isEmpty());
    QVERIFY(!offer.sources.isEmpty());
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestScanner test;
    varmok::test::EndWithoutLibraryDestructors(QTest::qExec(&test, argc, argv));
}
#include "test_scanner.moc"
