#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <span>

namespace varmok {

// The status of an empty feed tray, which every part that feeds sheets looks for.
inline constexpr std::uint32_t kStatusFeedTrayEmpty = 0x40110000;

// One reader status code with its texts and the two flags that decide whether it is asked.
struct StatusEntry {
    std::uint32_t code;
    const char16_t* turkish;
    const char16_t* english;
    // With a reject stacker, "no" asks only when the operator wants to stop on errors.
    bool askWithRejectStacker;
    // Without a reject stacker and with single-sided sheets, "yes" makes the fault not matter.
    bool backSideOnly;

    QStringView text(bool english) const {
        return english ? QStringView(this->english) : QStringView(turkish);
    }
};

// Every status code the reader is known to report, in families.
std::span<const StatusEntry> StatusTable();

// The statuses the scanned-page reader adds for pages it cannot read with certainty.
std::span<const StatusEntry> ScannedPageStatusTable();

// The row of `code` in either table, or nullptr when it has none.
const StatusEntry* FindStatusEntry(std::uint32_t code);

// The code as upper-case hexadecimal text without leading zeros ("40110000", "8", "0").
QString StatusCodeText(std::uint32_t code);

}  // namespace varmok
