/*
 * Tests drive OmrDevice and ReconnectTimer against a RecordingOmrApi, which replays default and
 * scripted results and records every call, and a ScriptedOperator, which gives queued answers and
 * records each question. Each test sets results, calls ConnectAndConfigure or a timer method, then
 * compares the recorded call texts with sequences built from kOpening, kPrinterSetUp and
 * BackReading. Data rows cover how the capability word chooses back-unit and printer setup, how
 * the machine name is cut, and how failed opens and refused column counts lead to questions,
 * ejects, retries or the end of the program. Timer tests check when a tick talks to the reader and
 * when it reports Busy instead.
 */
#include "device/omr_device.h"
#include "device/reconnect_timer.h"
#include "device/recording_omr_api.h"
#include "support/omr_call_text.h"
#include "support/scripted_operator.h"

#include <QTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using varmok::test::CallTexts;
using varmok::test::ScriptedOperator;

namespace {

// Message lines are joined with character 13, so expected question texts are built with it to
// compare equal to what the device asks.
const QChar kCr(13);

// The calls of a reader that opens at once, up to the capability word.
const QStringList kOpening = {
    u"OMR_CloseDevice()"_s,
    u"OMR_OpenDeviceUSB()"_s,
    u"OMR_Reset()"_s,
    u"OMR_SetReadingMethod(3,0)"_s,
    u"OMR_SetNumberOfColumnsToRead(48)"_s,
    u"OMR_GetMachineName(\"SR-3500\")"_s,
    u"OMR_GetDeviceInfo()"_s,
};
// Expected after the back-sensor calls only when a printer is fitted and enabled; the position
// argument 25 comes from printPositionMm set in configuresByCapabilityWord.
const QStringList kPrinterSetUp = {
    u"OMR_SetPrintPosition(25)"_s, u"OMR_SetPrintAngle(1)"_s,  u"OMR_SetPrintFontSize(32)"_s,
    u"OMR_SetPrintFontPitch(8)"_s, u"OMR_SetPrinterMode(2)"_s,
};

// onOff is '1' for double-sided sheets and '0' for single-sided, and goes into both the second
// SetBackSensorUnit call and the "BR1,x" command; u'1' gives SetBackSensorUnit(1) and "BR1,1".
QStringList BackReading(char16_t onOff) {
    return {u"OMR_SetBackSensorUnit(1)"_s, u"OMR_SetBackSensorUnit(%1)"_s.arg(QChar(onOff)),
            u"_OMR_SendData(\"BR1,%1\",5)"_s.arg(QChar(onOff)), u"_OMR_ReceiveData(1)"_s,
            u"_OMR_ReceiveData(6)"_s};
}

// Asked when the first open fails and the language is 0.
const QString kCheckListTr = QStringList{u"Lütfen Optik Okuyucunun"_s, u"1. Açık "_s,
                                         u"2. Kablolarının bağlı"_s,   u"3. Uygun mod seçili"_s,
                                         u"olduğundan emin olun"_s,    u"Devam Edilecek mi?"_s}
                                 .join(kCr);
// Asked for language 1; the empty QString() makes an empty line, so two kCr stand side by side
// before "Continue?".
const QString kCheckListEn =
    QStringList{u"Please check the following"_s,  u"1. OMR on? "_s, u"2. Cables connected?"_s,
                u"3. Appropriate mode chosen?"_s, QString(),        u"Continue?"_s}
        .join(kCr);

// A reader that opens, takes the column count and reports `capabilities`.
void ReadyReader(RecordingOmrApi& api, qint64 capabilities = 0) {
    // Matches the argument recorded in kOpening's GetMachineName entry.
    api.machineName = "SR-3500";
    // With 1 from the column-count call configuration goes on; tests that need a refusal script 2
    // or a status word over this default.
    api.SetDefault(u"OMR_SetNumberOfColumnsToRead"_s, 1);
    // The capability word; the default 0 fits no back unit and no printer.
    api.SetDefault(u"OMR_GetDeviceInfo"_s, capabilities);
}

// An operator that runs something of the test's while a question is open, as a timer tick
// falling inside a message box would.
class InterruptedOperator : public ScriptedOperator {
  public:
    // Runs before the scripted answer is given, so a test can call timer.Tick() while
    // ConnectAndConfigure is still inside its question.
    std::function<void()> whileAsking;
    Answer AskYesNo(const QString& text, const QString& title, MessageIcon icon) override {
        if (whileAsking) whileAsking();
        return ScriptedOperator::AskYesNo(text, title, icon);
    }
};

}  // namespace

