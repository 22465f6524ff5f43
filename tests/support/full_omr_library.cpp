// A stand-in for the reader library that exports every operation. Each call is written to a
// log as its name and the arguments as the library received them (what by-reference and buffer
// arguments pointed to at the call), and every by-reference argument and buffer the library
// fills is filled with known values, so a test can check both directions through the loader.
// Each operation returns its own value so that results are seen to come back too.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string callLog;

void Log(const char* name, const std::string& args = {}) {
    callLog += name;
    if (!args.empty()) callLog += ' ' + args;
    callLog += '\n';
}

std::string Ints(std::initializer_list<long long> values) {
    std::string out;
    for (long long v : values) {
        if (!out.empty()) out += ' ';
        out += std::to_string(v);
    }
    return out;
}

std::string Hex(const void* data, std::size_t size) {
    std::string out;
    char two[3];
    for (std::size_t i = 0; i < size; ++i) {
        std::snprintf(two, sizeof two, "%02x", static_cast<const std::uint8_t*>(data)[i]);
        out += two;
    }
    return out;
}

}  // namespace

extern "C" {

std::int32_t OMR_CloseDevice() { return Log("OMR_CloseDevice"), 101; }
std::int32_t OMR_Reset() { return Log("OMR_Reset"), 102; }
std::int32_t OMR_CancelError() { return Log("OMR_CancelError"), 103; }
std::int32_t OMR_OpenDeviceUSB() { return Log("OMR_OpenDeviceUSB"), 104; }

std::int32_t OMR_SetReadingMethod(std::int32_t method, std::int32_t option) {
    return Log("OMR_SetReadingMethod", Ints({method, option})), 105;
}

std::int32_t OMR_SetNumberOfColumnsToRead(std::int32_t columns) {
    return Log("OMR_SetNumberOfColumnsToRead", Ints({columns})), 106;
}

// All 65 bytes: the model name in the first 16, then a filler.
std::int32_t OMR_GetMachineName(std::uint8_t* buffer) {
    Log("OMR_GetMachineName");
    std::memset(buffer, 0, 16);
    std::memcpy(buffer, "SR-3500 TEST", 12);
    std::memset(buffer + 16, 'z', 65 - 16);
    return 107;
}

std::uint32_t OMR_GetDeviceInfo() { return Log("OMR_GetDeviceInfo"), 0x1010000u; }

std::int32_t OMR_SetBackSensorUnit(std::int32_t* on) {
    Log("OMR_SetBackSensorUnit", Ints({*on}));
    *on = 70001;
    return 109;
}

std::int32_t _OMR_SendData(std::uint8_t* buffer, std::int32_t* length) {
    Log("_OMR_SendData", Ints({*length}) + ' ' + Hex(buffer, static_cast<std::size_t>(*length)));
    *length = 3;  // the bytes taken
    return 110;
}

std::int32_t _OMR_ReceiveData(std::uint8_t* buffer, std::int32_t* count) {
    Log("_OMR_ReceiveData", Ints({*count}));
    std::memcpy(buffer, "OK\r", 3);
    *count = 3;
    return 111;
}

std::int32_t OMR_SetPrintPosition(std::int16_t millimetres) {
    return Log("OMR_SetPrintPosition", Ints({millimetres})), 112;
}
std::int32_t OMR_SetPrintAngle(std::int32_t angle) {
    return Log("OMR_SetPrintAngle", Ints({angle})), 113;
}
std::int32_t OMR_SetPrintFontSize(std::int32_t size) {
    return Log("OMR_SetPrintFontSize", Ints({size})), 114;
}
std::int32_t OMR_SetPrintFontPitch(std::int32_t pitch) {
    return Log("OMR_SetPrintFontPitch", Ints({pitch})), 115;
}
std::int32_t OMR_SetPrinterMode(std::int32_t mode) {
    return Log("OMR_SetPrinterMode", Ints({mode})), 116;
}

// The text up to its terminating zero, in hexadecimal so code page letters show as bytes.
std::int32_t OMR_SetPrintString(std::int32_t line, const char* text) {
    return Log("OMR_SetPrintString", Ints({line}) + ' ' + Hex(text, std::strlen(text))), 117;
}

std::int32_t OMR_SetPrintOrder(std::int32_t first, std::int32_t second, std::int32_t third) {
    return Log("OMR_SetPrintOrder", Ints({first, second, third})), 118;
}

std::int32_t OMR_FeedSheet() { return Log("OMR_FeedSheet"), 119; }
std::uint32_t OMR_GetStatus() { return Log("OMR_GetStatus"), 0x30080001u; }

// The whole 155 x 48 buffer, each byte its offset modulo 251, and a new sheet record.
std::int32_t OMR_GetMarks(std::int16_t side, std::int32_t* record, std::uint8_t* marks) {
    Log("OMR_GetMarks", Ints({side, record[0], record[1], record[2]}));
    for (int i = 0; i < 155 * 48; ++i) marks[i] = static_cast<std::uint8_t>(i % 251);
    record[0] = 5;
    record[1] = 58;
    record[2] = 47;
    return 121;
}

std::int32_t OMR_EjectSheet(std::int32_t stacker) {
    return Log("OMR_EjectSheet", Ints({stacker})), 122;
}
std::int32_t OMR_MoveHopper(std::int32_t position) {
    return Log("OMR_MoveHopper", Ints({position})), 123;
}

std::int32_t OMR_SetBarcodeReaderUnit(std::int16_t* on) {
    Log("OMR_SetBarcodeReaderUnit", Ints({*on}));
    *on = -2;
    return 124;
}

std::int32_t OMR_SetBarCodeArea(std::int32_t* area) {
    Log("OMR_SetBarCodeArea", Ints({area[0], area[1], area[2], area[3], area[4], area[5], area[6],
                                    area[7], area[8], area[9], area[10]}));
    for (int i = 0; i < 11; ++i) area[i] = 1000 + i;
    return 125;
}

std::int32_t OMR_SetBarCodeReadType(std::int32_t type) {
    return Log("OMR_SetBarCodeReadType", Ints({type})), 126;
}

std::int32_t OMR_GetBarcodeInfo(std::int16_t* first, std::int16_t* second) {
    Log("OMR_GetBarcodeInfo", Ints({*first, *second}));
    *first = 31;
    *second = 32;
    return 127;
}

// Delivers at most what was asked for, the count in the first length.
std::int32_t OMR_GetBarcodeData(std::int32_t count, char* types, std::int16_t* lengths,
                                std::uint8_t* buffer) {
    Log("OMR_GetBarcodeData", Ints({count, types[0], types[1], lengths[0], lengths[1]}));
    const char code[] = "40110000123456789";  // 17 characters: the whole buffer
    const int asked = lengths[0] < 0 ? 0 : (lengths[0] > 17 ? 17 : lengths[0]);
    std::memcpy(buffer, code, static_cast<std::size_t>(asked));
    lengths[0] = static_cast<std::int16_t>(asked);
    return 128;
}

// The log since the last FakeForget, cut to `capacity` bytes; returns its whole length.
int FakeCalls(char* out, int capacity) {
    std::strncpy(out, callLog.c_str(), static_cast<std::size_t>(capacity));
    return static_cast<int>(callLog.size());
}
void FakeForget() { callLog.clear(); }
}
