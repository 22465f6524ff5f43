#pragma once

#include "layout/decoding_rules.h"
#include "layout/form_layout.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace varmok {

// Where the fields of a layout are marked: every bubble with the letter it stands for, in the
// order its decoder visits them, and each field's place in a values line. A values line is the
// fixed-width form of a data record, the fields side by side in layout order; fields that are
// not written to the data file take no place in it, and a field with an option list holds the
// option texts, each as wide as its longest option.
class FieldBubbles {
  public:
    // Where a field's value comes from.
    enum class Source { NotMarked, Barcode, SingleChoice, MarkedLetters, EachBubble };

    // A bubble a field's marks go on: its timing line, channel and the letter it stands for
    // (empty when none; a masked bubble stands for no letter a value can hold).
    struct Bubble {
        int x = 0;
        int y = 0;
        QString letter;
        bool masked = false;
    };
    using Groups = std::vector<std::vector<Bubble>>;

    struct Field {
        Source source = Source::NotMarked;
        Decoder decoder = Decoder::VerticalChoice;
        bool back = false;
        int offset = 0;  // in a values line
        int width = 0;
        bool reversed = false;        // the decoder reverses its result
        bool insideGrid = true;       // a field reaching outside decodes as empty
        int optionWidth = 0;          // the line holds option texts this wide, one per letter
        QString blank;                // the text of a single-choice group without a mark
        Groups groups;                // one per character (single choice)
        std::vector<Bubble> bubbles;  // in the decoder's visiting order
    };

    // `doubleSidedSheet` is the setting the sheets are read with (it takes part in the
    // reversal rules of reversed layouts).
    FieldBubbles(const FormLayout& layout, bool doubleSidedSheet);

    // Field `i` (1-based).
    const Field& field(int i) const { return fields_[static_cast<std::size_t>(i)]; }
    // Characters of a full values line.
    int lineWidth() const { return lineWidth_; }
    // Whether field `i` is marked on the back side.
    bool IsBackField(int i) const { return field(i).back; }
    // Field `i`'s bubbles grouped by the character of its value they belong to, in value order
    // (all bubbles of a box that takes several marks form one group); none for a field whose
    // value does not come from marks.
    Groups CharacterBubbles(int i) const;

  private:
    std::vector<Field> fields_;  // [0] unused
    int lineWidth_ = 0;
};

}  // namespace varmok
