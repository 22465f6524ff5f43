/*
 * Stands in for the reader API in tests and transcripts. Each method obtains its result either
 * from the inner reader, when one was given, or from a per-name queue of scripted results, then
 * passes the name, the arguments and the result through Log, which builds an OmrCall, hands it to
 * onCall and, while keepCalls is set, stores it. Arguments passed by reference are logged with the
 * value they had before the call. Without an inner reader, the public data fields (machineName,
 * the mark matrices, reportedLines, barcode, received) supply what the buffer-filling calls hand
 * back.
 */
#include "device/recording_omr_api.h"

#include <algorithm>
#include <cstring>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

// Appends to whatever is still queued for the name, so Script("OMR_GetStatus", {5}) followed by
// Script("OMR_GetStatus", {0}) makes the next two calls return 5 and then 0.
void RecordingOmrApi::Script(const QString& name, const QList<qint64>& results) {
    scripts_[name] += results;
}

// Replaces any earlier default for the name; it applies only once the queue for that name is
// empty.
void RecordingOmrApi::SetDefault(const QString& name, qint64 result) { defaults_[name] = result; }

QStringList RecordingOmrApi::callNames() const {
    QStringList names;
    for (const OmrCall& call : calls_) names << call.name;
    return names;
}

// Each scripted result is taken off the front and used once; a name with no queue and no default
// gives 0.
qint64 RecordingOmrApi::Scripted(const QString& name) {
    auto it = scripts_.find(name);
    if (it != scripts_.end() && !it->isEmpty()) return it->takeFirst();
    return defaults_.value(name, 0);
}

// onCall runs before the call is stored and runs even with keepCalls off, so a transcript sees
// every call while memory stays flat.
qint64 RecordingOmrApi::Log(const QString& name, QVariantList args, qint64 result) {
    OmrCall call{name, std::move(args), result};
    if (onCall) onCall(call);
    if (keepCalls) calls_.append(std::move(call));
    return result;
}

namespace {
// The result is logged as a qint64 before narrowing, so an unsigned status such as 0x80000000
// appears in the log as 2147483648; a scripted -1 returned through a uint32 method reaches the
// caller as 0xFFFFFFFF.
template <typename Result>
Result Narrow(qint64 value) {
    return static_cast<Result>(value);
}
}  // namespace

