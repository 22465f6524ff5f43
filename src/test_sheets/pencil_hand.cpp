/*
 * Builds the marks of synthetic pages from one Mersenne Twister. Draw takes its random values in a
 * fixed order for each page, so one seed and the same pages give the same marks. PrintedMarks
 * makes a mark with PageMark's default look for each position and draws no random values.
 */
#include "pencil_hand.h"

namespace varmok {

namespace {

// Chances per page of a slip of the pencil and of a rubbed-out mark.
constexpr double kStrayChance = 0.3;
constexpr double kErasedChance = 0.2;

}  // namespace

double PencilHand::Uniform(double from, double to) {
    return std::uniform_real_distribution<double>(from, to)(random_);
}

int PencilHand::Whole(int from, int to) {
    return std::uniform_int_distribution<int>(from, to)(random_);
}

std::vector<PageMark> PencilHand::Draw(const std::vector<QPoint>& marked,
                                       const std::vector<QPoint>& empty) {
    std::vector<PageMark> marks;
    marks.reserve(marked.size() + 2);
    for (const QPoint& at : marked) {
        PageMark m;
        m.line = at.x();
        m.channel = at.y();
        m.fill = Uniform(0.6, 1.0);
        m.grey = Whole(25, 85);
        // Offsets as a share of the bubble's size; the printer turns them into millimetres.
        m.offset = {Uniform(-0.12, 0.12), Uniform(-0.12, 0.12)};
        m.slant = Uniform(-20, 20);
        // About half the marks get a streak value from 1 to 2^30; the rest get 0.
        m.streaks = Uniform(0, 1) < 0.5 ? unsigned(Whole(1, 1 << 30)) : 0u;
        marks.push_back(m);
    }
    // Both chances are drawn before the check for empty positions, so the draws a page takes for
    // them do not depend on whether the page has empty bubbles.
    const bool stray = Uniform(0, 1) < kStrayChance;
    const bool erased = Uniform(0, 1) < kErasedChance;
    if (empty.empty()) return marks;
    if (stray) {
        PageMark m;
        m.kind = PageMark::Kind::Stray;
        // Stray and erased marks pick their positions independently, so both may land on the same
        // bubble.
        const QPoint at = empty[std::size_t(Whole(0, int(empty.size()) - 1))];
        m.line = at.x();
        m.channel = at.y();
        m.fill = Uniform(0.5, 1.0);  // the stroke's length as a share of the bubble's width
        // Grey 175–215 for a stray stroke and 140–180 for an erased mark stay well apart from the
        // 25–85 of a real mark.
        m.grey = Whole(175, 215);
        m.offset = {Uniform(-0.4, 0.4), Uniform(-0.4, 0.4)};
        m.slant = Uniform(-45, 45);
        marks.push_back(m);
    }
    if (erased) {
        PageMark m;
        m.kind = PageMark::Kind::Erased;
        const QPoint at = empty[std::size_t(Whole(0, int(empty.size()) - 1))];
        m.line = at.x();
        m.channel = at.y();
        m.fill = Uniform(0.6, 0.95);
        m.grey = Whole(140, 180);
        m.offset = {Uniform(-0.1, 0.1), Uniform(-0.1, 0.1)};
        m.slant = Uniform(-20, 20);
        m.streaks = unsigned(Whole(1, 1 << 30));
        marks.push_back(m);
    }
    return marks;
}

std::vector<PageMark> PrintedMarks(const std::vector<QPoint>& marked) {
    std::vector<PageMark> marks;
    marks.reserve(marked.size());
    for (const QPoint& at : marked) {
        PageMark m;
        m.line = at.x();
        m.channel = at.y();
        marks.push_back(m);
    }
    return marks;
}

}  // namespace varmok