class OmrDeviceTest : public QObject {
    Q_OBJECT

  private slots:
    // Hex places of the capability word are counted from 1 at the right: a 1 in place 5 means a
    // back unit, a 1 in place 7 means a printer, and other digits there count for nothing. In
    // 0x1A1B1CE place 5 and place 7 both hold 1, so with single-sided sheets and the printer
    // enabled the tail is BackReading('0') then the printer calls. A double-sided setting without
    // a back unit still gives only the single sensor call.
    void configuresByCapabilityWord_data() {
        QTest::addColumn<qint64>("capabilities");
        QTest::addColumn<bool>("doubleSided");
        QTest::addColumn<bool>("printerEnabled");
        QTest::addColumn<bool>("hasBackUnit");
        QTest::addColumn<QStringList>("tail");

        const QStringList sensorOnly = {u"OMR_SetBackSensorUnit(1)"_s};
        QTest::newRow("no units") << qint64{0} << false << true << false << sensorOnly;
        QTest::newRow("back unit, single-sided")
            << qint64{0x10000} << false << false << true << BackReading(u'0');
        QTest::newRow("back unit, double-sided")
            << qint64{0x10000} << true << false << true << BackReading(u'1');
        QTest::newRow("1 in place 4 is no back unit")
            << qint64{0x1000} << true << false << false << sensorOnly;
        QTest::newRow("1 in place 6 is no back unit")
            << qint64{0x100000} << true << true << false << sensorOnly;
        QTest::newRow("printer fitted and enabled")
            << qint64{0x1000000} << false << true << false << sensorOnly + kPrinterSetUp;
        QTest::newRow("printer fitted, not enabled")
            << qint64{0x1000000} << false << false << false << sensorOnly;
        QTest::newRow("2 in place 7 is no printer")
            << qint64{0x2000000} << false << true << false << sensorOnly;
        QTest::newRow("back unit and printer")
            << qint64{0x1010000} << true << true << true << BackReading(u'1') + kPrinterSetUp;
        QTest::newRow("other digits ignored")
            << qint64{0x1A1B1CE} << false << true << true << BackReading(u'0') + kPrinterSetUp;
    }

    void configuresByCapabilityWord() {
        QFETCH(qint64, capabilities);
        QFETCH(bool, doubleSided);
        QFETCH(bool, printerEnabled);
        QFETCH(bool, hasBackUnit);
        QFETCH(QStringList, tail);

        // The reader opens at once and reports the row's capability word.
        RecordingOmrApi api;
        ReadyReader(api, capabilities);
        ScriptedOperator op;
        OmrDevice device(api, op);
        // Settings are applied before connecting so configuration sees the row's sheet and printer
        // choices.
        DeviceSettings settings;
        settings.doubleSidedSheet = doubleSided;
        settings.printerEnabled = printerEnabled;
        settings.printPositionMm = 25;
        device.SetSettings(settings);

        QCOMPARE(device.ConnectAndConfigure(), ConnectResult::Ready);
        // The whole call list must match, so an extra or missing printer or back-unit call fails
        // the row.
        QCOMPARE(CallTexts(api), kOpening + tail);
        QCOMPARE(device.HasBackUnit(), hasBackUnit);
        QCOMPARE(device.MachineName(), u"SR-3500"_s);
        // A good configuration asks the operator nothing.
        QVERIFY(op.asked.isEmpty());
    }

    // A lowest hex digit of F is a connection fault; the second row sets the back-unit and printer
    // places as well to show they are then ignored.
    void connectionFaultStopsAfterTheName_data() {
        QTest::addColumn<qint64>("capabilities");
        QTest::newRow("F alone") << qint64{0xF};
        QTest::newRow("F with every unit") << qint64{0x101001F};
    }

    void connectionFaultStopsAfterTheName() {
        QFETCH(qint64, capabilities);
        RecordingOmrApi api;
        ReadyReader(api, capabilities);
        ScriptedOperator op;
        OmrDevice device(api, op);
        DeviceSettings settings;
        settings.language = 1;  // the text is the same in both languages
        settings.printerEnabled = true;
        device.SetSettings(settings);

        // Calls end at GetDeviceInfo: no sensor, back-unit or printer calls follow the fault, yet
        // the name read before it is kept.
        QCOMPARE(device.ConnectAndConfigure(), ConnectResult::NotReady);
        QCOMPARE(CallTexts(api), kOpening);
        QCOMPARE(device.MachineName(), u"SR-3500"_s);
        QCOMPARE(op.asked.size(), 1);
        // The fault is reported with a single "ok" message, not a yes/no question.
        QCOMPARE(op.asked[0].kind, u"ok"_s);
        QCOMPARE(op.asked[0].text, u"Bağlantı Hatası"_s);
        QCOMPARE(op.asked[0].title, u"Okuma Programı"_s);
    }