// Passes the call on to the inner reader, or takes the scripted result.
#define VARMOK_SIMPLE_CALL(Name, ...) \
    const qint64 r =                  \
        inner_ ? static_cast<qint64>(inner_->Name(__VA_ARGS__)) : Scripted(QStringLiteral(#Name))

std::int32_t RecordingOmrApi::OMR_CloseDevice() {
    VARMOK_SIMPLE_CALL(OMR_CloseDevice);
    return Narrow<std::int32_t>(Log(u"OMR_CloseDevice"_s, {}, r));
}

std::int32_t RecordingOmrApi::OMR_Reset() {
    VARMOK_SIMPLE_CALL(OMR_Reset);
    return Narrow<std::int32_t>(Log(u"OMR_Reset"_s, {}, r));
}

std::int32_t RecordingOmrApi::OMR_CancelError() {
    VARMOK_SIMPLE_CALL(OMR_CancelError);
    return Narrow<std::int32_t>(Log(u"OMR_CancelError"_s, {}, r));
}

std::int32_t RecordingOmrApi::OMR_OpenDeviceUSB() {
    VARMOK_SIMPLE_CALL(OMR_OpenDeviceUSB);
    return Narrow<std::int32_t>(Log(u"OMR_OpenDeviceUSB"_s, {}, r));
}

std::int32_t RecordingOmrApi::OMR_SetReadingMethod(std::int32_t method, std::int32_t option) {
    VARMOK_SIMPLE_CALL(OMR_SetReadingMethod, method, option);
    return Narrow<std::int32_t>(
        Log(u"OMR_SetReadingMethod"_s, {qint64{method}, qint64{option}}, r));
}

std::int32_t RecordingOmrApi::OMR_SetNumberOfColumnsToRead(std::int32_t columns) {
    VARMOK_SIMPLE_CALL(OMR_SetNumberOfColumnsToRead, columns);
    return Narrow<std::int32_t>(Log(u"OMR_SetNumberOfColumnsToRead"_s, {qint64{columns}}, r));
}

// Without an inner reader the buffer is zeroed first and then receives at most kMachineNameSize
// bytes of machineName, so a shorter name ends in zero bytes.
std::int32_t RecordingOmrApi::OMR_GetMachineName(std::uint8_t* buffer) {
    qint64 r = 0;
    if (inner_) {
        r = inner_->OMR_GetMachineName(buffer);
    } else {
        r = Scripted(u"OMR_GetMachineName"_s);
        std::memset(buffer, 0, kMachineNameSize);
        std::memcpy(buffer, machineName.constData(),
                    std::min<std::size_t>(machineName.size(), kMachineNameSize));
    }
    // The logged name is cut at its first zero byte and read as Latin-1.
    const QByteArray name(reinterpret_cast<const char*>(buffer), 16);
    return Narrow<std::int32_t>(
        Log(u"OMR_GetMachineName"_s, {QString::fromLatin1(name.left(name.indexOf('\0')))}, r));
}

std::uint32_t RecordingOmrApi::OMR_GetDeviceInfo() {
    VARMOK_SIMPLE_CALL(OMR_GetDeviceInfo);
    return Narrow<std::uint32_t>(Log(u"OMR_GetDeviceInfo"_s, {}, r));
}

// The flag is passed by reference, so its value is captured before the call; the log shows what
// was asked for, not what the inner reader may have written back.
std::int32_t RecordingOmrApi::OMR_SetBackSensorUnit(std::int32_t& on) {
    const qint64 before = on;
    VARMOK_SIMPLE_CALL(OMR_SetBackSensorUnit, on);
    return Narrow<std::int32_t>(Log(u"OMR_SetBackSensorUnit"_s, {before}, r));
}

std::int32_t RecordingOmrApi::_OMR_SendData(std::uint8_t* buffer, std::int32_t& length) {
    // The bytes are captured before the call with a negative length treated as 0, so the log holds
    // exactly what was handed over and the requested length.
    const QByteArray sent(reinterpret_cast<const char*>(buffer), std::max(length, 0));
    const qint64 asked = length;
    VARMOK_SIMPLE_CALL(_OMR_SendData, buffer, length);
    return Narrow<std::int32_t>(Log(u"_OMR_SendData"_s, {sent, asked}, r));
}

std::int32_t RecordingOmrApi::_OMR_ReceiveData(std::uint8_t* buffer, std::int32_t& count) {
    const qint64 asked = count;
    qint64 r = 0;
    if (inner_) {
        r = inner_->_OMR_ReceiveData(buffer, count);
    } else {
        r = Scripted(u"_OMR_ReceiveData"_s);
        // Hands out at most count bytes from the front of received and removes them, so 10 queued
        // bytes read with a count of 4 leave 6 for the next call; count itself is not changed on
        // this path.
        const int n = std::min<int>(std::max(count, 0), static_cast<int>(received.size()));
        std::memcpy(buffer, received.constData(), static_cast<std::size_t>(n));
        received.remove(0, n);
    }
    return Narrow<std::int32_t>(Log(u"_OMR_ReceiveData"_s, {asked}, r));
}

std::int32_t RecordingOmrApi::OMR_SetPrintPosition(std::int16_t millimetres) {
    VARMOK_SIMPLE_CALL(OMR_SetPrintPosition, millimetres);
    return Narrow<std::int32_t>(Log(u"OMR_SetPrintPosition"_s, {qint64{millimetres}}, r));
}

std::int32_t RecordingOmrApi::OMR_SetPrintAngle(std::int32_t angle) {
    VARMOK_SIMPLE_CALL(OMR_SetPrintAngle, angle);
    return Narrow<std::int32_t>(Log(u"OMR_SetPrintAngle"_s, {qint64{angle}}, r));
}

std::int32_t RecordingOmrApi::OMR_SetPrintFontSize(std::int32_t size) {
    VARMOK_SIMPLE_CALL(OMR_SetPrintFontSize, size);
    return Narrow<std::int32_t>(Log(u"OMR_SetPrintFontSize"_s, {qint64{size}}, r));
}

std::int32_t RecordingOmrApi::OMR_SetPrintFontPitch(std::int32_t pitch) {
    VARMOK_SIMPLE_CALL(OMR_SetPrintFontPitch, pitch);
    return Narrow<std::int32_t>(Log(u"OMR_SetPrintFontPitch"_s, {qint64{pitch}}, r));
}

std::int32_t RecordingOmrApi::OMR_SetPrinterMode(std::int32_t mode) {
    VARMOK_SIMPLE_CALL(OMR_SetPrinterMode, mode);
    return Narrow<std::int32_t>(Log(u"OMR_SetPrinterMode"_s, {qint64{mode}}, r));
}

std::int32_t RecordingOmrApi::OMR_SetPrintString(std::int32_t line, const QByteArray& text) {
    VARMOK_SIMPLE_CALL(OMR_SetPrintString, line, text);
    return Narrow<std::int32_t>(Log(u"OMR_SetPrintString"_s, {qint64{line}, text}, r));
}

std::int32_t RecordingOmrApi::OMR_SetPrintOrder(std::int32_t first, std::int32_t second,
                                                std::int32_t third) {
    VARMOK_SIMPLE_CALL(OMR_SetPrintOrder, first, second, third);
    return Narrow<std::int32_t>(
        Log(u"OMR_SetPrintOrder"_s, {qint64{first}, qint64{second}, qint64{third}}, r));
}

std::int32_t RecordingOmrApi::OMR_FeedSheet() {
    VARMOK_SIMPLE_CALL(OMR_FeedSheet);
    return Narrow<std::int32_t>(Log(u"OMR_FeedSheet"_s, {}, r));
}

std::uint32_t RecordingOmrApi::OMR_GetStatus() {
    VARMOK_SIMPLE_CALL(OMR_GetStatus);
    return Narrow<std::uint32_t>(Log(u"OMR_GetStatus"_s, {}, r));
}

// Only the line count asked for is captured before the call, since the call may overwrite
// info.lines.
std::int32_t RecordingOmrApi::OMR_GetMarks(std::int16_t side, MarkReadInfo& info,
                                           std::uint8_t* marks) {
    const qint64 askedLines = info.lines;
    qint64 r = 0;
    if (inner_) {
        r = inner_->OMR_GetMarks(side, info, marks);
    } else {
        r = Scripted(u"OMR_GetMarks"_s);
        // Side 0 reads frontMarks and any other side reads backMarks; the whole matrix is copied
        // each time.
        const MarkMatrix& source = side == 0 ? frontMarks : backMarks;
        std::memcpy(marks, source.data(), MarkMatrix::kSize);
        // With the default of -1 the count that was asked for is left as it is; any value of 0 or
        // more replaces it.
        if (reportedLines >= 0) info.lines = reportedLines;
    }
    return Narrow<std::int32_t>(
        Log(u"OMR_GetMarks"_s, {qint64{side}, askedLines, qint64{info.lines}}, r));
}

std::int32_t RecordingOmrApi::OMR_EjectSheet(std::int32_t stacker) {
    VARMOK_SIMPLE_CALL(OMR_EjectSheet, stacker);
    return Narrow<std::int32_t>(Log(u"OMR_EjectSheet"_s, {qint64{stacker}}, r));
}

std::int32_t RecordingOmrApi::OMR_MoveHopper(std::int32_t position) {
    VARMOK_SIMPLE_CALL(OMR_MoveHopper, position);
    return Narrow<std::int32_t>(Log(u"OMR_MoveHopper"_s, {qint64{position}}, r));
}

std::int32_t RecordingOmrApi::OMR_SetBarcodeReaderUnit(std::int16_t& on) {
    const qint64 before = on;
    VARMOK_SIMPLE_CALL(OMR_SetBarcodeReaderUnit, on);
    return Narrow<std::int32_t>(Log(u"OMR_SetBarcodeReaderUnit"_s, {before}, r));
}

// The area is logged after the call, so any values the inner reader writes into it show up in the
// log.
std::int32_t RecordingOmrApi::OMR_SetBarCodeArea(BarcodeArea& area) {
    VARMOK_SIMPLE_CALL(OMR_SetBarCodeArea, area);
    QVariantList args;
    for (std::int32_t v : area) args << qint64{v};
    return Narrow<std::int32_t>(Log(u"OMR_SetBarCodeArea"_s, args, r));
}

std::int32_t RecordingOmrApi::OMR_SetBarCodeReadType(std::int32_t type) {
    VARMOK_SIMPLE_CALL(OMR_SetBarCodeReadType, type);
    return Narrow<std::int32_t>(Log(u"OMR_SetBarCodeReadType"_s, {qint64{type}}, r));
}

// Both values are captured before the call because they are passed by reference.
std::int32_t RecordingOmrApi::OMR_GetBarcodeInfo(std::int16_t& first, std::int16_t& second) {
    const qint64 a = first;
    const qint64 b = second;
    VARMOK_SIMPLE_CALL(OMR_GetBarcodeInfo, first, second);
    return Narrow<std::int32_t>(Log(u"OMR_GetBarcodeInfo"_s, {a, b}, r));
}

std::int32_t RecordingOmrApi::OMR_GetBarcodeData(std::int32_t count, char* types,
                                                 std::int16_t* lengths, std::uint8_t* buffer) {
    // The first length is captured before the call, since the scripted path overwrites it with the
    // number of bytes it copied.
    const qint64 asked = lengths[0];
    qint64 r = 0;
    if (inner_) {
        r = inner_->OMR_GetBarcodeData(count, types, lengths, buffer);
    } else {
        r = Scripted(u"OMR_GetBarcodeData"_s);
        // The barcode is cut to kBarcodeBufferSize bytes, and lengths[0] reports the number of
        // bytes actually copied.
        const int n = std::min<int>(static_cast<int>(barcode.size()), kBarcodeBufferSize);
        std::memcpy(buffer, barcode.constData(), static_cast<std::size_t>(n));
        lengths[0] = static_cast<std::int16_t>(n);
    }
    return Narrow<std::int32_t>(
        Log(u"OMR_GetBarcodeData"_s,
            {qint64{count}, QString(QLatin1Char(types[0])), asked, qint64{lengths[0]}}, r));
}

#undef VARMOK_SIMPLE_CALL

}  // namespace varmok
