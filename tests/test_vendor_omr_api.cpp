/*
 * Checks VendorOmrApi, which binds the reader's 28 operations from a shared library. It covers
 * three cases: a library that cannot be loaded, a full library that exports every operation and
 * logs each call, and a partial library that exports only some of them. For the full library, each
 * operation is called once and the test compares both the log line and what came back through
 * return values and out-parameters. OmrDevice is then driven over a missing and a partial library,
 * with a ScriptedOperator answering its questions. The libraries' paths come from build-time
 * macros, and their extra Fake* exports let the tests read and clear the libraries' state.
 */
#include "device/omr_device.h"
#include "device/vendor_omr_api.h"
#include "layout/mark_matrix.h"
#include "support/scripted_operator.h"

#include <QLibrary>
#include <QSet>
#include <QTest>

#include <array>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using varmok::test::ScriptedOperator;

namespace {

// Paths of the partial and full test libraries, set at build time.
const QString kPartial = QStringLiteral(VARMOK_PARTIAL_OMR_LIBRARY);
const QString kFull = QStringLiteral(VARMOK_FULL_OMR_LIBRARY);
// The value the loader returns for an operation it could not bind.
constexpr std::int32_t kFailed = VendorOmrApi::kNotAvailable;

// The calls the full stand-in library logged since it was last told to forget.
QString LibraryCalls() {
    // Loading the same file again in one process shares the copy VendorOmrApi already loaded, so
    // the log read here is the one its calls wrote.
    QLibrary library(kFull);
    using CallsFn = int (*)(char*, int);
    const auto calls = reinterpret_cast<CallsFn>(library.resolve("FakeCalls"));
    if (!calls) return u"FakeCalls not found"_s;
    // The returned size is clamped to the 8192-byte buffer, so a length reported beyond it cannot
    // make the copy read past the array.
    QByteArray text(8192, '\0');
    const int size = calls(text.data(), static_cast<int>(text.size()));
    return QString::fromLatin1(text.left(std::min<qsizetype>(size, text.size())));
}

void ForgetLibraryCalls() {
    QLibrary library(kFull);
    using ForgetFn = void (*)();
    // If FakeForget cannot be resolved nothing is cleared, and the later log comparison then also
    // shows older calls.
    if (const auto forget = reinterpret_cast<ForgetFn>(library.resolve("FakeForget"))) forget();
}

// Makes one call through the loader and checks what came back to the caller.
using VendorCall = void (*)(VendorOmrApi&);

// Copies size raw bytes, zeros included, for byte-exact comparisons.
QByteArray Bytes(const std::uint8_t* data, qsizetype size) {
    return QByteArray(reinterpret_cast<const char*>(data), size);
}

}  // namespace