    void backUnitIsLearnedAnewEachTime() {
        RecordingOmrApi api;
        ReadyReader(api);
        // Only the first device-info call returns the back-unit word; the second falls back to the
        // default 0, so HasBackUnit must be reset on every configuration rather than kept from the
        // last one.
        api.Script(u"OMR_GetDeviceInfo"_s, {0x10000});
        ScriptedOperator op;
        OmrDevice device(api, op);
        QCOMPARE(device.ConnectAndConfigure(), ConnectResult::Ready);
        QVERIFY(device.HasBackUnit());
        QCOMPARE(device.ConnectAndConfigure(), ConnectResult::Ready);
        QVERIFY(!device.HasBackUnit());
    }

    // The name is the buffer's bytes up to the first zero or to 16 bytes, whichever comes first;
    // "ends at zero" gives its length as 6 so the QByteArray really holds the zero, and an empty
    // buffer gives an empty name.
    void machineNameIsSixteenBytesToTheFirstZero_data() {
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << QByteArray("SR-3500") << u"SR-3500"_s;
        QTest::newRow("cut at 16")
            << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ") << u"ABCDEFGHIJKLMNOP"_s;
        QTest::newRow("ends at zero") << QByteArray("SR\0XYZ", 6) << u"SR"_s;
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void machineNameIsSixteenBytesToTheFirstZero() {
        QFETCH(QByteArray, buffer);
        QFETCH(QString, name);
        RecordingOmrApi api;
        ReadyReader(api);
        api.machineName = buffer;
        ScriptedOperator op;
        OmrDevice device(api, op);
        // The result is not checked here, only the name read on the way.
        device.ConnectAndConfigure();
        QCOMPARE(device.MachineName(), name);
    }

    void checkListAnsweredYesGoesOnWithoutReset_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("Turkish") << 0 << kCheckListTr;
        QTest::newRow("English") << 1 << kCheckListEn;
    }

    void checkListAnsweredYesGoesOnWithoutReset() {
        QFETCH(int, language);
        QFETCH(QString, text);
        RecordingOmrApi api;
        ReadyReader(api);
        // The second open fails too: its result is not looked at.
        api.Script(u"OMR_OpenDeviceUSB"_s, {2, 2});
        ScriptedOperator op;
        // Yes to the check list lets configuration go on.
        op.answers = {Answer::Yes};
        OmrDevice device(api, op);
        DeviceSettings settings;
        settings.language = static_cast<std::int16_t>(language);
        device.SetSettings(settings);

        QCOMPARE(device.ConnectAndConfigure(), ConnectResult::Ready);
        // After Yes the device cancels the error, closes and opens again, then goes straight to
        // the reading method: unlike kOpening there is no OMR_Reset call.
        QCOMPARE(
            CallTexts(api),
            (QStringList{u"OMR_CloseDevice()"_s, u"OMR_OpenDeviceUSB()"_s, u"OMR_CancelError()"_s,
                         u"OMR_CloseDevice()"_s, u"OMR_OpenDeviceUSB()"_s,
                         u"OMR_SetReadingMethod(3,0)"_s, u"OMR_SetNumberOfColumnsToRead(48)"_s,
                         u"OMR_GetMachineName(\"SR-3500\")"_s, u"OMR_GetDeviceInfo()"_s,
                         u"OMR_SetBackSensorUnit(1)"_s}));
        QCOMPARE(op.asked.size(), 1);
        QCOMPARE(op.asked[0].kind, u"yesno"_s);
        QCOMPARE(op.asked[0].text, text);
        QCOMPARE(op.asked[0].title, u"Okuma Programı"_s);
        // Answering Yes leaves no request to end the program.
        QVERIFY(!device.ProgramEndRequested());
    }

