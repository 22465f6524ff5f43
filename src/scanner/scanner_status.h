#pragma once

#include <sane/sane.h>

#include <cstdint>

namespace varmok {

// Where in taking in a page SANE reported.
enum class ScanPhase {
    Start,  // sane_start: the page was being drawn in
    Read,   // sane_read: the page was being scanned
};

// Reader statuses a scanner reports besides those of the pages it measured.
namespace scanner_status {
inline constexpr std::uint32_t kTrayEmpty = 0x40110000;        // "Tepsi Boş "
inline constexpr std::uint32_t kCancelled = 0x40120000;        // emergency termination
inline constexpr std::uint32_t kNoImage = 0x40120001;          // extract error
inline constexpr std::uint32_t kFeedJam = 0x30080001;          // feed sensor, paper jam
inline constexpr std::uint32_t kReadJam = 0x30080002;          // read sensor, paper jam
inline constexpr std::uint32_t kCoverOpen = 0x20070000;        // main body: cover open
inline constexpr std::uint32_t kConnectionFault = 0x1;         // opened again on Yes
inline constexpr std::uint32_t kParameterError = 0x3;          // an option the scan refused
inline constexpr std::uint32_t kMemoryError = 0x10000;         // memory error 1
inline constexpr std::uint32_t kBackPageMissing = 0x42130001;  // back: black-level error
}  // namespace scanner_status

// The reader status a SANE status met while taking in one side (0 front, 1 back) of a sheet
// becomes, so that the run handles it as it handles the reader's; 0 for a good page.
std::uint32_t ReaderStatusOf(SANE_Status status, ScanPhase phase, int side);

}  // namespace varmok
