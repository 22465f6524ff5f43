#pragma once

namespace varmok {

// A colour as the window design gives it: red, green, blue, each 0..255.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace varmok