// Lets a function pointer be stored in a test data column; each row's captureless lambda converts
// to one.
Q_DECLARE_METATYPE(VendorCall)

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
        // An object whose library could not be loaded must stay usable: every call below returns a
        // failure instead of reaching a function that was never bound.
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
        // The output buffer is left untouched when the call fails.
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
        // Status is only required to be non-zero here.
        QVERIFY(api.OMR_GetStatus() != 0);
        MarkMatrix marks;
        MarkReadInfo info;
        info.lines = 60;
        QCOMPARE(api.OMR_GetMarks(0, info, marks.data()), kFailed);
        // info keeps the line count it carried in.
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

    void everyOperationReachesALibraryThatHasThemAll() {
        VendorOmrApi api(kFull);
        QVERIFY2(api.isLoaded(), qPrintable(api.errorString()));
        // Every operation binds, which the per-operation rows below rely on.
        QVERIFY(api.missingOperations().isEmpty());
    }

    // One row per operation: what the library logged (its arguments as it saw them, buffers
    // in hexadecimal) and what the caller got back.
    void everyOperationThroughTheLibrary_data() {
        QTest::addColumn<VendorCall>("call");
        QTest::addColumn<QString>("logged");
        QSet<QString> operations;
        // Records each row's name in a set, so the count at the end shows that no operation was
        // left out or entered twice under one name.
        auto row = [&](const char* name, VendorCall call, const QString& logged) {
            operations.insert(QString::fromLatin1(name));
            QTest::newRow(name) << call << logged;
        };
        // Most operations in the full library return their own code between 101 and 128, so a call
        // bound to the wrong symbol returns a different number.
        row(
            "OMR_CloseDevice", [](VendorOmrApi& api) { QCOMPARE(api.OMR_CloseDevice(), 101); },
            u"OMR_CloseDevice"_s);
        row(
            "OMR_Reset", [](VendorOmrApi& api) { QCOMPARE(api.OMR_Reset(), 102); }, u"OMR_Reset"_s);
        row(
            "OMR_CancelError", [](VendorOmrApi& api) { QCOMPARE(api.OMR_CancelError(), 103); },
            u"OMR_CancelError"_s);
        row(
            "OMR_OpenDeviceUSB", [](VendorOmrApi& api) { QCOMPARE(api.OMR_OpenDeviceUSB(), 104); },
            u"OMR_OpenDeviceUSB"_s);
        row(
            "OMR_SetReadingMethod",
            [](VendorOmrApi& api) { QCOMPARE(api.OMR_SetReadingMethod(3, 0), 105); },
            u"OMR_SetReadingMethod 3 0"_s);
        row(
            "OMR_SetNumberOfColumnsToRead",
            [](VendorOmrApi& api) { QCOMPARE(api.OMR_SetNumberOfColumnsToRead(48), 106); },
            u"OMR_SetNumberOfColumnsToRead 48"_s);
        row(
            "OMR_GetMachineName",
            [](VendorOmrApi& api) {
                // One guard byte past the 65 the library may fill.
                std::array<std::uint8_t, OmrApi::kMachineNameSize + 1> name;
                // The fill marks every byte the library leaves alone.
                name.fill(0xEE);
                QCOMPARE(api.OMR_GetMachineName(name.data()), 107);
                // 16 bytes of text and zeros plus 49 bytes of 'z' make the 65 bytes the library
                // writes, and the guard byte after them must still hold 0xEE.
                QCOMPARE(Bytes(name.data(), 16), QByteArray("SR-3500 TEST\0\0\0\0", 16));
                QCOMPARE(Bytes(name.data() + 16, 49), QByteArray(49, 'z'));
                QCOMPARE(name[65], 0xEE);
            },
            u"OMR_GetMachineName"_s);
        row(
            "OMR_GetDeviceInfo",
            [](VendorOmrApi& api) { QCOMPARE(api.OMR_GetDeviceInfo(), 0x1010000u); },
            u"OMR_GetDeviceInfo"_s);
        row(
            "OMR_SetBackSensorUnit",
            [](VendorOmrApi& api) {
                std::int32_t on = 1;
                QCOMPARE(api.OMR_SetBackSensorUnit(on), 109);
                // The parameter is passed in and out: the library saw 1 and wrote 70001 back.
                QCOMPARE(on, 70001);
            },
            u"OMR_SetBackSensorUnit 1"_s);
        row(
            "_OMR_SendData",
            [](VendorOmrApi& api) {
                std::array<std::uint8_t, 8> bytes{'B', 'R', '1', ',', '1', 0xDE, 0xFE, 0};
                std::int32_t length = 7;
                QCOMPARE(api._OMR_SendData(bytes.data(), length), 110);
                // length comes back as 3 while the buffer is unchanged, and the log holds all
                // seven bytes in hexadecimal, including those above 0x7F.
                QCOMPARE(length, 3);
                QCOMPARE(Bytes(bytes.data(), 7), QByteArray("BR1,1\xDE\xFE"));
            },
            u"_OMR_SendData 7 4252312c31defe"_s);
        row(
            "_OMR_ReceiveData",
            [](VendorOmrApi& api) {
                std::array<std::uint8_t, 16> bytes{};
                // count goes in as the buffer's capacity and comes back as the number of bytes
                // received.
                std::int32_t count = 16;
                QCOMPARE(api._OMR_ReceiveData(bytes.data(), count), 111);
                QCOMPARE(count, 3);
                // The fourth byte checks that a zero follows the three bytes received.
                QCOMPARE(Bytes(bytes.data(), 4), QByteArray("OK\r\0", 4));
            },
            u"_OMR_ReceiveData 16"_s);
        // A negative position must reach the library unchanged.
        row(
            "OMR_SetPrintPosition",
            [](VendorOmrApi& api) { QCOMPARE(api.OMR_SetPrintPosition(-300), 112); },
            u"OMR_SetPrintPosition -300"_s);
        row(
            "OMR_SetPrintAngle", [](VendorOmrApi& api) { QCOMPARE(api.OMR_SetPrintAngle(1), 113); },
            u"OMR_SetPrintAngle 1"_s);
        row(
            "OMR_SetPrintFontSize",
            [](VendorOmrApi& api) { QCOMPARE(api.OMR_SetPrintFontSize(32), 114); },
            u"OMR_SetPrintFontSize 32"_s);
        row(
            "OMR_SetPrintFontPitch",
            [](VendorOmrApi& api) { QCOMPARE(api.OMR_SetPrintFontPitch(8), 115); },
            u"OMR_SetPrintFontPitch 8"_s);
        row(
            "OMR_SetPrinterMode",
            [](VendorOmrApi& api) { QCOMPARE(api.OMR_SetPrinterMode(2), 116); },
            u"OMR_SetPrinterMode 2"_s);
        row(
            "OMR_SetPrintString",
            [](VendorOmrApi& api) {
                // "OKUNDU Ş" in code page 1254, cut from a longer buffer: the library sees
                // exactly the text's bytes, ended by a zero.
                const QByteArray longer("OKUNDU \xDE-and-more");
                QCOMPARE(api.OMR_SetPrintString(3, longer.left(8)), 117);
            },
            u"OMR_SetPrintString 3 4f4b554e445520de"_s);
        row(
            "OMR_SetPrintOrder",
            [](VendorOmrApi& api) { QCOMPARE(api.OMR_SetPrintOrder(1, 2, 3), 118); },
            u"OMR_SetPrintOrder 1 2 3"_s);
        row(
            "OMR_FeedSheet", [](VendorOmrApi& api) { QCOMPARE(api.OMR_FeedSheet(), 119); },
            u"OMR_FeedSheet"_s);
        row(
            "OMR_GetStatus", [](VendorOmrApi& api) { QCOMPARE(api.OMR_GetStatus(), 0x30080001u); },
            u"OMR_GetStatus"_s);
        row(
            "OMR_GetMarks",
            [](VendorOmrApi& api) {
                MarkMatrix marks;
                MarkReadInfo info;
                info.word = 0;
                info.lines = 60;
                QCOMPARE(api.OMR_GetMarks(1, info, marks.data()), 121);
                // The library writes all three counts back into info.
                QCOMPARE(info.word, 5);
                QCOMPARE(info.lines, 58);
                QCOMPARE(info.channels, 47);
                // Each of the kSize bytes must follow the i % 251 pattern the library writes, so a
                // partial copy shows up at the first byte that differs.
                for (std::size_t i = 0; i < MarkMatrix::kSize; ++i)
                    QCOMPARE(marks.data()[i], static_cast<std::uint8_t>(i % 251));
            },
            u"OMR_GetMarks 1 0 60 48"_s);
        row(
            "OMR_EjectSheet", [](VendorOmrApi& api) { QCOMPARE(api.OMR_EjectSheet(2), 122); },
            u"OMR_EjectSheet 2"_s);
        row(
            "OMR_MoveHopper", [](VendorOmrApi& api) { QCOMPARE(api.OMR_MoveHopper(0), 123); },
            u"OMR_MoveHopper 0"_s);
        row(
            "OMR_SetBarcodeReaderUnit",
            [](VendorOmrApi& api) {
                std::int16_t on = 1;
                QCOMPARE(api.OMR_SetBarcodeReaderUnit(on), 124);
                // The int16 in-out parameter comes back as -2.
                QCOMPARE(on, std::int16_t{-2});
            },
            u"OMR_SetBarcodeReaderUnit 1"_s);
        row(
            "OMR_SetBarCodeArea",
            [](VendorOmrApi& api) {
                BarcodeArea area{};
                area[10] = 7;
                QCOMPARE(api.OMR_SetBarCodeArea(area), 125);
                // The library saw ten zeros and then 7 in the last of the 11 entries, and it wrote
                // 1000 to 1010 back.
                for (int i = 0; i < 11; ++i) QCOMPARE(area[static_cast<std::size_t>(i)], 1000 + i);
            },
            u"OMR_SetBarCodeArea 0 0 0 0 0 0 0 0 0 0 7"_s);
        row(
            "OMR_SetBarCodeReadType",
            [](VendorOmrApi& api) { QCOMPARE(api.OMR_SetBarCodeReadType(25), 126); },
            u"OMR_SetBarCodeReadType 25"_s);
        row(
            "OMR_GetBarcodeInfo",
            [](VendorOmrApi& api) {
                std::int16_t first = 1, second = 1;
                QCOMPARE(api.OMR_GetBarcodeInfo(first, second), 127);
                // Both int16 parameters are in-out: sent as 1 and 1, returned as 31 and 32.
                QCOMPARE(first, std::int16_t{31});
                QCOMPARE(second, std::int16_t{32});
            },
            u"OMR_GetBarcodeInfo 1 1"_s);
        row(
            "OMR_GetBarcodeData",
            [](VendorOmrApi& api) {
                char types[2] = {'e', 0};
                std::int16_t lengths[2] = {10, 0};
                std::array<std::uint8_t, OmrApi::kBarcodeBufferSize> code{};
                QCOMPARE(api.OMR_GetBarcodeData(1, types, lengths, code.data()), 128);
                // The log shows the type 'e' as its character code 101. The length stays 10, and
                // the ten digits arrive followed by a zero.
                QCOMPARE(lengths[0], std::int16_t{10});
                QCOMPARE(Bytes(code.data(), 11), QByteArray("4011000012\0", 11));
            },
            u"OMR_GetBarcodeData 1 101 0 10 0"_s);
        // A row for each of the reader's operations.
        QCOMPARE(operations.size(), 28);
    }

    void everyOperationThroughTheLibrary() {
        QFETCH(VendorCall, call);
        QFETCH(QString, logged);
        VendorOmrApi api(kFull);
        QVERIFY2(api.isLoaded(), qPrintable(api.errorString()));
        // Clears what earlier calls logged, so that the log holds this row's call alone.
        ForgetLibraryCalls();
        call(api);
        // A failed check inside the lambda returns only from the lambda, so stopping here keeps
        // that first failure as the one reported.
        if (QTest::currentTestFailed()) return;
        // Exactly one log line, ended by a newline, must have been written.
        QCOMPARE(LibraryCalls(), logged + u"\n"_s);
    }

    void defaultNameIsTheReaderLibrary() {
        VendorOmrApi api;
        // Only a machine without a reader library can show the default library name in the error.
        if (api.isLoaded()) QSKIP("a reader library is installed on this machine");
        QVERIFY(api.errorString().contains(u"OMRAPI"_s));
    }

    void missingLibraryReachesTheOperatorNotACrash() {
        VendorOmrApi api(u"varmok-no-such-reader-library"_s);
        ScriptedOperator op;
        // Yes to the first question and No to the second, which ends the attempt.
        op.answers = {Answer::Yes, Answer::No};
        OmrDevice device(api, op);
        int closed = 0;
        device.SetRunFilesCloser([&] { ++closed; });
        // Without a library, the device must come back NotReady after asking its questions.
        QCOMPARE(device.ConnectAndConfigure(), ConnectResult::NotReady);
        QCOMPARE(op.asked.size(), 2);
        QVERIFY(op.asked[0].text.startsWith(u"Lütfen Optik Okuyucunun"_s));
        // QChar(13), a carriage return, separates the two lines of the message.
        QCOMPARE(op.asked[1].text, u"DLL hatası"_s + QChar(13) + u"Devam edilecek mi?"_s);
        // The closer given to SetRunFilesCloser is called exactly once during the failed attempt.
        QCOMPARE(closed, 1);
    }

    void missingLibraryWithTheCheckListAnsweredEachTime() {
        // Yes to every question: the refused column count keeps asking, and the operator is
        // the one who ends it.
        VendorOmrApi api(u"varmok-no-such-reader-library"_s);
        ScriptedOperator op;
        // Three Yes answers keep it asking, and the fourth, No, stops it.
        op.answers = {Answer::Yes, Answer::Yes, Answer::Yes, Answer::No};
        OmrDevice device(api, op);
        QCOMPARE(device.ConnectAndConfigure(), ConnectResult::NotReady);
        QCOMPARE(op.asked.size(), 4);
        // No question went past the four scripted answers.
        QCOMPARE(op.unexpected, 0);
    }

    void libraryWithoutSomeOperations() {
        VendorOmrApi api(kPartial);
        QVERIFY2(api.isLoaded(), qPrintable(api.errorString()));
        QVERIFY(api.errorString().isEmpty());
        const QStringList missing = api.missingOperations();
        // 28 operations minus the 6 the partial library exports leaves 22 missing.
        QCOMPARE(missing.size(), 28 - 6);
        QVERIFY(missing.contains(u"OMR_CloseDevice"_s));
        QVERIFY(missing.contains(u"_OMR_ReceiveData"_s));
        QVERIFY(!missing.contains(u"OMR_GetMarks"_s));

        // The operations it has are called with their arguments; the others fail.
        QCOMPARE(api.OMR_Reset(), kFailed);
        MarkMatrix marks;
        MarkReadInfo info;
        info.lines = 60;
        // Reset, not exported, has just failed with kFailed, while GetMarks is exported and
        // returns 0.
        QCOMPARE(api.OMR_GetMarks(1, info, marks.data()), 0);
        // lines and channels come back as the partial library writes them, 57 and 48.
        QCOMPARE(info.lines, 57);
        QCOMPARE(info.channels, 48);
        QCOMPARE(marks.at(1, 1), 12);

        ScriptedOperator op;
        OmrDevice device(api, op);
        // Configuration still succeeds with 22 operations missing and asks the operator nothing.
        QCOMPARE(device.ConnectAndConfigure(), ConnectResult::Ready);
        QCOMPARE(device.MachineName(), u"FAKE-OMR"_s);
        QVERIFY(device.HasBackUnit());
        QVERIFY(op.asked.isEmpty());

        QLibrary probe(kPartial);
        // The probe shares the loaded copy, so the Fake* exports report what OmrDevice just sent.
        QVERIFY(probe.load());
        using IntFn = std::int32_t (*)();
        using SentFn = std::int32_t (*)(std::uint8_t*);
        using SideFn = std::int16_t (*)();
        const auto columns = reinterpret_cast<IntFn>(probe.resolve("FakeLastColumns"));
        const auto sent = reinterpret_cast<SentFn>(probe.resolve("FakeLastSent"));
        const auto side = reinterpret_cast<SideFn>(probe.resolve("FakeLastSide"));
        QVERIFY(columns && sent && side);
        // Configuration set 48 columns, sent the five bytes "BR1,0" and chose side 1, as the
        // partial library recorded.
        QCOMPARE(columns(), 48);
        std::array<std::uint8_t, 16> bytes{};
        QCOMPARE(sent(bytes.data()), 5);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes.data()), 5), QByteArray("BR1,0"));
        QCOMPARE(side(), 1);
    }
};

QTEST_GUILESS_MAIN(VendorOmrApiTest)
#include "test_vendor_omr_api.moc"
