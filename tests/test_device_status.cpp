/*
 * Checks the reader status table and how OmrDevice answers one status code. The table tests
 * compare each row's texts and flags with inline rows and with a TSV fixture. The decision tests
 * build a RecordingOmrApi and a ScriptedOperator, pass both to OmrDevice, apply DeviceSettings and
 * hand HandleDeviceStatus one code. They then check the outcome, the question put to the operator,
 * whether the run-files closer fired and which reader calls were logged. The reopen tests script
 * the API so that a Yes to code 1 runs a close, open and reset sequence, and check how a refusal
 * during it becomes Stop or a program-end request.
 */
#include "device/device_messages.h"
#include "device/omr_device.h"
#include "device/recording_omr_api.h"
#include "device/status_table.h"
#include "support/omr_call_text.h"
#include "support/scripted_operator.h"
#include "support/table_fixture.h"

#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using varmok::test::CallTexts;
using varmok::test::ScriptedOperator;

namespace {

// Question texts put this carriage return between the status text and the closing question, so
// expected strings are built either with it or with a literal \r.
const QChar kCr(13);

// Test-side copy of the three DeviceSettings switches that decides() sets; the all-false defaults
// give the plain case of one output tray, single-sided sheets and no stop on error.
struct Setting {
    bool twoTrays = false;
    bool doubleSided = false;
    bool stopOnError = false;
};

}  // namespace

// QFETCH needs these metatypes so that Setting and MessageIcon can be columns in the data tables.
Q_DECLARE_METATYPE(Setting)
Q_DECLARE_METATYPE(MessageIcon)

class DeviceStatusTest : public QObject {
    Q_OBJECT

  private slots:
    // The reader table must hold 87 rows with distinct codes and never code 0, and lookups of 0
    // and 8 find nothing, so those codes take a generated text.
    void tableHoldsEveryCodeOnce() {
        const auto table = StatusTable();
        QCOMPARE(table.size(), std::size_t{87});
        QSet<std::uint32_t> codes;
        for (const StatusEntry& e : table) codes.insert(e.code);
        // A QSet drops duplicates, so a count still equal to the row count proves no code appears
        // twice.
        QCOMPARE(codes.size(), 87);
        QVERIFY(!codes.contains(0));
        QVERIFY(FindStatusEntry(0) == nullptr);
        QVERIFY(FindStatusEntry(8) == nullptr);
        // The scanned-page reader's statuses come beside the reader's, none of them twice.
        for (const StatusEntry& e : ScannedPageStatusTable()) {
            QVERIFY(!codes.contains(e.code));
            // The pointer comparison shows that FindStatusEntry searches the scanned-page table
            // too and returns the stored row itself, not a copy.
            QCOMPARE(FindStatusEntry(e.code), &e);
        }
    }

