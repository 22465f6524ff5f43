#pragma once

#include <opencv2/core.hpp>

#include <vector>

namespace varmok {

// How dark a page's paper is about each point: the light that falls on it, with the ink taken
// out. Built at a coarse scale; the grey of the paper at a point of the page is At(point).
class PaperLevel {
  public:
    // `span` pixels of the page hold more than one bubble with the room around it.
    PaperLevel(const cv::Mat& grey, double span);
    double At(cv::Point2d pagePoint) const;

  private:
    cv::Mat paper_;
    double factor_ = 1;  // paper_ pixels per page pixel
};

// Whether a page holds only black and white (a scanner's line-art mode): its bubbles are then
// judged by how much of them is filled.
bool IsBlackAndWhite(const cv::Mat& grey);

// The share of a black-and-white bubble that lies white between its ink, column by column, over
// the bubble inside its outline: the streaks a rubbing leaves in a mark, a light or rubbed-out
// mark broken up by the scanner's threshold. A whole mark has none; ink is darker than `cut`.
double WhiteBetweenInk(const cv::Mat& grey, cv::Point2d centre, double halfWidth, double halfHeight,
                       int cut);

// The ink of a black-and-white bubble: the share of its middle that is black, and the share of
// it that lies white between ink (WhiteBetweenInk).
struct BlackWhiteInk {
    double ink = 0;
    double whiteBetween = 0;
};

// How a page shows its marks: in grey, in black and white, or in black and white from a light
// pencil the threshold broke up in streaks (its marks then fill their bubbles unevenly).
enum class PageInk { Grey, BlackAndWhite, BrokenPencil };

// Whether a black-and-white page's clear marks are streaked: BrokenPencil, else BlackAndWhite.
PageInk InkOfBlackWhitePage(const std::vector<BlackWhiteInk>& bubbles);

// How filled each bubble of a black-and-white page is. A light pencil a threshold broke up
// leaves white streaks in many of a page's marks, and they are marks; where the page's clear
// marks are whole, ink streaked with white is not like them (a rubbed-out mark a threshold left
// black but for the rubbing's streaks): its white counts against its fill four times over.
std::vector<double> FilledShares(const std::vector<BlackWhiteInk>& bubbles);

// How the bubbles of one page are told apart. Darkness is measured against the paper about each
// bubble (0 paper, 1 no light back); the empty printed bubbles of a page set where empty lies,
// its clear marks where marked lies. Between the two is a band in which a bubble is neither:
// such a bubble is asked about, never read as one or the other.
struct MarkScale {
    double empty = 0;       // darkness of the page's empty bubbles
    double marked = 0;      // darkness of its clear marks (a nominal one when it has none)
    double emptyBelow = 0;  // darker than empty by less than this: empty
    double setFrom = 0;     // at least this much darker than empty: marked
    // The page's marks are too light to be told from print: the whole page is in doubt.
    bool faint = false;
};

// The scale of a page from the darkness of every bubble place on it (most are empty).
MarkScale CalibrateMarks(std::vector<double> darkness, PageInk ink);

enum class Judgement { Empty, InDoubt, Set };
Judgement Judge(const MarkScale& scale, double darkness);

// One of the reader's 16 levels for a darkness on the page's scale: 0 at the page's empty, 15 at
// its marks.
int LevelOf(const MarkScale& scale, double darkness);

}  // namespace varmok
