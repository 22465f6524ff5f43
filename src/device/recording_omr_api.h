#pragma once

#include "device/omr_api.h"
#include "layout/mark_matrix.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>

namespace varmok {

struct OmrCall {
    QString name;
    QVariantList args;  // numbers as qint64, texts and buffers as QString/QByteArray
    qint64 result = 0;
};

// Logs every call with its arguments. With an inner reader it passes each call on and logs
// the real result; without one it plays back scripted results (0 unless scripted).
class RecordingOmrApi : public OmrApi {
  public:
    explicit RecordingOmrApi(OmrApi* inner = nullptr) : inner_(inner) {}

    // Results for the next calls of `name`, in order; after them `fallback` (default 0).
    void Script(const QString& name, const QList<qint64>& results);
    void SetDefault(const QString& name, qint64 result);

    // Data the scripted reader hands out.
    QByteArray machineName;
    MarkMatrix frontMarks;
    MarkMatrix backMarks;
    int reportedLines = -1;  // -1: report the count asked for
    QByteArray barcode;
    QByteArray received;

    // Off for long runs that only pass calls to onCall.
    bool keepCalls = true;

    const QList<OmrCall>& calls() const { return calls_; }
    QStringList callNames() const;
    void ClearCalls() { calls_.clear(); }
    // Called after every logged call (for transcripts).
    std::function<void(const OmrCall&)> onCall;

    QString UnreadSheetName() override { return inner_ ? inner_->UnreadSheetName() : QString(); }
    std::shared_ptr<const PageFindings> UnreadPageFindings() override {
        return inner_ ? inner_->UnreadPageFindings() : nullptr;
    }
    std::vector<BubbleInDoubt> BubblesInDoubt() override {
        return inner_ ? inner_->BubblesInDoubt() : std::vector<BubbleInDoubt>{};
    }
    std::int32_t OMR_CloseDevice() override;
    std::int32_t OMR_Reset() override;
    std::int32_t OMR_CancelError() override;
    std::int32_t OMR_OpenDeviceUSB() override;
    std::int32_t OMR_SetReadingMethod(std::int32_t method, std::int32_t option) override;
    std::int32_t OMR_SetNumberOfColumnsToRead(std::int32_t columns) override;
    std::int32_t OMR_GetMachineName(std::uint8_t* buffer) override;
    std::uint32_t OMR_GetDeviceInfo() override;
    std::int32_t OMR_SetBackSensorUnit(std::int32_t& on) override;
    std::int32_t _OMR_SendData(std::uint8_t* buffer, std::int32_t& length) override;
    std::int32_t _OMR_ReceiveData(std::uint8_t* buffer, std::int32_t& count) override;
    std::int32_t OMR_SetPrintPosition(std::int16_t millimetres) override;
    std::int32_t OMR_SetPrintAngle(std::int32_t angle) override;
    std::int32_t OMR_SetPrintFontSize(std::int32_t size) override;
    std::int32_t OMR_SetPrintFontPitch(std::int32_t pitch) override;
    std::int32_t OMR_SetPrinterMode(std::int32_t mode) override;
    std::int32_t OMR_SetPrintString(std::int32_t line, const QByteArray& text) override;
    std::int32_t OMR_SetPrintOrder(std::int32_t first, std::int32_t second,
                                   std::int32_t third) override;
    std::int32_t OMR_FeedSheet() override;
    std::uint32_t OMR_GetStatus() override;
    std::int32_t OMR_GetMarks(std::int16_t side, MarkReadInfo& info, std::uint8_t* marks) override;
    std::int32_t OMR_EjectSheet(std::int32_t stacker) override;
    std::int32_t OMR_MoveHopper(std::int32_t position) override;
    std::int32_t OMR_SetBarcodeReaderUnit(std::int16_t& on) override;
    std::int32_t OMR_SetBarCodeArea(BarcodeArea& area) override;
    std::int32_t OMR_SetBarCodeReadType(std::int32_t type) override;
    std::int32_t OMR_GetBarcodeInfo(std::int16_t& first, std::int16_t& second) override;
    std::int32_t OMR_GetBarcodeData(std::int32_t count, char* types, std::int16_t* lengths,
                                    std::uint8_t* buffer) override;

  private:
    qint64 Scripted(const QString& name);
    qint64 Log(const QString& name, QVariantList args, qint64 result);

    OmrApi* inner_;
    QHash<QString, QList<qint64>> scripts_;
    QHash<QString, qint64> defaults_;
    QList<OmrCall> calls_;
};

}  // namespace varmok