    // The code column is qint64 so it can hold any 32-bit unsigned code; the test bodies cast it
    // back to uint32_t.
    void rowsReadAsWritten_data() {
        QTest::addColumn<qint64>("code");
        QTest::addColumn<QString>("turkish");
        QTest::addColumn<QString>("english");
        QTest::addColumn<bool>("askWithRejectStacker");
        QTest::addColumn<bool>("backSideOnly");

        // One row or more of every family, and every row that differs from its neighbours.
        QTest::newRow("1") << qint64{0x1} << u"Hatalı Duruş (Ayrıntı bilinmiyor)"_s
                           << u"Unknown Error"_s << true << false;
        QTest::newRow("6") << qint64{0x6} << u"'Hazır Değil' sinyali alındı."_s
                           << u"'Not Ready' signal received."_s << true << false;
        QTest::newRow("7") << qint64{0x7} << u"İletişim format hatası"_s
                           << u"Communication format error"_s << true << false;
        QTest::newRow("10002") << qint64{0x10002} << u"Asansör hareket hatası"_s
                               << u"Hopper movement error"_s << true << false;
        QTest::newRow("1020001") << qint64{0x1020001} << u"Ön yüz: İç iletişim hatası"_s
                                 << u"Front: Internal communication error"_s << true << false;
        QTest::newRow("3030003") << qint64{0x3030003} << u"Barkod: Sensör hatası"_s
                                 << u"Barcode: Sensor type error"_s << true << false;
        QTest::newRow("5050004") << qint64{0x5050004} << u"Çıkış Tepsisi: İç hata"_s
                                 << u"SS: Internal Error"_s << true << false;
        // The text of this row holds its own hex code rather than a description.
        QTest::newRow("1F060002") << qint64{0x1F060002} << u"1F060002 hatası"_s
                                  << u"1F060002 error"_s << true << false;
        QTest::newRow("1F060005") << qint64{0x1F060005} << u"Parametre hatası"_s
                                  << u"Parameter error"_s << true << false;
        QTest::newRow("25070002") << qint64{0x25070002} << u"Çıkış ünitesi : Yan Kapak açık"_s
                                  << u"SS: Side cover open"_s << true << false;
        QTest::newRow("30080001") << qint64{0x30080001}
                                  << u"Ana Gövde : Kağıt Besleme Sensörü Kağıt Sıkıştı"_s
                                  << u"Main body: Sheet Feed Sensor, paper jam"_s << true << false;
        QTest::newRow("35090003") << qint64{0x35090003}
                                  << u"Çıkış Tepsisi : Seçim Tepsisi Kağıt Sıkıştı"_s
                                  << u"SS: Reject tray, paper jam"_s << true << false;
        QTest::newRow("42100000") << qint64{0x42100000} << u"Arka Okuma Bağlı Değil"_s
                                  << u"Back Sensor not connected"_s << true << true;
        QTest::newRow("45100003") << qint64{0x45100003} << u"Çıkış Tepsisi Bağlı Değil"_s
                                  << u"SS not connected"_s << true << false;
        // The Turkish text ends in a space, kept as written; the matching decides() question shows
        // the same space before the carriage return.
        QTest::newRow("40110000") << qint64{0x40110000} << u"Tepsi Boş "_s << u"Sheet empty"_s
                                  << true << false;
        // Double feed is marked not to be asked when a reject stacker is present; decides() relies
        // on this flag.
        QTest::newRow("40110001") << qint64{0x40110001} << u"Çift kağıt geçti"_s
                                  << u"Double feed error"_s << false << false;
        QTest::newRow("40120002") << qint64{0x40120002} << u"Ana Gövde: Kağıt Giriş Zaman-Aşımı"_s
                                  << u"Main body: Time out error"_s << true << false;
        QTest::newRow("40120003") << qint64{0x40120003} << u"Ön / Arka Okuma Çizgisi Hatası"_s
                                  << u"Front/Back Timing mark error"_s << true << true;
        QTest::newRow("41120003") << qint64{0x41120003} << u"Ön Yüz Okuma Çizgisi Hatası"_s
                                  << u"Front: Timing mark error"_s << false << false;
        QTest::newRow("42120004") << qint64{0x42120004} << u"Arka Okuma: Konfigürasyon Hatası"_s
                                  << u"Back: Configuration error"_s << false << true;
        QTest::newRow("41130000") << qint64{0x41130000} << u"Ön Okuma: Beyaz Seviye Hatası"_s
                                  << u"Front: White level error"_s << true << true;
        QTest::newRow("42130001") << qint64{0x42130001} << u"Arka Okuma Siyah Seviye Hatası"_s
                                  << u"Back: Black level error"_s << false << true;
        // Two codes share both texts and both flags, yet each must still be found under its own
        // code.
        QTest::newRow("41120005") << qint64{0x41120005} << u"Arka yüz okuma çizgisi hatası"_s
                                  << u"Back: Timing mark error"_s << false << true;
        QTest::newRow("42120005") << qint64{0x42120005} << u"Arka yüz okuma çizgisi hatası"_s
                                  << u"Back: Timing mark error"_s << false << true;
        QTest::newRow("40140002") << qint64{0x40140002} << u"Ana gövdede kağıt kaldı"_s
                                  << u"Main body: Form left"_s << true << false;
        // These two codes share the Turkish text but differ in English, so a lookup that returned
        // the neighbour would fail here.
        QTest::newRow("45140004") << qint64{0x45140004} << u"Çıkış tepsisinde kağıt kaldı"_s
                                  << u"SS: paper jam"_s << true << false;
        QTest::newRow("45140006") << qint64{0x45140006} << u"Çıkış tepsisinde kağıt kaldı"_s
                                  << u"SS: Form left"_s << true << false;
    }

