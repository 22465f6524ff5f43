#pragma once

#include "forms/form_page.h"

#include <QPoint>

#include <cstdint>
#include <random>
#include <vector>

namespace varmok {

// Marks as a hand with a pencil leaves them: each mark covers 60 to 100 % of its bubble, a
// little off centre and unevenly dark; now and then a page also gets a light stray stroke or a
// rubbed-out, half-dark bubble on a bubble that carries no mark. The same seed gives the same
// marks for the same sequence of pages.
class PencilHand {
  public:
    explicit PencilHand(std::uint32_t seed) : random_(seed) {}

    // `marked` and `empty` hold (timing line, channel) positions of one page.
    std::vector<PageMark> Draw(const std::vector<QPoint>& marked, const std::vector<QPoint>& empty);

  private:
    double Uniform(double from, double to);
    int Whole(int from, int to);

    std::mt19937 random_;
};

// Marks as a printer makes them: every bubble filled black, centred.
std::vector<PageMark> PrintedMarks(const std::vector<QPoint>& marked);

}  // namespace varmok
