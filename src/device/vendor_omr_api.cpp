/*
 * Binds the reader's vendor library at run time and forwards each OmrApi call to it. The
 * constructor loads the library through QLibrary and looks up every exported function by name into
 * a table of pointers typed with the library's own signatures. Names that cannot be found are
 * collected in missing_ and their pointers stay null. Each method then calls through
 * VARMOK_VENDOR_CALL, which returns kNotAvailable for a null entry, so a partial library still
 * answers every call. Reference arguments are passed to the library as pointers so that it can
 * write back into the caller's variables.
 */
#include "vendor_omr_api.h"

#include <array>

// The vendor library uses the Windows API calling convention; elsewhere there is only one.
#ifdef _WIN32
#define VARMOK_OMR_CALL __stdcall
#else
#define VARMOK_OMR_CALL
#endif

namespace varmok {

using namespace Qt::Literals::StringLiterals;

// One pointer per exported operation, in the library's own argument types.
struct VendorOmrApi::Entries {
    using NoArgs = std::int32_t(VARMOK_OMR_CALL*)();
    using OneInt = std::int32_t(VARMOK_OMR_CALL*)(std::int32_t);
    using TwoInts = std::int32_t(VARMOK_OMR_CALL*)(std::int32_t, std::int32_t);
    using ThreeInts = std::int32_t(VARMOK_OMR_CALL*)(std::int32_t, std::int32_t, std::int32_t);
    using Buffer = std::int32_t(VARMOK_OMR_CALL*)(std::uint8_t*);
    using BufferAndCount = std::int32_t(VARMOK_OMR_CALL*)(std::uint8_t*, std::int32_t*);
    using IntRef = std::int32_t(VARMOK_OMR_CALL*)(std::int32_t*);
    using Short = std::int32_t(VARMOK_OMR_CALL*)(std::int16_t);
    using ShortRef = std::int32_t(VARMOK_OMR_CALL*)(std::int16_t*);
    using TwoShortRefs = std::int32_t(VARMOK_OMR_CALL*)(std::int16_t*, std::int16_t*);
    using Word = std::uint32_t(VARMOK_OMR_CALL*)();
    using PrintString = std::int32_t(VARMOK_OMR_CALL*)(std::int32_t, const char*);
    using Marks = std::int32_t(VARMOK_OMR_CALL*)(std::int16_t, std::int32_t*, std::uint8_t*);
    using BarcodeData = std::int32_t(VARMOK_OMR_CALL*)(std::int32_t, char*, std::int16_t*,
                                                       std::uint8_t*);

