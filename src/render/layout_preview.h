#pragma once

#include <QString>

#include <array>

namespace varmok {

// One rectangle of the preview table: values 1 to 4 of a layout line, as real numbers.
struct PreviewRect {
    double x1 = 0;
    double x2 = 0;
    double y1 = 0;
    double y2 = 0;
};

// The preview's own reading of a layout: the front-side field rectangles (`PreviewRects`) and
// the orientation. The table keeps entries beyond the last one a load filled, so a shorter
// layout leaves the longer one's tail in place; field highlights read it by field number.
class LayoutPreview {
  public:
    static constexpr int kEntries = 500;

    // Reads `fmtPath` in the system code page. False when there is no such file: nothing is
    // drawn then and the table is left as it was.
    bool Load(const QString& fmtPath);

    // Header value 4 is exactly "T": the drawing is turned by 180 degrees.
    bool Reversed() const { return reversed_; }
    // Entries 1..FilledCount() were stored by the last successful Load.
    int FilledCount() const { return filled_; }
    // Entry k, 1..kEntries.
    const PreviewRect& Entry(int k) const { return rects_[static_cast<std::size_t>(k)]; }
    // The field line (1-based, counted like the layout's fields) entry k was read from by the
    // last load; 0 for entries that load did not fill.
    int SourceField(int k) const { return sources_[static_cast<std::size_t>(k)]; }

  private:
    std::array<PreviewRect, kEntries + 1> rects_{};
    std::array<int, kEntries + 1> sources_{};
    int filled_ = 0;
    bool reversed_ = false;
};

}  // namespace varmok
