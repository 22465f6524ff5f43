/*
 * Tests a recording implementation of the OMR calls. For each call name it hands out scripted
 * results in order, then falls back to a per-name default. It logs every call with its arguments
 * and copies values set on the object into the caller's buffers. When built around another
 * recorder, it passes each call through to that one and also reports it to an onCall callback.
 */
#include "device/recording_omr_api.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

class RecordingOmrApiTest : public QObject {
    Q_OBJECT

  private slots:
    void playsBackScriptsThenDefaults() {
        RecordingOmrApi api;
        // The two scripted results are used up by the first two calls, so the third call shows the
        // default of 1 answering again after the script ran out.
        api.Script(u"OMR_SetNumberOfColumnsToRead"_s, {0x40120000, 1});
        api.SetDefault(u"OMR_SetNumberOfColumnsToRead"_s, 1);
        QCOMPARE(api.OMR_SetNumberOfColumnsToRead(48), 0x40120000);
        QCOMPARE(api.OMR_SetNumberOfColumnsToRead(48), 1);
        QCOMPARE(api.OMR_SetNumberOfColumnsToRead(48), 1);
        // OMR_Reset has neither script nor default and answers 0, yet it is still logged, which
        // makes the call count 4.
        QCOMPARE(api.OMR_Reset(), 0);
        QCOMPARE(api.calls().size(), 4);
        // Integer arguments are logged as qint64, so the expected list must hold qint64 to compare
        // equal.
        QCOMPARE(api.calls()[0].args, QVariantList{qint64{48}});
        QCOMPARE(api.callNames().last(), u"OMR_Reset"_s);
    }

    void fillsBuffers() {
        RecordingOmrApi api;
        api.machineName = "SR-3500";
        api.frontMarks.set(2, 3, 14);
        api.reportedLines = 58;
        api.barcode = "12345";
        std::uint8_t name[OmrApi::kMachineNameSize];
        api.OMR_GetMachineName(name);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(name)), QByteArray("SR-3500"));

        MarkMatrix marks;
        MarkReadInfo info;
        info.lines = 60;
        // info.lines goes in as 60 and comes back as reportedLines 58; the log keeps the side, the
        // incoming 60 and the returned 58.
        api.OMR_GetMarks(0, info, marks.data());
        QCOMPARE(marks.at(2, 3), 14);
        QCOMPARE(info.lines, 58);
        QCOMPARE(api.calls().last().args, (QVariantList{qint64{0}, qint64{60}, qint64{58}}));

        char types[2] = {'e', 0};
        std::int16_t lengths[2] = {8, 0};
        std::uint8_t buffer[OmrApi::kBarcodeBufferSize] = {};
        // lengths[0] starts at 8 and is overwritten with the length of "12345", 5.
        api.OMR_GetBarcodeData(1, types, lengths, buffer);
        QCOMPARE(lengths[0], 5);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buffer), 5), QByteArray("12345"));
    }

    void forwardsToAnInnerReader() {
        RecordingOmrApi inner;
        inner.SetDefault(u"OMR_GetStatus"_s, 0x40110000);
        // Results come from inner's defaults, and OMR_EjectSheet has none, so it gives 0; both
        // calls land in inner's log, while onCall on outer sees each with its result.
        RecordingOmrApi outer(&inner);
        QList<OmrCall> seen;
        outer.onCall = [&](const OmrCall& call) { seen << call; };
        QCOMPARE(outer.OMR_GetStatus(), 0x40110000u);
        QCOMPARE(outer.OMR_EjectSheet(2), 0);
        QCOMPARE(inner.callNames(), (QStringList{u"OMR_GetStatus"_s, u"OMR_EjectSheet"_s}));
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0].result, 0x40110000);
        QCOMPARE(seen[1].args, QVariantList{qint64{2}});
    }
};

QTEST_GUILESS_MAIN(RecordingOmrApiTest)
#include "test_recording_omr_api.moc"