    // All entries start null, so after a failed load or a missing export the call macro falls back
    // instead of jumping through garbage. Each type must match the exported signature exactly,
    // because Resolve's cast cannot check it.
    NoArgs closeDevice = nullptr;
    NoArgs reset = nullptr;
    NoArgs cancelError = nullptr;
    NoArgs openDeviceUsb = nullptr;
    TwoInts setReadingMethod = nullptr;
    OneInt setNumberOfColumnsToRead = nullptr;
    Buffer getMachineName = nullptr;
    Word getDeviceInfo = nullptr;
    IntRef setBackSensorUnit = nullptr;
    BufferAndCount sendData = nullptr;
    BufferAndCount receiveData = nullptr;
    Short setPrintPosition = nullptr;
    OneInt setPrintAngle = nullptr;
    OneInt setPrintFontSize = nullptr;
    OneInt setPrintFontPitch = nullptr;
    OneInt setPrinterMode = nullptr;
    PrintString setPrintString = nullptr;
    ThreeInts setPrintOrder = nullptr;
    NoArgs feedSheet = nullptr;
    Word getStatus = nullptr;
    Marks getMarks = nullptr;
    OneInt ejectSheet = nullptr;
    OneInt moveHopper = nullptr;
    ShortRef setBarcodeReaderUnit = nullptr;
    IntRef setBarCodeArea = nullptr;
    OneInt setBarCodeReadType = nullptr;
    TwoShortRefs getBarcodeInfo = nullptr;
    BarcodeData getBarcodeData = nullptr;
};

namespace {

// The template parameter is deduced from the entry's own pointer type, so one helper serves every
// signature. A null resolve leaves the entry null and records the name, so every missing symbol is
// reported and not just the first one.
template <typename Function>
void Resolve(QLibrary& library, const char* name, Function& entry, QStringList& missing) {
    entry = reinterpret_cast<Function>(library.resolve(name));
    if (!entry) missing << QString::fromLatin1(name);
}

}  // namespace

// entries_ is allocated before the load is tried, so it is never null even when loading fails. The
// forwarding methods rely on this, because they dereference it without checking.
VendorOmrApi::VendorOmrApi(const QString& library)
    : library_(library), entries_(std::make_unique<Entries>()) {
    // On failure the constructor returns before any lookup, so missing_ stays empty. An empty
    // missing list therefore does not mean that every entry resolved; error_ tells the two cases
    // apart.
    if (!library_.load()) {
        error_ =
            u"the reader library %1 could not be loaded: %2"_s.arg(library, library_.errorString());
        return;
    }
    // Each string must equal the exported symbol exactly, including the leading underscore of the
    // two raw data calls. A mismatch shows up only as a name in missing_.
    Entries& e = *entries_;
    Resolve(library_, "OMR_CloseDevice", e.closeDevice, missing_);
    Resolve(library_, "OMR_Reset", e.reset, missing_);
    Resolve(library_, "OMR_CancelError", e.cancelError, missing_);
    Resolve(library_, "OMR_OpenDeviceUSB", e.openDeviceUsb, missing_);
    Resolve(library_, "OMR_SetReadingMethod", e.setReadingMethod, missing_);
    Resolve(library_, "OMR_SetNumberOfColumnsToRead", e.setNumberOfColumnsToRead, missing_);
    Resolve(library_, "OMR_GetMachineName", e.getMachineName, missing_);
    Resolve(library_, "OMR_GetDeviceInfo", e.getDeviceInfo, missing_);
    Resolve(library_, "OMR_SetBackSensorUnit", e.setBackSensorUnit, missing_);
    Resolve(library_, "_OMR_SendData", e.sendData, missing_);
    Resolve(library_, "_OMR_ReceiveData", e.receiveData, missing_);
    Resolve(library_, "OMR_SetPrintPosition", e.setPrintPosition, missing_);
    Resolve(library_, "OMR_SetPrintAngle", e.setPrintAngle, missing_);
    Resolve(library_, "OMR_SetPrintFontSize", e.setPrintFontSize, missing_);
    Resolve(library_, "OMR_SetPrintFontPitch", e.setPrintFontPitch, missing_);
    Resolve(library_, "OMR_SetPrinterMode", e.setPrinterMode, missing_);
    Resolve(library_, "OMR_SetPrintString", e.setPrintString, missing_);
    Resolve(library_, "OMR_SetPrintOrder", e.setPrintOrder, missing_);
    Resolve(library_, "OMR_FeedSheet", e.feedSheet, missing_);
    Resolve(library_, "OMR_GetStatus", e.getStatus, missing_);
    Resolve(library_, "OMR_GetMarks", e.getMarks, missing_);
    Resolve(library_, "OMR_EjectSheet", e.ejectSheet, missing_);
    Resolve(library_, "OMR_MoveHopper", e.moveHopper, missing_);
    Resolve(library_, "OMR_SetBarcodeReaderUnit", e.setBarcodeReaderUnit, missing_);
    Resolve(library_, "OMR_SetBarCodeArea", e.setBarCodeArea, missing_);
    Resolve(library_, "OMR_SetBarCodeReadType", e.setBarCodeReadType, missing_);
    Resolve(library_, "OMR_GetBarcodeInfo", e.getBarcodeInfo, missing_);
    Resolve(library_, "OMR_GetBarcodeData", e.getBarcodeData, missing_);
}

// QLibrary leaves the library loaded: it may keep threads or handles of its own that do not
// survive being unloaded.
VendorOmrApi::~VendorOmrApi() = default;

// The library is never unloaded, so after a successful constructor this stays true for the
// object's lifetime.
bool VendorOmrApi::isLoaded() const { return library_.isLoaded(); }

// Calls the entry when the library has it, else reports the operation as not available.
#define VARMOK_VENDOR_CALL(entry, ...) \
    (entries_->entry ? entries_->entry(__VA_ARGS__) : kNotAvailable)

// Calls that take no arguments return whatever the library returns, or kNotAvailable when the
// export is missing.
std::int32_t VendorOmrApi::OMR_CloseDevice() { return VARMOK_VENDOR_CALL(closeDevice); }
std::int32_t VendorOmrApi::OMR_Reset() { return VARMOK_VENDOR_CALL(reset); }
std::int32_t VendorOmrApi::OMR_CancelError() { return VARMOK_VENDOR_CALL(cancelError); }
std::int32_t VendorOmrApi::OMR_OpenDeviceUSB() { return VARMOK_VENDOR_CALL(openDeviceUsb); }

std::int32_t VendorOmrApi::OMR_SetReadingMethod(std::int32_t method, std::int32_t option) {
    return VARMOK_VENDOR_CALL(setReadingMethod, method, option);
}

std::int32_t VendorOmrApi::OMR_SetNumberOfColumnsToRead(std::int32_t columns) {
    return VARMOK_VENDOR_CALL(setNumberOfColumnsToRead, columns);
}

std::int32_t VendorOmrApi::OMR_GetMachineName(std::uint8_t* buffer) {
    return VARMOK_VENDOR_CALL(getMachineName, buffer);
}

// This call does not use the macro, because its unsigned return is a capability word. A missing
// export reports kNoCapabilities instead of kNotAvailable, so capability bits are never read out
// of an error code.
std::uint32_t VendorOmrApi::OMR_GetDeviceInfo() {
    return entries_->getDeviceInfo ? entries_->getDeviceInfo() : kNoCapabilities;
}

// The reference becomes a pointer, so any value the library stores lands in the caller's variable.
std::int32_t VendorOmrApi::OMR_SetBackSensorUnit(std::int32_t& on) {
    return VARMOK_VENDOR_CALL(setBackSensorUnit, &on);
}

// length and count are passed by address so that the library can report how many bytes it sent or
// received.
std::int32_t VendorOmrApi::_OMR_SendData(std::uint8_t* buffer, std::int32_t& length) {
    return VARMOK_VENDOR_CALL(sendData, buffer, &length);
}

std::int32_t VendorOmrApi::_OMR_ReceiveData(std::uint8_t* buffer, std::int32_t& count) {
    return VARMOK_VENDOR_CALL(receiveData, buffer, &count);
}

std::int32_t VendorOmrApi::OMR_SetPrintPosition(std::int16_t millimetres) {
    return VARMOK_VENDOR_CALL(setPrintPosition, millimetres);
}

std::int32_t VendorOmrApi::OMR_SetPrintAngle(std::int32_t angle) {
    return VARMOK_VENDOR_CALL(setPrintAngle, angle);
}

std::int32_t VendorOmrApi::OMR_SetPrintFontSize(std::int32_t size) {
    return VARMOK_VENDOR_CALL(setPrintFontSize, size);
}

std::int32_t VendorOmrApi::OMR_SetPrintFontPitch(std::int32_t pitch) {
    return VARMOK_VENDOR_CALL(setPrintFontPitch, pitch);
}

std::int32_t VendorOmrApi::OMR_SetPrinterMode(std::int32_t mode) {
    return VARMOK_VENDOR_CALL(setPrinterMode, mode);
}

std::int32_t VendorOmrApi::OMR_SetPrintString(std::int32_t line, const QByteArray& text) {
    // QByteArray keeps a terminating zero after its bytes, as the library expects.
    return VARMOK_VENDOR_CALL(setPrintString, line, text.constData());
}

std::int32_t VendorOmrApi::OMR_SetPrintOrder(std::int32_t first, std::int32_t second,
                                             std::int32_t third) {
    return VARMOK_VENDOR_CALL(setPrintOrder, first, second, third);
}

std::int32_t VendorOmrApi::OMR_FeedSheet() { return VARMOK_VENDOR_CALL(feedSheet); }

// A missing export reports kNotAvailable converted to the unsigned status type, so the caller sees
// a value that differs from a real zero status.
std::uint32_t VendorOmrApi::OMR_GetStatus() {
    return entries_->getStatus ? entries_->getStatus() : std::uint32_t{kNotAvailable};
}

std::int32_t VendorOmrApi::OMR_GetMarks(std::int16_t side, MarkReadInfo& info,
                                        std::uint8_t* marks) {
    // The library takes the sheet record as three consecutive 32-bit integers.
    std::array<std::int32_t, 3> record{info.word, info.lines, info.channels};
    // If getMarks is missing, record is left untouched, so the assignment below writes back the
    // same three values and info is left as the caller passed it.
    const std::int32_t result = VARMOK_VENDOR_CALL(getMarks, side, record.data(), marks);
    // Copying back is needed because the library fills the record in place. Without this step the
    // sheet's line count and channels would never reach the caller.
    info = MarkReadInfo{record[0], record[1], record[2]};
    return result;
}

std::int32_t VendorOmrApi::OMR_EjectSheet(std::int32_t stacker) {
    return VARMOK_VENDOR_CALL(ejectSheet, stacker);
}

std::int32_t VendorOmrApi::OMR_MoveHopper(std::int32_t position) {
    return VARMOK_VENDOR_CALL(moveHopper, position);
}

std::int32_t VendorOmrApi::OMR_SetBarcodeReaderUnit(std::int16_t& on) {
    return VARMOK_VENDOR_CALL(setBarcodeReaderUnit, &on);
}

// The area's storage goes to the library as the int32_t pointer that the setBarCodeArea entry
// declares.
std::int32_t VendorOmrApi::OMR_SetBarCodeArea(BarcodeArea& area) {
    return VARMOK_VENDOR_CALL(setBarCodeArea, area.data());
}

std::int32_t VendorOmrApi::OMR_SetBarCodeReadType(std::int32_t type) {
    return VARMOK_VENDOR_CALL(setBarCodeReadType, type);
}

// Both values are written by the library through their addresses, and they stay unchanged when the
// export is missing.
std::int32_t VendorOmrApi::OMR_GetBarcodeInfo(std::int16_t& first, std::int16_t& second) {
    return VARMOK_VENDOR_CALL(getBarcodeInfo, &first, &second);
}

std::int32_t VendorOmrApi::OMR_GetBarcodeData(std::int32_t count, char* types,
                                              std::int16_t* lengths, std::uint8_t* buffer) {
    // Every argument goes through unchanged. The buffer and the lengths array must be as large as
    // the library will fill, since nothing here bounds the copy.
    return VARMOK_VENDOR_CALL(getBarcodeData, count, types, lengths, buffer);
}

#undef VARMOK_VENDOR_CALL

}  // namespace varmok
