#pragma once

#include "device/omr_api.h"

#include <QLibrary>
#include <QString>
#include <QStringList>

#include <memory>

namespace varmok {

// The reader maker's library, loaded by name at run time and never linked. A library that is
// missing, or an operation it does not export, makes that call fail with kNotAvailable ("DLL
// Error" as a status code) instead of crashing; the capability word then reports a
// connection fault.
class VendorOmrApi : public OmrApi {
  public:
    static constexpr std::int32_t kNotAvailable = 4;
    static constexpr std::uint32_t kNoCapabilities = 0xF;

    // `library` is a name (the platform's prefix and suffix are tried) or a path.
    explicit VendorOmrApi(const QString& library = QStringLiteral("OMRAPI"));
    ~VendorOmrApi() override;

    bool isLoaded() const;
    // Why the library could not be loaded; empty when it was.
    QString errorString() const { return error_; }
    // Operations the loaded library does not export.
    QStringList missingOperations() const { return missing_; }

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
    struct Entries;

    QLibrary library_;
    QString error_;
    QStringList missing_;
    std::unique_ptr<Entries> entries_;
};

}  // namespace varmok
