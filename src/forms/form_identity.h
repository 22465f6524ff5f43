#pragma once

#include "forms/form_geometry.h"
#include "layout/form_layout.h"

#include <array>
#include <cstdint>
#include <optional>

namespace varmok {

// What the code row of a printed form says about the page: which side it is, which filled sheet
// (its number modulo 16, 0 on an empty form) and which layout it was printed for, so that a
// page fed as the wrong side, a page of another layout and a front and back that do not belong
// together are told.
struct FormIdentity {
    bool back = false;
    int sheet = 0;   // 0..15
    int layout = 0;  // 0..4095
    bool operator==(const FormIdentity&) const = default;
};

using IdentityCells = std::array<bool, FormGeometry::kCodeCells>;

// The layout's part of the code: a checksum of what places its bubbles, 12 bits.
int LayoutIdentity(const FormLayout& layout);
FormIdentity IdentityOf(const FormLayout& layout, bool back, int sheet);

// The cells printed black. Both ends are black, so that a code is told from an empty row and
// read the right way round; a 5-bit check makes a misread code fail rather than say something
// else.
IdentityCells EncodeIdentity(const FormIdentity& identity);
std::optional<FormIdentity> DecodeIdentity(const IdentityCells& cells);

}  // namespace varmok
