/*
 * Packs a page's side, sheet number and layout hash into the 24 cells of the code row, and reads
 * them back. The code is the 17 payload bits, then a 5-bit CRC of them, framed by a black cell at
 * each end. EncodeIdentity writes the bits least significant first into cells 1 to 22.
 * DecodeIdentity gives nothing when either end cell is white or the check disagrees.
 * LayoutIdentity hashes a text made of the expected line count and each field's placement, so two
 * layouts that place their bubbles alike get the same number.
 */
#include "form_identity.h"

#include <QByteArray>

namespace varmok {

namespace {

// Bits of the code between the black ends: side 1, sheet 4, layout 12, check 5.
constexpr int kPayloadBits = 17;
constexpr int kCheckBits = 5;
// The two end cells, payload and check must fill the code row exactly, or the cell indexing below
// would run short or past the array.
static_assert(2 + kPayloadBits + kCheckBits == FormGeometry::kCodeCells);

// Back is bit 0, sheet bits 1 to 4 and layout bits 5 to 16; the masks keep an out-of-range value
// from spilling into its neighbour. For example, back, sheet 3 and layout 5 give 1 + 6 + 160 =
// 167.
std::uint32_t Payload(const FormIdentity& id) {
    return (id.back ? 1u : 0u) | (std::uint32_t(id.sheet & 15) << 1) |
           (std::uint32_t(id.layout & 4095) << 5);
}

// A CRC of x^5 + x^2 + 1: every misread cell, and every run of misread cells up to five
// long, fails it.
std::uint32_t Check(std::uint32_t payload) {
    std::uint32_t crc = 0x1f;
    for (int i = 0; i < kPayloadBits; ++i) {
        // Payload bits go in least significant first, the same order the cells use.
        const std::uint32_t bit = ((payload >> i) & 1u) ^ ((crc >> 4) & 1u);
        crc = ((crc << 1) & 0x1f) ^ (bit ? 0x05u : 0u);
    }
    return crc;
}

}  // namespace

int LayoutIdentity(const FormLayout& layout) {
    QByteArray text = QByteArray::number(layout.expectedLineCount);
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const FieldDef& f = layout.field(i);
        text += '|' + QByteArray::number(f.x1) + ',' + QByteArray::number(f.x2) + ',' +
                QByteArray::number(f.y1) + ',' + QByteArray::number(f.y2) + ',' +
                QString(f.direction).toUtf8() + QByteArray::number(f.spacing) + ',' +
                f.alphabet.toUtf8() + ',' + f.typeCode.toUtf8();
    }
    // FNV-1a, folded to 12 bits.
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // Folds the upper bits onto the low twelve, so every byte of the hash bears on the result.
    return int((hash ^ (hash >> 12) ^ (hash >> 24)) & 4095u);
}

FormIdentity IdentityOf(const FormLayout& layout, bool back, int sheet) {
    // Sheet is kept modulo 16 here, matching the four bits it gets in the code.
    return {back, sheet & 15, LayoutIdentity(layout)};
}

IdentityCells EncodeIdentity(const FormIdentity& identity) {
    IdentityCells cells{};
    const std::uint32_t payload = Payload(identity);
    // The check sits just above the payload, in bits 17 to 21.
    const std::uint32_t bits = payload | (Check(payload) << kPayloadBits);
    cells.front() = cells.back() = true;
    for (int i = 0; i < kPayloadBits + kCheckBits; ++i)
        cells[std::size_t(i + 1)] = (bits >> i) & 1u;
    return cells;
}

std::optional<FormIdentity> DecodeIdentity(const IdentityCells& cells) {
    if (!cells.front() || !cells.back()) return std::nullopt;
    std::uint32_t bits = 0;
    for (int i = 0; i < kPayloadBits + kCheckBits; ++i)
        if (cells[std::size_t(i + 1)]) bits |= 1u << i;
    const std::uint32_t payload = bits & ((1u << kPayloadBits) - 1);
    // A misread cell or a reversed row changes the payload or the check, so the two no longer
    // agree.
    if (Check(payload) != bits >> kPayloadBits) return std::nullopt;
    return FormIdentity{(payload & 1u) != 0, int((payload >> 1) & 15), int(payload >> 5)};
}

}  // namespace varmok
