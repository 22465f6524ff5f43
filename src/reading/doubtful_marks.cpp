/*
 * Finds, for one decoded field value, the row of bubbles behind each character read as the
 * double-mark text, and the bubbles on those rows that count as marked or that a scanned page
 * showed in doubt. The field's character bubble groups must match the value one for one. The mark
 * matrix is the back side's only when the field lies on the back and that side is read.
 */
#include "reading/doubtful_marks.h"

#include "layout/decoding_rules.h"
#include "layout/field_bubbles.h"
#include "layout/side_decoder.h"

#include <algorithm>

namespace varmok {

DoubtfulMarks FindDoubtfulMarks(const SheetMarks& marks, const QString& value, int field,
                                const std::vector<BubbleInDoubt>& inDoubt) {
    DoubtfulMarks found;
    const FormLayout& layout = marks.layout;
    // An index out of range, an option-list field, or a value with no double-mark text in it gives
    // an empty result.
    if (field < 1 || field > layout.fieldCount || layout.field(field).hasOptionList() ||
        !value.contains(layout.multiMarkText))
        return found;
    // The bubbles that give every character of the value, with the reversal rules applied.
    const auto groups = FieldBubbles(layout, marks.inputs.doubleSidedSheet).CharacterBubbles(field);
    if (groups.empty() || std::size_t(value.size()) != groups.size()) return found;
    const bool back = layout.firstBackField > 0 && field >= layout.firstBackField &&
                      ReadsBackSide(layout, marks.inputs);
    const MarkMatrix& matrix = back ? marks.back : marks.front;
    const SheetInputs& in = marks.inputs;
    for (std::size_t k = 0; k < groups.size(); ++k) {
        if (QString(value[qsizetype(k)]) != layout.multiMarkText || groups[k].empty()) continue;
        // The row starts inverted (x1 at the last line, x2 at 1) so the first bubble sets both
        // ends; it spans every bubble of the group, even one outside the matrix.
        MarkArea row{MarkMatrix::kLines, 1, MarkMatrix::kChannels, 1};
        for (const auto& b : groups[k]) {
            row = {std::min(row.x1, b.x), std::max(row.x2, b.x), std::min(row.y1, b.y),
                   std::max(row.y2, b.y)};
            if (!MarkMatrix::Contains(b.x, b.y)) continue;
            const int density = matrix.at(b.x, b.y);
            // With the density check on, a density at or above the upper limit is clamped to that
            // limit before the threshold test.
            const int seen = in.densityCheck && density >= in.densityUpperLimit
                                 ? int(in.densityUpperLimit)
                                 : density;
            const bool doubted = std::find(inDoubt.begin(), inDoubt.end(),
                                           BubbleInDoubt{back ? 1 : 0, b.x, b.y}) != inDoubt.end();
            if (IsMarked(seen, layout.densityThreshold) || doubted)
                found.bubbles.push_back({b.x, b.x, b.y, b.y});
        }
        found.rows.push_back(row);
    }
    return found;
}

}  // namespace varmok