    void checkListAnsweredNoEndsTheProgram() {
        RecordingOmrApi api;
        ReadyReader(api);
        // Every open fails, but only the first is ever tried, since the No answer ends everything.
        api.SetDefault(u"OMR_OpenDeviceUSB"_s, 2);
        ScriptedOperator op;
        op.answers = {Answer::No};
        OmrDevice device(api, op);

        QCOMPARE(device.ConnectAndConfigure(), ConnectResult::EndProgram);
        // No CancelError or second open follows the No.
        QCOMPARE(CallTexts(api), (QStringList{u"OMR_CloseDevice()"_s, u"OMR_OpenDeviceUSB()"_s}));
        QVERIFY(device.ProgramEndRequested());
        // Configuring is over once ConnectAndConfigure returns, even on EndProgram.
        QVERIFY(!device.IsConfiguring());
    }

    // Sheets are ejected to stacker 1 with one output tray and to stacker 2 with two. On Yes the
    // eject is followed by the configuration again from SetReadingMethod, without closing, opening
    // or resetting; on No only the eject happens, the result is NotReady and the run files are
    // closed once. The language picks the question text.
    void refusedColumnCount_data() {
        QTest::addColumn<bool>("twoTrays");
        QTest::addColumn<int>("language");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<ConnectResult>("result");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("filesClosed");

        const QStringList retry = {u"OMR_EjectSheet(%1)"_s,
                                   u"OMR_SetReadingMethod(3,0)"_s,
                                   u"OMR_SetNumberOfColumnsToRead(48)"_s,
                                   u"OMR_GetMachineName(\"SR-3500\")"_s,
                                   u"OMR_GetDeviceInfo()"_s,
                                   u"OMR_SetBackSensorUnit(1)"_s};
        // CloseDevice, OpenDeviceUSB, Reset, SetReadingMethod and SetNumberOfColumnsToRead, the
        // calls up to the refusal.
        const QStringList opening = kOpening.mid(0, 5);
        // Takes the list by value and fills the stacker into the eject call only, the first entry.
        auto withStacker = [](QStringList calls, int stacker) {
            calls[0] = calls[0].arg(stacker);
            return calls;
        };
        QTest::newRow("Yes retries, stacker 1")
            << false << 1 << Answer::Yes << ConnectResult::Ready
            << u"OMR Not connected yet\rContinue?"_s << opening + withStacker(retry, 1) << 0;
        QTest::newRow("Yes retries, stacker 2") << true << 0 << Answer::Yes << ConnectResult::Ready
                                                << u"OMR henüz bağlı değil\rDevam edilecek mi?"_s
                                                << opening + withStacker(retry, 2) << 0;
        QTest::newRow("No ejects and fails") << false << 1 << Answer::No << ConnectResult::NotReady
                                             << u"OMR Not connected yet\rContinue?"_s
                                             << opening + QStringList{u"OMR_EjectSheet(1)"_s} << 1;
        QTest::newRow("No ejects to the reject stacker")
            << true << 0 << Answer::No << ConnectResult::NotReady
            << u"OMR henüz bağlı değil\rDevam edilecek mi?"_s
            << opening + QStringList{u"OMR_EjectSheet(2)"_s} << 1;
    }

    void refusedColumnCount() {
        QFETCH(bool, twoTrays);
        QFETCH(int, language);
        QFETCH(Answer, answer);
        QFETCH(ConnectResult, result);
        QFETCH(QString, question);
        QFETCH(QStringList, calls);
        QFETCH(int, filesClosed);

        RecordingOmrApi api;
        ReadyReader(api);
        // Only the first column count is refused; a retry gets the default 1 and is accepted.
        api.Script(u"OMR_SetNumberOfColumnsToRead"_s, {2});
        ScriptedOperator op;
        op.answers = {answer};
        OmrDevice device(api, op);
        int closed = 0;
        // Counts how often the device asks for the run files to be closed.
        device.SetRunFilesCloser([&] { ++closed; });
        DeviceSettings settings;
        settings.twoOutputTrays = twoTrays;
        settings.language = static_cast<std::int16_t>(language);
        device.SetSettings(settings);

        QCOMPARE(device.ConnectAndConfigure(), result);
        QCOMPARE(CallTexts(api), calls);
        QCOMPARE(op.asked.size(), 1);
        QCOMPARE(op.asked[0].text, question.replace(u'\r', kCr));
        QCOMPARE(closed, filesClosed);
    }

    void statusThatDoesNotMatterGoesOnConfiguring() {
        // A back-side fault with single-sided sheets and no reject stacker.
        RecordingOmrApi api;
        ReadyReader(api);
        // The word comes from the first column-count call only; configuration moves on to the
        // back-sensor call with no eject and no question.
        api.Script(u"OMR_SetNumberOfColumnsToRead"_s, {0x42120003});
        ScriptedOperator op;
        OmrDevice device(api, op);
        QCOMPARE(device.ConnectAndConfigure(), ConnectResult::Ready);
        QCOMPARE(CallTexts(api), kOpening + QStringList{u"OMR_SetBackSensorUnit(1)"_s});
        QVERIFY(op.asked.isEmpty());
    }

