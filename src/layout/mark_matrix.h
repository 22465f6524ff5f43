#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace varmok {

// Densities of one side of a sheet: 155 timing lines of 48 channels, one byte per bubble
// position, in the layout the reader fills (row by row).
class MarkMatrix {
  public:
    static constexpr int kLines = 155;
    static constexpr int kChannels = 48;
    static constexpr std::size_t kSize = std::size_t{kLines} * kChannels;

    static constexpr bool Contains(int x, int y) {
        return x >= 1 && x <= kLines && y >= 1 && y <= kChannels;
    }
    static constexpr std::size_t Offset(int x, int y) {
        return std::size_t{48} * static_cast<std::size_t>(x - 1) + static_cast<std::size_t>(y - 1);
    }

    // x and y must lie inside the grid.
    std::uint8_t at(int x, int y) const { return bytes_[Offset(x, y)]; }
    void set(int x, int y, std::uint8_t density) { bytes_[Offset(x, y)] = density; }
    void clear() { bytes_.fill(0); }

    std::uint8_t* data() { return bytes_.data(); }
    const std::uint8_t* data() const { return bytes_.data(); }

    bool operator==(const MarkMatrix&) const = default;

  private:
    std::array<std::uint8_t, kSize> bytes_{};
};

}  // namespace varmok
