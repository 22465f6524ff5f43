#pragma once

#include "form_layout.h"

#include <QString>

#include <vector>

namespace varmok {

// One thing found wrong or suspicious in a layout. Errors make a field, or the whole layout,
// unreadable; warnings are readable but likely not what was meant.
struct LayoutFinding {
    enum class Severity { Error, Warning };
    enum class Reason {
        // errors
        NoFields,                // the file defines no field
        NoLineCount,             // header value 1 is not a line count 1..155 (`value`)
        OutsideGrid,             // the rectangle reaches outside 1..155 x 1..48
        LastLineBeforeFirst,     // x2 < x1
        LastChannelBeforeFirst,  // y2 < y1
        BeyondTimingLines,       // x2 beyond the header's line count (`value`)
        NoDirection,             // no direction D, Y or K: the field is never read
        // warnings
        Overlap,              // shares bubbles with field `other` on the same side
        TooFewLetters,        // `value` letters (or options) for `count` bubble positions
        TooManyLetters,       // `value` letters (or options), only `count` positions
        DuplicateTitle,       // the same title as field `other`
        BackFieldOutOfOrder,  // no "/" between back fields that carry one: read from the back
        TooManyFields,        // more than 500 field lines (`count` not read)
        LinesAfterEmptyLine,  // `count` lines after an empty line are not read
        BoundNotNumber,       // a range field's bound (value 9 or 10, `value`) is no number
    };

    Severity severity = Severity::Error;
    Reason reason = Reason::NoFields;
    int field = 0;  // 1-based; 0 for the header or the whole file
    QString title;  // the field's title
    int other = 0;  // the other field concerned
    int value = 0;
    int count = 0;
    QString text;  // the offending text, where there is one

    bool isError() const { return severity == Severity::Error; }
    // The finding in one line, with the field's number and title in front.
    QString Text(bool english) const;
};

// Every finding, errors first, each group in field order.
std::vector<LayoutFinding> CheckLayout(const FormLayout& layout);

bool HasErrors(const std::vector<LayoutFinding>& findings);

}  // namespace varmok