    void silentRefusalsEndInAQuestion() {
        // With a reject stacker a double feed is ejected without a question; a reader that
        // refuses the column count that way for ever must still reach the operator.
        RecordingOmrApi api;
        ReadyReader(api);
        // Every column-count call returns the same status word, so the reader never accepts.
        api.SetDefault(u"OMR_SetNumberOfColumnsToRead"_s, 0x40110001);
        ScriptedOperator op;
        // Yes after the first round of silent retries, No after the second.
        op.answers = {Answer::Yes, Answer::No};
        OmrDevice device(api, op);
        int closed = 0;
        device.SetRunFilesCloser([&] { ++closed; });
        DeviceSettings settings;
        settings.twoOutputTrays = true;
        device.SetSettings(settings);

        QCOMPARE(device.ConnectAndConfigure(), ConnectResult::NotReady);
        // Each round is kMaxUnaskedRetries silent ejects plus the one before the question, each
        // followed by a new column count; two rounds double that, so a limit of 3 would give 8 of
        // each.
        const int quiet = OmrDevice::kMaxUnaskedRetries;
        QCOMPARE(CallTexts(api).count(u"OMR_EjectSheet(2)"_s), 2 * (quiet + 1));
        QCOMPARE(CallTexts(api).count(u"OMR_SetNumberOfColumnsToRead(48)"_s), 2 * (quiet + 1));
        QCOMPARE(op.asked.size(), 2);
        QCOMPARE(op.asked[0].text, u"Çift kağıt geçti"_s + kCr + u"Devam edilecek mi?"_s);
        QCOMPARE(op.unexpected, 0);
        // Only the No answer closes the run files.
        QCOMPARE(closed, 1);
    }

    void silentRefusalThenAcceptance() {
        RecordingOmrApi api;
        ReadyReader(api);
        // Two refusals stay within the silent limit, so both are ejected to stacker 2 and the
        // third count is accepted with no question.
        api.Script(u"OMR_SetNumberOfColumnsToRead"_s, {0x40110001, 0x40110001});
        ScriptedOperator op;
        OmrDevice device(api, op);
        DeviceSettings settings;
        settings.twoOutputTrays = true;
        device.SetSettings(settings);
        QCOMPARE(device.ConnectAndConfigure(), ConnectResult::Ready);
        QCOMPARE(CallTexts(api).count(u"OMR_EjectSheet(2)"_s), 2);
        QVERIFY(op.asked.isEmpty());
    }

    void reconnectTimerTicksUntilTheReaderOpens() {
        RecordingOmrApi api;
        ReadyReader(api);
        // The first two opens fail; the third gets the default result and succeeds.
        api.Script(u"OMR_OpenDeviceUSB"_s, {2, 2});
        ScriptedOperator op;
        OmrDevice device(api, op);
        ReconnectTimer timer(device);
        QList<bool> readEnabled;
        timer.setReadEnabled = [&](bool on) { readEnabled << on; };
        // A new timer starts enabled.
        QVERIFY(timer.IsEnabled());

        // A failed open on a tick is just closed and tried again: no question and no change to
        // reading.
        QCOMPARE(timer.Tick(), ReconnectTimer::TickResult::StillDisconnected);
        QCOMPARE(timer.Tick(), ReconnectTimer::TickResult::StillDisconnected);
        QCOMPARE(CallTexts(api), (QStringList{u"OMR_CloseDevice()"_s, u"OMR_OpenDeviceUSB()"_s,
                                              u"OMR_CloseDevice()"_s, u"OMR_OpenDeviceUSB()"_s}));
        QVERIFY(readEnabled.isEmpty());

        // Clears the log so the next comparison covers only the third tick.
        api.ClearCalls();
        // A successful tick opens once itself, then runs a full configuration, turns reading on
        // and switches the timer off.
        QCOMPARE(timer.Tick(), ReconnectTimer::TickResult::Connected);
        QCOMPARE(readEnabled, QList<bool>{true});
        QVERIFY(!timer.IsEnabled());
        QCOMPARE(CallTexts(api), QStringList({u"OMR_CloseDevice()"_s, u"OMR_OpenDeviceUSB()"_s}) +
                                     kOpening + QStringList{u"OMR_SetBackSensorUnit(1)"_s});

        api.ClearCalls();
        // A switched-off timer returns Disabled and leaves the reader alone.
        QCOMPARE(timer.Tick(), ReconnectTimer::TickResult::Disabled);
        QVERIFY(api.calls().isEmpty());
    }

