#pragma once

#include <QByteArray>
#include <QPointF>

#include <vector>

namespace varmok {

// Something drawn on a bubble position besides the printed form.
struct PageMark {
    enum class Kind {
        Filled,  // a mark the values ask for
        Stray,   // a light slip of the pencil, meant to read as no mark
        Erased,  // a mark rubbed out, left half dark: neither clearly set nor clearly empty
    };
    Kind kind = Kind::Filled;
    int line = 0;
    int channel = 0;
    double fill = 1.0;     // share of the bubble's area covered; a stray stroke's length as a
                           // share of the bubble's width
    int grey = 0;          // 0 black .. 255 white
    QPointF offset;        // from the bubble's centre, as a share of the bubble's width and height
    double slant = 0;      // degrees; turns the pencil's ellipse or stroke
    unsigned streaks = 0;  // seed of the lighter streaks of an uneven fill; 0 for none
};

// One page of a form: which side it shows, the marks on it and, on the front, the barcode's
// value (empty for none).
struct FormPage {
    bool back = false;
    int sheet = 0;  // 1-based number of the filled sheet; 0 on an empty form
    QByteArray barcode;
    std::vector<PageMark> marks;
};

}  // namespace varmok
