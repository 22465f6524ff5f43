/*
 * Plans, for each field of a layout, which bubbles its marks are read from and where its value
 * sits in a fixed-width values line. The constructor walks fields 1..fieldCount in order and calls
 * PlanField for each. It then gives each field an offset equal to the sum of the widths before it,
 * so lineWidth_ ends as the total. PlanField picks the value source from the type letter and the
 * decoder from the kind. It then lays out the bubbles in the decoder's visiting order, preparing
 * the alphabet against an empty mark matrix. CharacterBubbles later regroups a finished plan per
 * value character.
 */
#include "field_bubbles.h"

#include <algorithm>

namespace varmok {

namespace {

using Bubble = FieldBubbles::Bubble;
using Field = FieldBubbles::Field;
using Source = FieldBubbles::Source;

// Function-local static, built once, so the reference held by the DecodeContext in PlanField stays
// valid for as long as that context is used.
const MarkMatrix& EmptyMatrix() {
    static const MarkMatrix matrix;
    return matrix;
}

Field PlanField(const FormLayout& layout, int i, bool back, bool doubleSidedSheet) {
    const FieldDef& f = layout.field(i);
    Field plan;
    plan.back = back;
    const QChar letter = f.typeLetter();
    // Decoded, but never written to the data file.
    if (letter == u'Q') return plan;
    // The same value sources as decoding: fixed texts on both sides, running numbers and
    // barcodes on the front only.
    if (letter == u'D' || (!back && (letter == u'R' || letter == u'A'))) {
        // A negative charCount, as from a reversed rectangle, gives width 0 rather than a negative
        // width that would pull later offsets back.
        plan.width = std::max(f.charCount, 0);
        if (letter == u'A') plan.source = Source::Barcode;
        return plan;
    }
    // An H field takes one place in the line per character of its alphabet.
    if (letter == u'H') {
        plan.width = static_cast<int>(f.alphabet.size());
        return plan;
    }

    // Any kind other than these five, including a null kind, keeps source NotMarked and takes
    // recordWidth places without bubbles.
    switch (f.kind.unicode()) {
        case u'K':
            // Only an F written in upper case on the front gives BoxMulti; a lower-case f, or any
            // back field, is read as a single-choice Box.
            plan.decoder =
                !back && f.typeLetterAsWritten() == u'F' ? Decoder::BoxMulti : Decoder::Box;
            break;
        case u'T':
            plan.decoder = Decoder::HorizontalChoice;
            break;
        case u'H':
            plan.decoder = Decoder::VerticalChoice;
            break;
        case u'C':
            plan.decoder = Decoder::HorizontalMarks;
            break;
        case u'M':
            plan.decoder = Decoder::VerticalMarks;
            break;
        default:
            plan.width = std::max(f.recordWidth, 0);
            return plan;
    }

    // The matrix is empty because only PrepareAlphabet and ReversesResult read this context here;
    // no marks are decoded.
    const DecodeContext ctx{EmptyMatrix(),
                            layout.blankText,
                            layout.multiMarkText,
                            layout.reversedOrientation,
                            doubleSidedSheet,
                            false,
                            0};
    const QString yonuX = f.orientationCode();
    const PreparedAlphabet alphabet = PrepareAlphabet(plan.decoder, ctx, f.alphabet, yonuX);
    plan.reversed = ReversesResult(plan.decoder, ctx, yonuX);
    plan.blank = alphabet.blank;

    // Spacing below 1 is read as 1, so every stepping loop below advances.
    const int s = f.spacing < 1 ? 1 : f.spacing;
    // Any bubble off the grid clears insideGrid for the whole field. The letter is looked up in
    // the prepared alphabet at the bubble's position.
    auto bubble = [&](int x, int y, int position) {
        if (!MarkMatrix::Contains(x, y)) plan.insideGrid = false;
        return Bubble{x, y, LetterAt(alphabet.letters, position).toString(),
                      IsMasked(alphabet.mask, position)};
    };
    switch (plan.decoder) {
        case Decoder::HorizontalChoice:
            // One group per timing line, stepping by s, with the position counted across channels.
            // With y1=3 and s=2, channel 7 gives (7-3)/2+1 = 3.
            for (int x = f.x1; x <= f.x2; x += s) {
                auto& group = plan.groups.emplace_back();
                for (int y = f.y1; y <= f.y2; y += s)
                    group.push_back(bubble(x, y, RoundPosition(double(y - f.y1) / s + 1)));
            }
            break;
        case Decoder::VerticalChoice:
            for (int y = f.y1; y <= f.y2; y += s) {
                auto& group = plan.groups.emplace_back();
                for (int x = f.x1; x <= f.x2; x += s)
                    group.push_back(bubble(x, y, RoundPosition(double(x - f.x1) / s + 1)));
            }
            break;
        case Decoder::Box:
        case Decoder::BoxMulti: {
            // Positions run through the whole box line by line. With y1=1, y2=10 and s=1, perLine
            // is 10, so line x1+1, channel 1 gets 10*1+0+1 = 11.
            const double perLine = double(f.y2 - f.y1) / s + 1;
            std::vector<Bubble> box;
            for (int x = f.x1; x <= f.x2; ++x) {
                for (int y = f.y1; y <= f.y2; y += s)
                    box.push_back(bubble(
                        x, y, RoundPosition(perLine * (x - f.x1) + double(y - f.y1) / s + 1)));
            }
            // A Box is one single-choice group over all its bubbles. BoxMulti keeps them as a flat
            // list, so several marked letters can be read.
            if (plan.decoder == Decoder::Box)
                plan.groups.push_back(std::move(box));
            else
                plan.bubbles = std::move(box);
            break;
        }
        case Decoder::HorizontalMarks: {
            // A single-channel field counts positions along the lines instead, for example x1=10,
            // x=13, s=1 gives position 4.
            const bool oneChannel = f.y1 == f.y2;
            for (int x = f.x1; x <= f.x2; ++x) {
                for (int y = f.y1; y <= f.y2; y += s) {
                    const int offset = oneChannel ? x - f.x1 : y - f.y1;
                    plan.bubbles.push_back(bubble(x, y, RoundPosition(double(offset) / s + 1)));
                }
            }
            break;
        }
        case Decoder::VerticalMarks:
            // Spacing is ignored here: every line and channel is visited, and the position is the
            // channel offset plus 1.
            for (int y = f.y1; y <= f.y2; ++y) {
                for (int x = f.x1; x <= f.x2; ++x)
                    plan.bubbles.push_back(bubble(x, y, x - f.x1 + 1));
            }
            break;
    }

    if (plan.decoder == Decoder::HorizontalMarks || plan.decoder == Decoder::VerticalMarks) {
        plan.source = Source::EachBubble;
        // Width is the bubble count, but never less than the span difference. With y1=y2=2 and
        // x1=1..x2=5 there are 5 bubbles and minimum 4, so the width is 5.
        const int minimum = f.y1 == f.y2 ? f.x2 - f.x1 : f.y2 - f.y1;
        plan.width = std::max(static_cast<int>(plan.bubbles.size()), minimum);
    } else if (plan.decoder == Decoder::BoxMulti) {
        plan.source = Source::MarkedLetters;
        plan.width = std::max(f.recordWidth, 0);
    } else {
        plan.source = Source::SingleChoice;
        // One character per group, so a Box always has width 1.
        plan.width = static_cast<int>(plan.groups.size());
    }
    // Each character becomes an option text of optionWidth places. Three groups with optionWidth 4
    // give width 12. The width is at least 1, so the field never collapses to nothing.
    if (f.hasOptionList()) {
        plan.optionWidth = std::max(f.optionWidth, 1);
        plan.width *= plan.optionWidth;
    }
    return plan;
}

}  // namespace

// Index 0 stays a default plan so that field(i) can take the 1-based number directly; a negative
// fieldCount is treated as 0.
FieldBubbles::FieldBubbles(const FormLayout& layout, bool doubleSidedSheet) {
    fields_.resize(static_cast<std::size_t>(std::max<int>(layout.fieldCount, 0)) + 1);
    for (int i = 1; i <= layout.fieldCount; ++i) {
        // Same back-side rule as the layout checks use: firstBackField 0 means every field is on
        // the front.
        const bool back = layout.firstBackField > 0 && i >= layout.firstBackField;
        Field plan = PlanField(layout, i, back, doubleSidedSheet);
        // Offsets accumulate in field order. Widths 3 and 5 give offsets 0 and 3, and lineWidth_
        // 8.
        plan.offset = lineWidth_;
        lineWidth_ += plan.width;
        fields_[static_cast<std::size_t>(i)] = std::move(plan);
    }
}

// Returns a copy shaped per value character. SingleChoice copies the groups, MarkedLetters wraps
// the flat list in one group, and EachBubble makes one group per bubble.
FieldBubbles::Groups FieldBubbles::CharacterBubbles(int i) const {
    const Field& plan = field(i);
    Groups groups;
    switch (plan.source) {
        case Source::SingleChoice:
            groups = plan.groups;
            break;
        case Source::MarkedLetters:
            groups.push_back(plan.bubbles);
            break;
        case Source::EachBubble:
            for (const Bubble& b : plan.bubbles) groups.push_back({b});
            break;
        // These fields have no bubbles and return before the reversal step.
        case Source::NotMarked:
        case Source::Barcode:
            return groups;
    }
    // The decoder visits the groups in sheet order and may turn its text round.
    if (plan.reversed) std::reverse(groups.begin(), groups.end());
    return groups;
}

}  // namespace varmok
