// A stand-in for the reader library that exports only some of its operations, so that the
// loader can be tried on a library that loads but lacks symbols. It remembers what it was
// handed; the test reads that back through the Fake* functions.
#include <cstdint>
#include <cstring>

namespace {
std::int32_t lastColumns = 0;
std::uint8_t lastSent[16] = {};
std::int32_t lastSentLength = 0;
std::int16_t lastSide = -1;
}  // namespace

extern "C" {

std::int32_t OMR_OpenDeviceUSB() { return 0; }

std::int32_t OMR_SetNumberOfColumnsToRead(std::int32_t columns) {
    lastColumns = columns;
    return 1;
}

std::int32_t OMR_GetMachineName(std::uint8_t* buffer) {
    std::memcpy(buffer, "FAKE-OMR", 9);
    return 0;
}

std::uint32_t OMR_GetDeviceInfo() { return 0x10000; }

std::int32_t _OMR_SendData(std::uint8_t* buffer, std::int32_t* length) {
    lastSentLength = *length;
    std::memcpy(lastSent, buffer, static_cast<std::size_t>(*length < 16 ? *length : 16));
    return 0;
}

std::int32_t OMR_GetMarks(std::int16_t side, std::int32_t* record, std::uint8_t* marks) {
    lastSide = side;
    record[1] = 57;
    marks[0] = 12;
    return 0;
}

std::int32_t FakeLastColumns() { return lastColumns; }
std::int32_t FakeLastSent(std::uint8_t* buffer) {
    std::memcpy(buffer, lastSent, sizeof lastSent);
    return lastSentLength;
}
std::int16_t FakeLastSide() { return lastSide; }
}
