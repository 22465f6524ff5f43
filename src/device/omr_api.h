#pragma once

#include "layout/page_findings.h"
#include "layout/sheet_file.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace varmok {

// The three integers OMR_GetMarks fills besides the marks.
struct MarkReadInfo {
    std::int32_t word = 0;   // cleared before each sheet is fed
    std::int32_t lines = 0;  // expected count in, reported count out
    std::int32_t channels = 48;
};

// The barcode area: eleven 32-bit values, all zero in this program.
using BarcodeArea = std::array<std::int32_t, 11>;

// The reader's operations, one virtual each, in the vendor library's terms. Status codes are
// 32-bit words; where the caller relies on no result the value is still returned.
class OmrApi {
  public:
    static constexpr int kMachineNameSize = 65;
    static constexpr int kBarcodeBufferSize = 17;

    virtual ~OmrApi() = default;

    virtual std::int32_t OMR_CloseDevice() = 0;
    virtual std::int32_t OMR_Reset() = 0;
    virtual std::int32_t OMR_CancelError() = 0;
    virtual std::int32_t OMR_OpenDeviceUSB() = 0;
    virtual std::int32_t OMR_SetReadingMethod(std::int32_t method, std::int32_t option) = 0;
    virtual std::int32_t OMR_SetNumberOfColumnsToRead(std::int32_t columns) = 0;
    // Fills a 65-byte buffer; bytes 0-15 hold the model name.
    virtual std::int32_t OMR_GetMachineName(std::uint8_t* buffer) = 0;
    virtual std::uint32_t OMR_GetDeviceInfo() = 0;
    virtual std::int32_t OMR_SetBackSensorUnit(std::int32_t& on) = 0;
    virtual std::int32_t _OMR_SendData(std::uint8_t* buffer, std::int32_t& length) = 0;
    virtual std::int32_t _OMR_ReceiveData(std::uint8_t* buffer, std::int32_t& count) = 0;
    virtual std::int32_t OMR_SetPrintPosition(std::int16_t millimetres) = 0;
    virtual std::int32_t OMR_SetPrintAngle(std::int32_t angle) = 0;
    virtual std::int32_t OMR_SetPrintFontSize(std::int32_t size) = 0;
    virtual std::int32_t OMR_SetPrintFontPitch(std::int32_t pitch) = 0;
    virtual std::int32_t OMR_SetPrinterMode(std::int32_t mode) = 0;
    // `text` is in the system code page.
    virtual std::int32_t OMR_SetPrintString(std::int32_t line, const QByteArray& text) = 0;
    virtual std::int32_t OMR_SetPrintOrder(std::int32_t first, std::int32_t second,
                                           std::int32_t third) = 0;
    virtual std::int32_t OMR_FeedSheet() = 0;
    virtual std::uint32_t OMR_GetStatus() = 0;
    // Side 0 front, 1 back; `marks` is the 155 x 48 mark matrix.
    virtual std::int32_t OMR_GetMarks(std::int16_t side, MarkReadInfo& info,
                                      std::uint8_t* marks) = 0;
    virtual std::int32_t OMR_EjectSheet(std::int32_t stacker) = 0;
    virtual std::int32_t OMR_MoveHopper(std::int32_t position) = 0;
    virtual std::int32_t OMR_SetBarcodeReaderUnit(std::int16_t& on) = 0;
    virtual std::int32_t OMR_SetBarCodeArea(BarcodeArea& area) = 0;
    virtual std::int32_t OMR_SetBarCodeReadType(std::int32_t type) = 0;
    virtual std::int32_t OMR_GetBarcodeInfo(std::int16_t& first, std::int16_t& second) = 0;
    // `types` two 1-byte codes, `lengths` two 16-bit values (the first: characters asked for,
    // then delivered), `buffer` 17 bytes.
    virtual std::int32_t OMR_GetBarcodeData(std::int32_t count, char* types, std::int16_t* lengths,
                                            std::uint8_t* buffer) = 0;

    // Not one of the reader's operations: the file the sheet inside came from when the reader
    // could not read it (a page file, a sheet file), so that the operator's question can name
    // it. A hardware reader has none.
    virtual QString UnreadSheetName() { return {}; }
    // Nor is this: what was found on a scanned page that could not be read, so that the
    // question can show it; null for anything else.
    virtual std::shared_ptr<const PageFindings> UnreadPageFindings() { return {}; }
    // Nor is this: the bubbles of the sheet inside that a scanned page showed neither clearly
    // empty nor clearly marked, for the run to ask about. The name and the findings above are
    // given for such a sheet as well. A hardware reader has none.
    virtual std::vector<BubbleInDoubt> BubblesInDoubt() { return {}; }
};

}  // namespace varmok
