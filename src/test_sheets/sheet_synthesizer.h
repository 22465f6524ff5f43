#pragma once

#include "layout/field_bubbles.h"
#include "layout/form_layout.h"
#include "layout/sheet_file.h"

#include <QString>

#include <cstdint>
#include <random>
#include <vector>

namespace varmok {

// Makes sheet files from values: one line of a values file is the fixed-width form of a data
// record (the fields side by side in layout order, placed as FieldBubbles says), and the sheet
// made from it carries a mark on the bubble of every character, so that decoding the sheet
// gives the values back. Fields whose value does not come from marks take their place in the
// line and are not marked; the first barcode field's value becomes the sheet's barcode.
// Back-side fields are marked on the back.
class SheetSynthesizer {
  public:
    // `doubleSidedSheet` is the setting the sheets will be read with (it takes part in the
    // reversal rules of reversed layouts).
    SheetSynthesizer(const FormLayout& layout, std::uint32_t seed, bool doubleSidedSheet);

    // Why the layout cannot be synthesized; empty when it can.
    const QString& layoutError() const { return layoutError_; }
    // Characters of a full values line.
    int lineWidth() const { return bubbles_.lineWidth(); }
    // Field `i`'s place in a values line.
    int fieldOffset(int i) const { return bubbles_.field(i).offset; }
    int fieldWidth(int i) const { return bubbles_.field(i).width; }

    // The sheet for one values line; false with `error` when a value cannot be marked.
    bool Build(const QString& line, SheetImage& sheet, QString& error);

  private:
    void AddNoise(MarkMatrix& matrix, int lastRow);
    std::uint8_t MarkDensity();
    // The letters a line of option texts stands for.
    bool OptionLetters(int i, const QString& value, QString& letters, QString& error) const;
    bool MarkField(int i, const QString& value, SheetImage& sheet, QString& expected,
                   QString& error);
    QString DecodeField(int i, const MarkMatrix& matrix) const;

    const FormLayout& layout_;
    bool doubleSidedSheet_;
    std::mt19937 random_;
    FieldBubbles bubbles_;
    int lastFrontRow_ = 0;
    int lastBackRow_ = 0;
    QString layoutError_;
};

struct SynthStackResult {
    int sheets = 0;
    QString error;             // empty when every sheet was written
    bool writeFailed = false;  // the error is the output folder's, not the input's
};

// Writes 00001.sheet, 00002.sheet, ... into `outDir` (created when missing; it must hold no
// sheet files yet), one per non-empty line of the UTF-8 values file.
SynthStackResult SynthesizeStack(const QString& layoutPath, const QString& valuesPath,
                                 const QString& outDir, std::uint32_t seed);

}  // namespace varmok
