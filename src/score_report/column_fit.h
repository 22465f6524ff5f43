#pragma once

#include <vector>

namespace varmok {

// Widths of a table's columns across `room`, and the share of the font's size to draw it at.
struct ColumnFit {
    std::vector<double> widths;
    double scale = 1;
};

// Each column would like `preferred` and needs `text` (the widest of its header and cells at
// the full font size) plus `padding`. Every column gets at least what it needs, the room
// beyond that taken from columns that would like more than they need; only when the texts
// together do not fit is the font made smaller, to `smallest` of its size at the least, and
// only then may a text be cut.
ColumnFit FitColumns(const std::vector<double>& preferred, const std::vector<double>& text,
                     double padding, double room, double smallest);

}  // namespace varmok
