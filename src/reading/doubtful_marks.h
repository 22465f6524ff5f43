#pragma once

#include "layout/field_values.h"
#include "layout/sheet_file.h"
#include "reading/run_view.h"

#include <vector>

namespace varmok {

// Timing lines x1..x2 and channels y1..y2 of one side of the sheet.
struct MarkArea {
    int x1 = 0;
    int x2 = 0;
    int y1 = 0;
    int y2 = 0;
    bool operator==(const MarkArea&) const = default;
};

// Where a field's value is in doubt: the row of bubbles of every character that was read as
// the double-mark text (a question's row), and the marked bubbles on those rows, with those a
// scanned page showed in doubt.
struct DoubtfulMarks {
    std::vector<MarkArea> rows;
    std::vector<MarkArea> bubbles;
};

// Empty when the value holds no double mark, or when its characters do not stand one for one
// for groups of bubbles (an option list, a field of several marks a character); the whole
// field is then what is in doubt.
DoubtfulMarks FindDoubtfulMarks(const SheetMarks& marks, const QString& value, int field,
                                const std::vector<BubbleInDoubt>& inDoubt = {});

}  // namespace varmok