    void activationThatFailsDisablesReadingAndStartsTheTimer() {
        RecordingOmrApi api;
        // The connection-fault word makes configuration end NotReady.
        ReadyReader(api, 0xF);
        ScriptedOperator op;
        OmrDevice device(api, op);
        ReconnectTimer timer(device);
        // Stopped first so that the later IsEnabled shows the failed activation started it.
        timer.Stop();
        QList<bool> readEnabled;
        timer.setReadEnabled = [&](bool on) { readEnabled << on; };

        // A failed activation turns reading off and starts the timer.
        QCOMPARE(timer.ConnectOnActivation(), ConnectResult::NotReady);
        QCOMPARE(readEnabled, QList<bool>{false});
        QVERIFY(timer.IsEnabled());
    }

    void activationThatSucceedsLeavesTheTimerAsItWas() {
        RecordingOmrApi api;
        ReadyReader(api);
        ScriptedOperator op;
        OmrDevice device(api, op);
        ReconnectTimer timer(device);
        bool called = false;
        timer.setReadEnabled = [&](bool) { called = true; };
        // A successful activation neither calls setReadEnabled nor touches the timer.
        QCOMPARE(timer.ConnectOnActivation(), ConnectResult::Ready);
        QVERIFY(!called);
        // Enabled from the start: the first tick configures once more and switches it off.
        QVERIFY(timer.IsEnabled());
        QCOMPARE(timer.Tick(), ReconnectTimer::TickResult::Connected);
        QVERIFY(!timer.IsEnabled());
    }

    void tickWaitsWhileAConfigurationAsks() {
        RecordingOmrApi api;
        ReadyReader(api);
        // Only the first open fails, so the check list is asked once and Yes lets configuration
        // finish.
        api.Script(u"OMR_OpenDeviceUSB"_s, {2});
        InterruptedOperator op;
        op.answers = {Answer::Yes};
        OmrDevice device(api, op);
        ReconnectTimer timer(device);
        QList<ReconnectTimer::TickResult> ticks;
        // The tick fires from inside that question.
        op.whileAsking = [&] { ticks << timer.Tick(); };

        QCOMPARE(device.ConnectAndConfigure(), ConnectResult::Ready);
        // A tick during a configuration returns Busy and does nothing else.
        QCOMPARE(ticks, QList<ReconnectTimer::TickResult>{ReconnectTimer::TickResult::Busy});
        // The tick talked to the reader not at all.
        QCOMPARE(CallTexts(api).mid(0, 3),
                 (QStringList{u"OMR_CloseDevice()"_s, u"OMR_OpenDeviceUSB()"_s,
                              u"OMR_CancelError()"_s}));
        // The Busy tick did not connect, so the timer stays on.
        QVERIFY(timer.IsEnabled());
    }

    void tickWaitsForARunningRun() {
        RecordingOmrApi api;
        ReadyReader(api);
        ScriptedOperator op;
        OmrDevice device(api, op);
        ReconnectTimer timer(device);
        bool running = true;
        // While a run is active every tick returns Busy without calling the reader.
        timer.isRunActive = [&] { return running; };
        QCOMPARE(timer.Tick(), ReconnectTimer::TickResult::Busy);
        QVERIFY(api.calls().isEmpty());
        QVERIFY(timer.IsEnabled());
        running = false;
        // Once the run ends the next tick connects as usual.
        QCOMPARE(timer.Tick(), ReconnectTimer::TickResult::Connected);
    }

    void tickReportsTheEndOfTheProgram() {
        RecordingOmrApi api;
        ReadyReader(api);
        // The tick's open succeeds, the configuration's open fails and the check list is
        // declined.
        api.Script(u"OMR_OpenDeviceUSB"_s, {0, 2});
        ScriptedOperator op;
        op.answers = {Answer::No};
        OmrDevice device(api, op);
        ReconnectTimer timer(device);
        // The tick passes the configuration's EndProgram on to its caller.
        QCOMPARE(timer.Tick(), ReconnectTimer::TickResult::EndProgram);
        QVERIFY(device.ProgramEndRequested());
    }
};

// Builds main without a GUI application; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(OmrDeviceTest)
#include "test_omr_device.moc"
