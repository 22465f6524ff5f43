/*
 * Converts between FormLayout, as read from and written to files, and EditedLayout, the form the
 * designer edits. A field keeps its title and upper bound in two text slots. While a field has no
 * bound, the title sits in upperText alone. Once a bound is given, the title moves to restText and
 * upperText holds the bound. LayoutFromEdited caps the field count at kMaxFields and runs
 * DeriveLayout after copying, so derived values come from the edited fields.
 */
#include "edited_layout.h"

#include "layout/field_derivation.h"

#include <algorithm>

namespace varmok {

namespace {

// Only spaces and tabs count as blank; an empty text is blank too.
bool HasNonBlank(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c != u' ' && c != u'\t'; });
}

}  // namespace

// restText with content means the bound sits in upperText, so the title is restText.
QString EditedField::title() const { return HasNonBlank(restText) ? restText : upperText; }

void EditedField::SetTitle(const QString& title) {
    // With no title in restText, the title goes to upperText. A non-blank title with a bound
    // present replaces restText. A blank title in that case clears restText and writes over the
    // bound in upperText.
    if (!HasNonBlank(restText)) {
        upperText = title;
    } else if (HasNonBlank(title)) {
        restText = title;
    } else {
        restText.clear();
        upperText = title;
    }
}

QString EditedField::highest() const { return HasNonBlank(restText) ? upperText : QString(); }

void EditedField::SetHighest(const QString& highest) {
    // The bound goes straight into upperText when restText already holds the title, or when
    // upperText has no title to move.
    if (HasNonBlank(restText) || !HasNonBlank(upperText)) {
        upperText = highest;
        return;
    }
    // An empty bound with the title alone in upperText leaves both slots unchanged.
    if (highest.isEmpty()) return;
    // The title moves after the tenth "=" so that value 10 can hold the bound.
    restText = upperText;
    upperText = highest;
}

EditedLayout EditedFromLayout(const FormLayout& layout) {
    EditedLayout edited;
    edited.header.lineCount = layout.expectedLineCount;
    edited.header.channelText = layout.channelText;
    edited.header.threshold = layout.densityThreshold;
    edited.header.reversed = layout.reversedOrientation;
    edited.header.multiMarkText = layout.multiMarkText;
    edited.header.blankText = layout.blankText;
    edited.utf8 = layout.isUtf8;
    edited.firstBackField = layout.firstBackField;
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const FieldDef& d = layout.field(i);
        EditedField f;
        f.x1 = d.x1;
        f.x2 = d.x2;
        f.y1 = d.y1;
        f.y2 = d.y2;
        f.direction = d.direction;
        // A spacing of 0 or 1 gives gap 0, which is written back as spacing 0; spacing 3 gives gap
        // 2 and returns as 3.
        f.gap = d.spacing > 0 ? d.spacing - 1 : 0;
        f.alphabet = d.alphabet;
        f.typeCode = d.typeCode;
        f.label = d.labelText;
        f.upperText = d.upperText;
        f.restText = d.restText;
        f.questionText = d.questionText;
        f.backMark = d.backMarkWritten;
        edited.fields.append(f);
    }
    return edited;
}

FormLayout LayoutFromEdited(const EditedLayout& edited) {
    FormLayout layout;
    const EditedHeader& h = edited.header;
    layout.expectedLineCount = static_cast<std::int16_t>(h.lineCount);
    layout.channelText = h.channelText;
    layout.densityThreshold = static_cast<std::int16_t>(h.threshold);
    layout.reversedOrientation = h.reversed;
    layout.multiMarkText = h.multiMarkText;
    layout.blankText = h.blankText;
    layout.isUtf8 = edited.utf8;
    // Fields beyond kMaxFields are left out, and a first back field beyond the kept count becomes
    // 0, so the layout then has no back side.
    const int count = std::min<int>(static_cast<int>(edited.fields.size()), kMaxFields);
    layout.fieldCount = static_cast<std::int16_t>(count);
    layout.firstBackField =
        static_cast<std::int16_t>(edited.firstBackField <= count ? edited.firstBackField : 0);
    for (int i = 1; i <= count; ++i) {
        const EditedField& f = edited.field(i);
        FieldDef& d = layout.fields[static_cast<std::size_t>(i)];
        d.x1 = static_cast<std::int16_t>(f.x1);
        d.x2 = static_cast<std::int16_t>(f.x2);
        d.y1 = static_cast<std::int16_t>(f.y1);
        d.y2 = static_cast<std::int16_t>(f.y2);
        d.direction = f.direction;
        d.spacing = static_cast<std::int16_t>(f.gap > 0 ? f.gap + 1 : 0);
        d.alphabet = f.alphabet;
        d.typeCode = f.typeCode;
        d.labelText = f.label;
        d.upperText = f.upperText;
        d.restText = f.restText;
        d.questionText = f.questionText;
        // The first back field is always marked; any other field keeps its mark only while it is
        // still on the back.
        d.backMarkWritten = i == layout.firstBackField || (f.backMark && edited.IsBack(i));
    }
    // Derivation runs once every field is in place.
    DeriveLayout(layout);
    return layout;
}

}  // namespace varmok
