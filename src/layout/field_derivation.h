#pragma once

#include "form_layout.h"

namespace varmok {

// Fills what a field's values give, as the loader does: kind, charCount, recordWidth, options,
// optionWidth, the bounds, the title and the (not yet widened) label, from x1..y2, direction,
// spacing, alphabet, typeCode, labelText, upperText and restText.
void DeriveField(FieldDef& field);

// Derives every field and widens the labels to the longest, each followed by ": ".
void DeriveLayout(FormLayout& layout);

}  // namespace varmok
