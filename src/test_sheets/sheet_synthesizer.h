#pragma once

#include "layout/decoding_rules.h"
#include "layout/form_layout.h"
#include "layout/sheet_file.h"

#include <QString>

#include <cstdint>
#include <random>
#include <vector>

namespace varmok {

// Makes sheet files from values: one line of a values file is the fixed-width form of a data
// record (the fields side by side in layout order), and the sheet made from it carries a mark
// on the bubble of every character, so that decoding the sheet gives the values back. Fields
// whose value does not come from marks take their place in the line and are not marked; the
// first barcode field's value becomes the sheet's barcode. Back-side fields are marked on the
// back. Fields that are not written to the data file take no place in the line, and a field
// with an option list holds the option texts, each as wide as its longest option.
class SheetSynthesizer {
  public:
    // `doubleSidedSheet` is the setting the sheets will be read with (it takes part in the
    // reversal rules of reversed layouts).
    SheetSynthesizer(const FormLayout& layout, std::uint32_t seed, bool doubleSidedSheet);

    // Why the layout cannot be synthesized; empty when it can.
    const QString& layoutError() const { return layoutError_; }
    // Characters of a full values line.
    int lineWidth() const { return lineWidth_; }
    // Field `i`'s place in a values line.
    int fieldOffset(int i) const { return plans_[static_cast<std::size_t>(i)].offset; }
    int fieldWidth(int i) const { return plans_[static_cast<std::size_t>(i)].width; }

    // The sheet for one values line; false with `error` when a value cannot be marked.
    bool Build(const QString& line, SheetImage& sheet, QString& error);

    // A bubble a field's marks go on: its timing line, channel and the letter it stands for
    // (empty when none; a masked bubble is never chosen).
    struct Bubble {
        int x = 0;
        int y = 0;
        QString letter;
        bool masked = false;
    };
    // Field `i`'s bubbles grouped by the character of its value they belong to, in value order
    // (all bubbles of a box that takes several marks form one group); none for a field whose
    // value does not come from marks.
    std::vector<std::vector<Bubble>> CharacterBubbles(int i) const;
    // Whether field `i` is marked on the back side.
    bool IsBackField(int i) const { return plans_[static_cast<std::size_t>(i)].back; }

  private:
    enum class Source { NotMarked, Barcode, SingleChoice, MarkedLetters, EachBubble };
    struct Plan {
        Source source = Source::NotMarked;
        Decoder decoder = Decoder::VerticalChoice;
        bool back = false;
        int offset = 0;
        int width = 0;
        bool reversed = false;   // the decoder reverses its result
        bool insideGrid = true;  // a field reaching outside decodes as empty
        int optionWidth = 0;     // the line holds option texts this wide, one per letter
        QString blank;           // the text of a single-choice group without a mark
        std::vector<std::vector<Bubble>> groups;  // one per character (single choice)
        std::vector<Bubble> bubbles;              // in the decoder's visiting order
    };

    Plan MakePlan(int i, bool back);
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
    std::vector<Plan> plans_;
    int lineWidth_ = 0;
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
