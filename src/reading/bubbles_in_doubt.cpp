#include "reading/bubbles_in_doubt.h"

#include "device/status_table.h"
#include "layout/field_bubbles.h"
#include "reading/sheet_validation.h"

#include <algorithm>
#include <optional>

namespace varmok {

namespace {

// The side field `i` is decoded from on this sheet, none when it is not decoded at all (a back
// field while the back is not read).
std::optional<int> SideOfField(const FormLayout& layout, const SheetInputs& inputs, int i) {
    if (i <= LastFrontField(layout, inputs)) return 0;
    if (ReadsBackSide(layout, inputs)) return 1;
    return std::nullopt;
}

// Whether the decoder reads field `i` from marks, as DecodeSide does.
bool DecodedFromMarks(const FieldDef& f, int side) {
    const QChar letter = f.typeLetter();
    if (letter == u'D' || letter == u'H') return false;
    return side == 1 || (letter != u'R' && letter != u'A');
}

bool InRectangle(const FieldDef& f, const BubbleInDoubt& b) {
    return b.line >= std::min(f.x1, f.x2) && b.line <= std::max(f.x1, f.x2) &&
           b.channel >= std::min(f.y1, f.y2) && b.channel <= std::max(f.y1, f.y2);
}

struct Holder {
    int field = 0;
    int character = 0;
    bool masked = false;
};

RoutedDoubt Route(const FormLayout& layout, const SheetInputs& inputs, const FieldTexts& values,
                  const FieldBubbles& plan, const BubbleInDoubt& bubble) {
    std::vector<Holder> holders;
    bool unplanned = false;
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const std::optional<int> side = SideOfField(layout, inputs, i);
        if (side != bubble.side) continue;
        const auto groups = plan.CharacterBubbles(i);
        bool held = false;
        for (std::size_t k = 0; k < groups.size(); ++k)
            for (const FieldBubbles::Bubble& b : groups[k])
                if (b.x == bubble.line && b.y == bubble.channel) {
                    holders.push_back({i, int(k), b.masked});
                    held = true;
                }
        // A field read from marks whose bubbles are not listed (one never written, say): what
        // the bubble does to it is not known here.
        if (!held && groups.empty() && DecodedFromMarks(layout.field(i), *side) &&
            InRectangle(layout.field(i), bubble))
            unplanned = true;
    }
    // A bubble no field reads: whatever it holds, no record depends on it.
    if (holders.empty() && !unplanned) return {DoubtRoute::NotRead};
    if (unplanned || holders.size() != 1 || holders[0].masked) return {};
    const Holder& h = holders[0];
    const FieldDef& f = layout.field(h.field);
    const QString& value = values[std::size_t(h.field)];
    // Only where the field's own question comes up for a double mark, and the character the
    // bubble gives stands in the value one for one.
    if (!HasFaultyMarkQuestion(f.typeLetter()) ||
        FaultyMarkQuestionPassedOver(layout, values, h.field) || f.hasOptionList() ||
        layout.multiMarkText.size() != 1 || !plan.field(h.field).insideGrid ||
        plan.CharacterBubbles(h.field).size() != std::size_t(value.size()))
        return {DoubtRoute::Status, h.field};
    return {DoubtRoute::FieldQuestion, h.field, h.character};
}

}  // namespace

std::vector<RoutedDoubt> RouteBubblesInDoubt(const FormLayout& layout, const SheetInputs& inputs,
                                             const FieldTexts& values,
                                             const std::vector<BubbleInDoubt>& bubbles) {
    std::vector<RoutedDoubt> routes;
    if (bubbles.empty()) return routes;
    const FieldBubbles plan(layout, inputs.doubleSidedSheet);
    for (const BubbleInDoubt& b : bubbles) routes.push_back(Route(layout, inputs, values, plan, b));
    return routes;
}

std::uint32_t PutBubblesInDoubtToQuestions(const FormLayout& layout, const SheetInputs& inputs,
                                           FieldTexts& values,
                                           const std::vector<BubbleInDoubt>& bubbles) {
    // Every route is found on the values as decoded before any of them is changed.
    const std::vector<RoutedDoubt> routes = RouteBubblesInDoubt(layout, inputs, values, bubbles);
    std::uint32_t status = 0;
    for (std::size_t i = 0; i < routes.size(); ++i) {
        const RoutedDoubt& r = routes[i];
        if (r.route == DoubtRoute::FieldQuestion) {
            values[std::size_t(r.field)][r.character] = layout.multiMarkText[0];
        } else if (r.route == DoubtRoute::Status && status != kStatusFrontMarkInDoubt) {
            status = bubbles[i].side == 0 ? kStatusFrontMarkInDoubt : kStatusBackMarkInDoubt;
        }
    }
    return status;
}

}  // namespace varmok
