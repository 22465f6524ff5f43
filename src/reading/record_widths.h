#pragma once

#include "layout/form_layout.h"

#include <QString>

namespace varmok {

// The characters of a field's value before any are joined: its record width (one character per
// bubble where every mark counts), three for the "N" conversion, the letters of an "H" field, and
// for a field with an option list each character shown as its option text.
int ValueCharacters(const FieldDef& f);

// Whether the run puts the character separator between the value's characters ("E" as type
// letter or third letter).
bool JoinsCharacters(const FieldDef& f);

// The characters a field takes in a record as the run writes it, so that records read back
// are cut where they were joined. Values typed by the operator or of varying length (barcodes,
// the "İ" and "I" conversions) can differ; the rest hold to it.
int WrittenWidth(const FieldDef& f, const QString& characterSeparator);

}  // namespace varmok
