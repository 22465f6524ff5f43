#pragma once

#include "messages/message.h"

#include <QString>

#include <cstdint>
#include <span>

namespace varmok {

// The status of an empty feed tray, which every part that feeds sheets looks for.
inline constexpr std::uint32_t kStatusFeedTrayEmpty = 0x40110000;

// Statuses of a reader of page files (scanned pages) that a hardware reader never reports: a
// page beyond the pixel limit, and a page too small to hold a form.
inline constexpr std::uint32_t kStatusPageTooLarge = 0x40150001;
inline constexpr std::uint32_t kStatusPageTooSmall = 0x40150002;

// A scanned page's bubble neither clearly marked nor clearly empty, on the front and the back,
// that no question of its field can ask about.
inline constexpr std::uint32_t kStatusFrontMarkInDoubt = 0x41150002;
inline constexpr std::uint32_t kStatusBackMarkInDoubt = 0x42150002;

// One reader status code with its texts and the two flags that decide whether it is asked.
// A sheet stuck in the reader: the operator has to take it out before going on.
bool IsPaperJam(std::uint32_t code);

struct StatusEntry {
    std::uint32_t code;
    const char16_t* turkish;
    const char16_t* english;
    // With a reject stacker, "no" asks only when the operator wants to stop on errors.
    bool askWithRejectStacker;
    // Without a reject stacker and with single-sided sheets, "yes" makes the fault not matter.
    bool backSideOnly;
    // A status of the program's own has its words in the message catalogue, not the two above.
    MessageCode words = MessageCode::None;

    QString text(bool english) const;
};

// Every status code the reader is known to report, in families.
std::span<const StatusEntry> StatusTable();

// The statuses only a reader of page files reports; FindStatusEntry finds them too.
std::span<const StatusEntry> PageFileStatusTable();

// The statuses the scanned-page reader adds for pages it cannot read with certainty.
std::span<const StatusEntry> ScannedPageStatusTable();

// The row of `code` in any of the tables, or nullptr when it has none.
const StatusEntry* FindStatusEntry(std::uint32_t code);

// The code as upper-case hexadecimal text without leading zeros ("40110000", "8", "0").
QString StatusCodeText(std::uint32_t code);

}  // namespace varmok