    // Each row is looked up by code and must match both languages and both flags; text(false)
    // gives Turkish and text(true) English.
    void rowsReadAsWritten() {
        QFETCH(qint64, code);
        QFETCH(QString, turkish);
        QFETCH(QString, english);
        QFETCH(bool, askWithRejectStacker);
        QFETCH(bool, backSideOnly);
        const StatusEntry* entry = FindStatusEntry(static_cast<std::uint32_t>(code));
        QVERIFY(entry);
        QCOMPARE(entry->text(false), turkish);
        QCOMPARE(entry->text(true), english);
        QCOMPARE(entry->askWithRejectStacker, askWithRejectStacker);
        QCOMPARE(entry->backSideOnly, backSideOnly);
        // The question is the status text, a carriage return and a fixed question in the same
        // language.
        QCOMPARE(StatusQuestionText(static_cast<std::uint32_t>(code), false),
                 turkish + kCr + u"Devam edilecek mi?"_s);
        QCOMPARE(StatusQuestionText(static_cast<std::uint32_t>(code), true),
                 english + kCr + u"Continue?"_s);
    }

    // Every row against the fixture, in the order of the families, so that a typo in any text
    // or flag fails.
    void everyRowMatchesTheFixture_data() {
        // The index column ties fixture row i to table row i, so reordering the table fails as
        // well as a wrong text.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("codeText");
        QTest::addColumn<QString>("turkish");
        QTest::addColumn<QString>("english");
        QTest::addColumn<bool>("askWithRejectStacker");
        QTest::addColumn<bool>("backSideOnly");
        // TableFixture reads the TSV into rows of cells; its 87 rows must match the table size
        // checked in tableHoldsEveryCodeOnce.
        const QList<QStringList> rows = varmok::test::TableFixture(u"status_table.tsv"_s);
        QCOMPARE(rows.size(), 87);
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList& r = rows[i];
            // Five cells per row: hex code, Turkish, English and two flags. Only the exact text
            // "yes" counts as true, so "no" or an empty cell gives false.
            QCOMPARE(r.size(), 5);
            // Naming each row by its hex code makes a failure report which status it hit.
            QTest::newRow(qPrintable(r[0]))
                << i << r[0] << r[1] << r[2] << (r[3] == u"yes"_s) << (r[4] == u"yes"_s);
        }
    }
    void everyRowMatchesTheFixture() {
        QFETCH(int, index);
        QFETCH(QString, codeText);
        QFETCH(QString, turkish);
        QFETCH(QString, english);
        QFETCH(bool, askWithRejectStacker);
        QFETCH(bool, backSideOnly);
        bool ok = false;
        // Fixture codes are base-16 text without a prefix, for example "40110000"; ok rejects a
        // malformed cell.
        const std::uint32_t code = codeText.toUInt(&ok, 16);
        QVERIFY(ok);
        const auto table = StatusTable();
        QVERIFY(static_cast<std::size_t>(index) < table.size());
        const StatusEntry& row = table[static_cast<std::size_t>(index)];
        // Formatting the stored code must give back the fixture cell exactly, so the fixture must
        // use upper-case hex without leading zeros.
        QCOMPARE(StatusCodeText(row.code), codeText);
        QCOMPARE(row.text(false), turkish);
        QCOMPARE(row.text(true), english);
        QCOMPARE(row.askWithRejectStacker, askWithRejectStacker);
        QCOMPARE(row.backSideOnly, backSideOnly);
        // The lookup must land on this same table slot, so no earlier row with the same code can
        // shadow it.
        QCOMPARE(FindStatusEntry(code), &row);
        QCOMPARE(StatusQuestionText(code, false), turkish + kCr + u"Devam edilecek mi?"_s);
        QCOMPARE(StatusQuestionText(code, true), english + kCr + u"Continue?"_s);
    }

    // Codes are written as upper-case hex with no prefix and no padding: 8 stays "8", and the
    // largest 32-bit value becomes eight F's.
    void codeTextIsUpperCaseHexWithoutLeadingZeros() {
        QCOMPARE(StatusCodeText(0), u"0"_s);
        QCOMPARE(StatusCodeText(8), u"8"_s);
        QCOMPARE(StatusCodeText(0x1F060000), u"1F060000"_s);
        QCOMPARE(StatusCodeText(0xFFFFFFFF), u"FFFFFFFF"_s);
    }

    // One row per decision: code, language, settings, the scripted answers, the expected outcome
    // and the expected question text.
    void decides_data() {
        QTest::addColumn<qint64>("code");
        // Language 0 gives Turkish texts and 1 gives English, as the expected questions below
        // show.
        QTest::addColumn<int>("language");
        QTest::addColumn<Setting>("setting");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<StatusOutcome>("outcome");
        QTest::addColumn<QString>("question");  // empty: no question

        // Four settings: plain; two trays, which gives a reject stacker; two trays with stop on
        // error; and double-sided sheets.
        const Setting plain;
        const Setting trays{true, false, false};
        const Setting traysStop{true, false, true};
        const Setting doubleSided{false, true, false};
        const QList<Answer> none;
        const QList<Answer> yes{Answer::Yes};
        const QList<Answer> no{Answer::No};
        // Short aliases keep the rows readable: E ejects and continues, S stops, P proceeds.
        const auto E = StatusOutcome::EjectAndContinue;
        const auto S = StatusOutcome::Stop;
        const auto P = StatusOutcome::Proceed;

        // Code 0 is no fault: Proceed with no question, even with trays and stop on error set.
        QTest::newRow("0 is no fault") << qint64{0} << 0 << plain << none << P << QString();
        QTest::newRow("0 with trays") << qint64{0} << 1 << traysStop << none << P << QString();
        // The empty feed tray is asked whatever the settings.
        QTest::newRow("empty tray, trays, Yes")
            << qint64{0x40110000} << 0 << trays << yes << E << u"Tepsi Boş \rDevam edilecek mi?"_s;
        QTest::newRow("empty tray, trays, No, English")
            << qint64{0x40110000} << 1 << trays << no << S << u"Sheet empty\rContinue?"_s;
        QTest::newRow("empty tray, single-sided")
            << qint64{0x40110000} << 1 << plain << yes << E << u"Sheet empty\rContinue?"_s;
        // A reject stacker: rows marked "no" are asked only when the operator stops on errors.
        QTest::newRow("double feed, trays")
            << qint64{0x40110001} << 1 << trays << none << E << QString();
        // With stopOnError set, a row that is not asked with trays is asked again; Yes still
        // ejects.
        QTest::newRow("double feed, trays, stop on error")
            << qint64{0x40110001} << 1 << traysStop << yes << E
            << u"Double feed error\rContinue?"_s;
        QTest::newRow("double feed, trays, stop on error, No")
            << qint64{0x40110001} << 0 << traysStop << no << S
            << u"Çift kağıt geçti\rDevam edilecek mi?"_s;
        // Code 2 is asked even with trays, and No turns it into Stop.
        QTest::newRow("asked row, trays") << qint64{0x2} << 0 << trays << no << S
                                          << u"OMR henüz bağlı değil\rDevam edilecek mi?"_s;
        // With trays, a back-side-only row is not asked and the sheet goes to the reject stacker
        // as EjectAndContinue.
        QTest::newRow("back-side row, trays")
            << qint64{0x42120003} << 0 << trays << none << E << QString();
        // This row is back-side-only, but its askWithRejectStacker flag is set, so it is still
        // asked with trays.
        QTest::newRow("back-side row asked with trays")
            << qint64{0x42100000} << 1 << trays << yes << E
            << u"Back Sensor not connected\rContinue?"_s;
        // No reject stacker, single-sided: back-side faults do not matter.
        QTest::newRow("back timing, single-sided")
            << qint64{0x42120003} << 0 << plain << none << P << QString();
        // The backSideOnly flag of this row is set, so a single-sided setting proceeds without
        // asking.
        QTest::newRow("front white level, single-sided")
            << qint64{0x41130000} << 1 << plain << none << P << QString();
        // Front timing is not back-side-only, so the question still comes in single-sided mode.
        QTest::newRow("front timing, single-sided") << qint64{0x41120003} << 1 << plain << yes << E
                                                    << u"Front: Timing mark error\rContinue?"_s;
        QTest::newRow("back timing, double-sided") << qint64{0x42120003} << 1 << doubleSided << yes
                                                   << E << u"Back: Timing mark error\rContinue?"_s;
        QTest::newRow("back timing, double-sided, No")
            << qint64{0x42120003} << 0 << doubleSided << no << S
            << u"Arka Yüz Okuma Çizgisi Hatası\rDevam edilecek mi?"_s;
        // Codes without a row.
        QTest::newRow("8, Turkish")
            << qint64{0x8} << 0 << plain << yes << E << u"8 nolu hata\rDevam edilecek mi?"_s;
        // A code with no row gets a generated text: "<hex> error" in English, "<hex> nolu hata" in
        // Turkish.
        QTest::newRow("8, English")
            << qint64{0x8} << 1 << plain << no << S << u"8 error\rContinue?"_s;
        // Codes without a row are asked even with trays; the reject-stacker skip applies only to
        // table rows.
        QTest::newRow("no row, trays")
            << qint64{0x1F060007} << 1 << trays << yes << E << u"1F060007 error\rContinue?"_s;
        // This code is outside int range, which is why the code column is qint64; its text uses
        // the upper-case hex form.
        QTest::newRow("no row, double-sided") << qint64{0xABCDEF01} << 0 << doubleSided << yes << E
                                              << u"ABCDEF01 nolu hata\rDevam edilecek mi?"_s;
        // 0x45140004 shares its Turkish text with a neighbour; the English question shows its own
        // text.
        QTest::newRow("shared English text")
            << qint64{0x45140004} << 1 << plain << yes << E << u"SS: paper jam\rContinue?"_s;
        // The scanned-page reader's own statuses are asked even with a reject stacker, and the
        // sheet is ejected to it.
        QTest::newRow("page not registered, trays")
            << qint64{0x41150000} << 1 << trays << yes << E
            << u"Front: the page could not be registered\rContinue?"_s;
        // Scanned-page statuses answered No stop, as reader statuses do.
        QTest::newRow("back page not registered, trays, No")
            << qint64{0x42150000} << 0 << trays << no << S
            << u"Arka Yüz: Sayfa hizalanamadı\rDevam edilecek mi?"_s;
        QTest::newRow("page of another form, single-sided")
            << qint64{0x41150001} << 0 << plain << yes << E
            << u"Ön Yüz: Sayfa bu formun ön yüzü değil\rDevam edilecek mi?"_s;
        QTest::newRow("back page of another sheet, double-sided")
            << qint64{0x42150001} << 1 << doubleSided << yes << E
            << u"Back: the page is not the back of this form\rContinue?"_s;
    }

    // A fresh device per row, with a lambda counting how often the run's files are closed.
    void decides() {
        QFETCH(qint64, code);
        QFETCH(int, language);
        QFETCH(Setting, setting);
        QFETCH(QList<Answer>, answers);
        QFETCH(StatusOutcome, outcome);
        QFETCH(QString, question);

        // RecordingOmrApi logs every reader call, so an empty log at the end proves the decision
        // reached no hardware.
        RecordingOmrApi api;
        ScriptedOperator op;
        // Rows that expect no question script no answers.
        op.answers = answers;
        OmrDevice device(api, op);
        int closed = 0;
        device.SetRunFilesCloser([&] { ++closed; });
        DeviceSettings settings;
        // DeviceSettings holds the language as int16_t, hence the narrowing cast.
        settings.language = static_cast<std::int16_t>(language);
        settings.twoOutputTrays = setting.twoTrays;
        settings.doubleSidedSheet = setting.doubleSided;
        settings.stopOnError = setting.stopOnError;
        device.SetSettings(settings);

        QCOMPARE(device.HandleDeviceStatus(static_cast<std::uint32_t>(code)), outcome);
        if (question.isEmpty()) {
            QVERIFY(op.asked.isEmpty());
        } else {
            QCOMPARE(op.asked.size(), 1);
            QCOMPARE(op.asked[0].kind, u"yesno"_s);
            // replace swaps the literal \r in the expected text for kCr, which is the same
            // character, so this only normalises the data.
            QCOMPARE(op.asked[0].text, question.replace(u'\r', kCr));
            // Every status question carries the same Turkish title, whatever the language setting.
            QCOMPARE(op.asked[0].title, u"Okuma Programı"_s);
        }
        // The scripted operator must report no unexpected interaction.
        QCOMPARE(op.unexpected, 0);
        // The run's files are closed on Stop, and only then; the reader is not touched.
        QCOMPARE(closed, outcome == StatusOutcome::Stop ? 1 : 0);
        // No reader calls at all, whatever the outcome.
        QVERIFY(api.calls().isEmpty());
    }

    // A jammed sheet is a warning the operator has to act on; the other questions stay plain.
    void jamQuestionsCarryTheWarningIcon_data() {
        // The icon column is the MessageIcon the question must carry.
        QTest::addColumn<qint64>("code");
        QTest::addColumn<MessageIcon>("icon");
        QTest::newRow("feed sensor jam") << qint64{0x30080001} << MessageIcon::Exclamation;
        QTest::newRow("reject tray jam") << qint64{0x35090003} << MessageIcon::Exclamation;
        QTest::newRow("sheet left in the output tray")
            << qint64{0x45140004} << MessageIcon::Exclamation;
        // The empty-tray and lift questions carry no icon.
        QTest::newRow("empty feed tray") << qint64{0x40110000} << MessageIcon::None;
        QTest::newRow("lift fault") << qint64{0x10002} << MessageIcon::None;
    }

    // Default DeviceSettings are applied, and each listed code must raise exactly one question,
    // answered Yes.
    void jamQuestionsCarryTheWarningIcon() {
        QFETCH(qint64, code);
        QFETCH(MessageIcon, icon);
        RecordingOmrApi api;
        ScriptedOperator op;
        op.answers = {Answer::Yes};
        OmrDevice device(api, op);
        device.SetSettings(DeviceSettings{});
        device.HandleDeviceStatus(static_cast<std::uint32_t>(code));
        QCOMPARE(op.asked.size(), 1);
        QCOMPARE(op.asked[0].icon, icon);
        // Ties the icon to the wording: a non-plain icon comes only with a text containing
        // "Sıkıştı" or "kaldı". This holds only because the default settings give Turkish texts.
        QVERIFY(op.asked[0].text.contains(u"Sıkıştı"_s) || op.asked[0].text.contains(u"kaldı"_s) ||
                icon == MessageIcon::None);
    }

    // A Yes to code 1 does more than eject: the device closes, reopens over USB and resets the
    // reader before returning.
    void unknownErrorAnsweredYesReopensTheReader() {
        RecordingOmrApi api;
        // The machine name and default return values let the reopen's checks succeed, and the
        // device-info value leaves HasBackUnit true afterwards.
        api.machineName = "SR-3500";
        api.SetDefault(u"OMR_SetNumberOfColumnsToRead"_s, 1);
        api.SetDefault(u"OMR_GetDeviceInfo"_s, 0x10000);
        ScriptedOperator op;
        op.answers = {Answer::Yes};
        OmrDevice device(api, op);
        int closed = 0;
        device.SetRunFilesCloser([&] { ++closed; });
        DeviceSettings settings;
        settings.language = 1;
        device.SetSettings(settings);

        QCOMPARE(device.HandleDeviceStatus(1), StatusOutcome::EjectAndContinue);
        QCOMPARE(op.asked.size(), 1);
        QCOMPARE(op.asked[0].text, u"Unknown Error"_s + kCr + u"Continue?"_s);
        // Only the first three calls are fixed in order; the later device-info query is checked
        // only for its presence.
        QCOMPARE(CallTexts(api).mid(0, 3),
                 (QStringList{u"OMR_CloseDevice()"_s, u"OMR_OpenDeviceUSB()"_s, u"OMR_Reset()"_s}));
        QVERIFY(CallTexts(api).contains(u"OMR_GetDeviceInfo()"_s));
        QVERIFY(device.HasBackUnit());
        // A successful reopen leaves the run's files open.
        QCOMPARE(closed, 0);
    }

    // Any code other than 1 answered Yes leaves the reader alone, even when no settings were
    // applied.
    void otherFaultsAnsweredYesLeaveTheReader() {
        RecordingOmrApi api;
        ScriptedOperator op;
        op.answers = {Answer::Yes};
        OmrDevice device(api, op);
        QCOMPARE(device.HandleDeviceStatus(5), StatusOutcome::EjectAndContinue);
        QVERIFY(api.calls().isEmpty());
    }

    // A No to code 1 stops without any close or reopen call.
    void unknownErrorAnsweredNoDoesNotReopen() {
        RecordingOmrApi api;
        ScriptedOperator op;
        op.answers = {Answer::No};
        OmrDevice device(api, op);
        QCOMPARE(device.HandleDeviceStatus(1), StatusOutcome::Stop);
        QVERIFY(api.calls().isEmpty());
    }

    void reopeningThatStopsStopsTheRun() {
        // Yes to the unknown error, then No to a refused column count while reopening: the
        // run's files are closed by then, so the run must not go on.
        RecordingOmrApi api;
        // The column-count call is scripted to return 2, which the reopen treats as refused and
        // turns into the second question.
        api.Script(u"OMR_SetNumberOfColumnsToRead"_s, {2});
        ScriptedOperator op;
        op.answers = {Answer::Yes, Answer::No};
        OmrDevice device(api, op);
        int closed = 0;
        device.SetRunFilesCloser([&] { ++closed; });
        QCOMPARE(device.HandleDeviceStatus(1), StatusOutcome::Stop);
        QCOMPARE(op.asked.size(), 2);
        // The count is checked as at least one, not an exact number.
        QVERIFY(closed >= 1);
        // A refusal at the column count ends the run but does not request program end, unlike a
        // refusal at the check list.
        QVERIFY(!device.ProgramEndRequested());
    }

    // Opening over USB returns 2, which raises a check-list question during the reopen; a No there
    // gives Stop and requests program end.
    void reopeningDeclinedAtTheCheckListEndsTheProgram() {
        RecordingOmrApi api;
        api.SetDefault(u"OMR_OpenDeviceUSB"_s, 2);
        ScriptedOperator op;
        op.answers = {Answer::Yes, Answer::No};
        OmrDevice device(api, op);
        int closed = 0;
        device.SetRunFilesCloser([&] { ++closed; });
        QCOMPARE(device.HandleDeviceStatus(1), StatusOutcome::Stop);
        QVERIFY(device.ProgramEndRequested());
        // Here the run's files are closed exactly once.
        QCOMPARE(closed, 1);
    }

    // Without SetRunFilesCloser the Stop path must still complete and return Stop.
    void stopWithoutFilesToClose() {
        RecordingOmrApi api;
        ScriptedOperator op;
        op.answers = {Answer::No};
        OmrDevice device(api, op);
        QCOMPARE(device.HandleDeviceStatus(0x30080000), StatusOutcome::Stop);
    }
};

// The tests need no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(DeviceStatusTest)
#include "test_device_status.moc"
