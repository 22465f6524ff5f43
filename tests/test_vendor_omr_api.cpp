#include "device/omr_device.h"
#include "device/vendor_omr_api.h"
#include "layout/mark_matrix.h"
#include "support/scripted_operator.h"

#include <QLibrary>
#include <QTest>

#include <array>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using varmok::test::ScriptedOperator;

namespace {

const QString kPartial = QStringLiteral(VARMOK_PARTIAL_OMR_LIBRARY);
constexpr std::int32_t kFailed = VendorOmrApi::kNotAvailable;

}  // namespace

class VendorOmrApiTest : public QObject {
    Q_OBJECT

  private slots:
    void missingLibraryFailsEveryCall_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("by name") << u"varmok-no-such-reader-library"_s;
        QTest::newRow("by path") << u"/nonexistent/libOMRAPI.so"_s;
    }

    void missingLibraryFailsEveryCall() {
        QFETCH(QString, name);
        VendorOmrApi api(name);
        QVERIFY(!api.isLoaded());
        QVERIFY(api.errorString().contains(name));

        QCOMPARE(api.OMR_CloseDevice(), kFailed);
        QCOMPARE(api.OMR_Reset(), kFailed);
        QCOMPARE(api.OMR_CancelError(), kFailed);
        QCOMPARE(api.OMR_OpenDeviceUSB(), kFailed);
        QCOMPARE(api.OMR_SetReadingMethod(3, 0), kFailed);
        QCOMPARE(api.OMR_SetNumberOfColumnsToRead(48), kFailed);
        std::array<std::uint8_t, OmrApi::kMachineNameSize> nameBuffer{};
        QCOMPARE(api.OMR_GetMachineName(nameBuffer.data()), kFailed);
        QCOMPARE(nameBuffer[0], 0);
        // No capabilities delivered reads as a connection fault, never as a working reader.
        QCOMPARE(api.OMR_GetDeviceInfo(), VendorOmrApi::kNoCapabilities);
        std::int32_t on = 1;
        QCOMPARE(api.OMR_SetBackSensorUnit(on), kFailed);
        std::array<std::uint8_t, 8> bytes{'B', 'R', '1', ',', '1'};
        std::int32_t length = 5;
        QCOMPARE(api._OMR_SendData(bytes.data(), length), kFailed);
        QCOMPARE(api._OMR_ReceiveData(bytes.data(), length), kFailed);
        QCOMPARE(api.OMR_SetPrintPosition(25), kFailed);
        QCOMPARE(api.OMR_SetPrintAngle(1), kFailed);
        QCOMPARE(api.OMR_SetPrintFontSize(32), kFailed);
        QCOMPARE(api.OMR_SetPrintFontPitch(8), kFailed);
        QCOMPARE(api.OMR_SetPrinterMode(2), kFailed);
        QCOMPARE(api.OMR_SetPrintString(1, "SIRA"), kFailed);
        QCOMPARE(api.OMR_SetPrintOrder(1, 2, 3), kFailed);
        QCOMPARE(api.OMR_FeedSheet(), kFailed);
        QVERIFY(api.OMR_GetStatus() != 0);
        MarkMatrix marks;
        MarkReadInfo info;
        info.lines = 60;
        QCOMPARE(api.OMR_GetMarks(0, info, marks.data()), kFailed);
        QCOMPARE(info.lines, 60);
        QCOMPARE(api.OMR_EjectSheet(1), kFailed);
        QCOMPARE(api.OMR_MoveHopper(0), kFailed);
        std::int16_t unit = 1;
        QCOMPARE(api.OMR_SetBarcodeReaderUnit(unit), kFailed);
        BarcodeArea area{};
        QCOMPARE(api.OMR_SetBarCodeArea(area), kFailed);
        QCOMPARE(api.OMR_SetBarCodeReadType(25), kFailed);
        std::int16_t a = 1, b = 1;
        QCOMPARE(api.OMR_GetBarcodeInfo(a, b), kFailed);
        char types[2] = {'e', 0};
        std::int16_t lengths[2] = {5, 0};
        std::array<std::uint8_t, OmrApi::kBarcodeBufferSize> code{};
        QCOMPARE(api.OMR_GetBarcodeData(1, types, lengths, code.data()), kFailed);
    }

    void defaultNameIsTheReaderLibrary() {
        VendorOmrApi api;
        if (api.isLoaded()) QSKIP("a reader library is installed on this machine");
        QVERIFY(api.errorString().contains(u"OMRAPI"_s));
    }

    void missingLibraryReachesTheOperatorNotACrash() {
        VendorOmrApi api(u"varmok-no-such-reader-library"_s);
        ScriptedOperator op;
        op.answers = {Answer::Yes, Answer::No};
        OmrDevice device(api, op);
        int closed = 0;
        device.SetRunFilesCloser([&] { ++closed; });
        QCOMPARE(device.ConnectAndConfigure(), ConnectResult::NotReady);
        QCOMPARE(op.asked.size(), 2);
        QVERIFY(op.asked[0].text.startsWith(u"Lütfen Optik Okuyucunun"_s));
        QCOMPARE(op.asked[1].text, u"DLL hatası"_s + QChar(13) + u"Devam edilecek mi?"_s);
        QCOMPARE(closed, 1);
    }

    void missingLibraryWithTheCheckListAnsweredEachTime() {
        // Yes to every question: the refused column count keeps asking, and the operator is
        // the one who ends it.
        VendorOmrApi api(u"varmok-no-such-reader-library"_s);
        ScriptedOperator op;
        op.answers = {Answer::Yes, Answer::Yes, Answer::Yes, Answer::No};
        OmrDevice device(api, op);
        QCOMPARE(device.ConnectAndConfigure(), ConnectResult::NotReady);
        QCOMPARE(op.asked.size(), 4);
        QCOMPARE(op.unexpected, 0);
    }

    void libraryWithoutSomeOperations() {
        VendorOmrApi api(kPartial);
        QVERIFY2(api.isLoaded(), qPrintable(api.errorString()));
        QVERIFY(api.errorString().isEmpty());
        const QStringList missing = api.missingOperations();
        QCOMPARE(missing.size(), 28 - 6);
        QVERIFY(missing.contains(u"OMR_CloseDevice"_s));
        QVERIFY(missing.contains(u"_OMR_ReceiveData"_s));
        QVERIFY(!missing.contains(u"OMR_GetMarks"_s));

        // The operations it has are called with their arguments; the others fail.
        QCOMPARE(api.OMR_Reset(), kFailed);
        MarkMatrix marks;
        MarkReadInfo info;
        info.lines = 60;
        QCOMPARE(api.OMR_GetMarks(1, info, marks.data()), 0);
        QCOMPARE(info.lines, 57);
        QCOMPARE(info.channels, 48);
        QCOMPARE(marks.at(1, 1), 12);

        ScriptedOperator op;
        OmrDevice device(api, op);
        QCOMPARE(device.ConnectAndConfigure(), ConnectResult::Ready);
        QCOMPARE(device.MachineName(), u"FAKE-OMR"_s);
        QVERIFY(device.HasBackUnit());
        QVERIFY(op.asked.isEmpty());

        QLibrary probe(kPartial);
        QVERIFY(probe.load());
        using IntFn = std::int32_t (*)();
        using SentFn = std::int32_t (*)(std::uint8_t*);
        using SideFn = std::int16_t (*)();
        const auto columns = reinterpret_cast<IntFn>(probe.resolve("FakeLastColumns"));
        const auto sent = reinterpret_cast<SentFn>(probe.resolve("FakeLastSent"));
        const auto side = reinterpret_cast<SideFn>(probe.resolve("FakeLastSide"));
        QVERIFY(columns && sent && side);
        QCOMPARE(columns(), 48);
        std::array<std::uint8_t, 16> bytes{};
        QCOMPARE(sent(bytes.data()), 5);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes.data()), 5), QByteArray("BR1,0"));
        QCOMPARE(side(), 1);
    }
};

QTEST_GUILESS_MAIN(VendorOmrApiTest)
#include "test_vendor_omr_api.moc"
