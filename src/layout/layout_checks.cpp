/*
 * Checks a parsed layout and returns findings. CheckLayout makes one Checker, whose Run checks the
 * header values, then each field in order, collecting errors and warnings in separate lists.
 * Fields read from marks get their bubbles walked the same way the decoders step. The front_ and
 * back_ owner grids and the titles_ map persist across fields. Because of that, overlaps and
 * duplicate titles are reported on the later field and name the earlier one. LayoutFinding::Text
 * turns a finding into a message line in either language.
 */
#include "layout_checks.h"

#include "decoding_rules.h"
#include "mark_matrix.h"
#include "messages/message.h"
#include "numbers.h"

#include <QHash>

#include <algorithm>
#include <set>
#include <utility>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;
using Reason = LayoutFinding::Reason;
using Severity = LayoutFinding::Severity;

constexpr int kGridLines = MarkMatrix::kLines;
constexpr int kGridChannels = MarkMatrix::kChannels;

// Back when a first back field is set and i is at or past it; with firstBackField 0 every field is
// front.
bool IsBack(const FormLayout& layout, int i) {
    return layout.firstBackField > 0 && i >= layout.firstBackField;
}

// Whether the field may be decoded from marks: fixed texts never are, running numbers and
// barcodes only on the back side, which without a back unit is read from the front.
bool MayReadMarks(const FormLayout& layout, int i) {
    // A null kind, type D or type H never reads marks. Type R or A reads marks only on the back,
    // and every other type reads them on either side.
    const FieldDef& f = layout.field(i);
    const QChar letter = f.typeLetter();
    if (f.kind.isNull() || letter == u'D' || letter == u'H') return false;
    return IsBack(layout, i) || (letter != u'R' && letter != u'A');
}

// Called only for fields passing MayReadMarks, so kind is not null. Kind M and any other letter
// fall to VerticalMarks.
Decoder DecoderOf(const FormLayout& layout, int i) {
    const FieldDef& f = layout.field(i);
    switch (f.kind.unicode()) {
        case u'K':
            return !IsBack(layout, i) && f.typeLetterAsWritten() == u'F' ? Decoder::BoxMulti
                                                                         : Decoder::Box;
        case u'T':
            return Decoder::HorizontalChoice;
        case u'H':
            return Decoder::VerticalChoice;
        case u'C':
            return Decoder::HorizontalMarks;
        default:
            return Decoder::VerticalMarks;
    }
}

// Holds the letter position instead of the letter, since only position counts and the owner grid
// are needed here.
struct Bubble {
    int x;
    int y;
    int position;
};

// The bubbles the field's decoder visits, with the letter position each stands for, in the
// same steps as the decoders take them.
std::vector<Bubble> BubblesOf(const FieldDef& f, Decoder decoder) {
    std::vector<Bubble> out;
    const int s = f.spacing < 1 ? 1 : f.spacing;
    switch (decoder) {
        case Decoder::HorizontalChoice:
            for (int x = f.x1; x <= f.x2; x += s)
                for (int y = f.y1; y <= f.y2; y += s)
                    out.push_back({x, y, RoundPosition(double(y - f.y1) / s + 1)});
            break;
        case Decoder::VerticalChoice:
            for (int y = f.y1; y <= f.y2; y += s)
                for (int x = f.x1; x <= f.x2; x += s)
                    out.push_back({x, y, RoundPosition(double(x - f.x1) / s + 1)});
            break;
        case Decoder::Box:
        case Decoder::BoxMulti: {
            const double perLine = double(f.y2 - f.y1) / s + 1;
            for (int x = f.x1; x <= f.x2; ++x)
                for (int y = f.y1; y <= f.y2; y += s)
                    out.push_back(
                        {x, y, RoundPosition(perLine * (x - f.x1) + double(y - f.y1) / s + 1)});
            break;
        }
        case Decoder::HorizontalMarks: {
            const bool oneChannel = f.y1 == f.y2;
            for (int x = f.x1; x <= f.x2; ++x)
                for (int y = f.y1; y <= f.y2; y += s)
                    out.push_back(
                        {x, y, RoundPosition(double(oneChannel ? x - f.x1 : y - f.y1) / s + 1)});
            break;
        }
        case Decoder::VerticalMarks:
            for (int y = f.y1; y <= f.y2; ++y)
                for (int x = f.x1; x <= f.x2; ++x) out.push_back({x, y, x - f.x1 + 1});
            break;
    }
    return out;
}

// How many letters (or options) the decoder has to give for the field's positions.
int LetterCount(const FormLayout& layout, const FieldDef& f, Decoder decoder) {
    if (f.hasOptionList()) return static_cast<int>(f.options.size());
    // Static so the DecodeContext's reference stays valid; no marks are read, only the alphabet.
    static const MarkMatrix kEmpty{};
    const DecodeContext ctx{
        kEmpty, layout.blankText, layout.multiMarkText, layout.reversedOrientation, false, false,
        0};
    return static_cast<int>(
        PrepareAlphabet(decoder, ctx, f.alphabet, f.orientationCode()).letters.size());
}

// Header findings (i 0) carry no title.
LayoutFinding Make(Severity severity, Reason reason, const FormLayout& layout, int i) {
    LayoutFinding finding;
    finding.severity = severity;
    finding.reason = reason;
    finding.field = i;
    if (i > 0) finding.title = layout.field(i).title;
    return finding;
}

class Checker {
  public:
    explicit Checker(const FormLayout& layout) : layout_(layout) {}

    // Header checks come first, so their findings precede any field's within each severity list.
    std::vector<LayoutFinding> Run() {
        if (layout_.fieldCount == 0) Error(Reason::NoFields, 0);
        // Out of 1..kGridLines, the actual value is carried in the finding.
        if (layout_.expectedLineCount < 1 || layout_.expectedLineCount > kGridLines)
            Error(Reason::NoLineCount, 0).value = layout_.expectedLineCount;
        if (layout_.linesAfterEmptyLine > 0)
            Warning(Reason::LinesAfterEmptyLine, 0).count = layout_.linesAfterEmptyLine;
        if (layout_.linesBeyondFieldLimit > 0)
            Warning(Reason::TooManyFields, 0).count = layout_.linesBeyondFieldLimit;
        for (int i = 1; i <= layout_.fieldCount; ++i) CheckField(i);
        // Errors first, then warnings, each in the order found.
        std::vector<LayoutFinding> out = std::move(errors_);
        out.insert(out.end(), warnings_.begin(), warnings_.end());
        return out;
    }

  private:
    // The returned reference lets callers fill value, count or other. It is valid only until the
    // next finding is added.
    LayoutFinding& Error(Reason reason, int i) {
        return errors_.emplace_back(Make(Severity::Error, reason, layout_, i));
    }
    LayoutFinding& Warning(Reason reason, int i) {
        return warnings_.emplace_back(Make(Severity::Warning, reason, layout_, i));
    }

    void CheckField(int i) {
        const FieldDef& f = layout_.field(i);
        const QChar letter = f.typeLetter();
        // Mark-read fields have their bubbles checked only when the rectangle passes. A null kind
        // without type H is an error. This is also the path for a null-kind D, R or A field, so
        // the next branch sees only fields with a kind set.
        if (MayReadMarks(layout_, i)) {
            if (CheckRectangle(i)) CheckBubbles(i);
        } else if (f.kind.isNull() && letter != u'H') {
            Error(Reason::NoDirection, i);
        } else if (letter == u'D' || letter == u'R' || letter == u'A') {
            // The rectangle gives only the width of the value.
            if (f.charCount < 1)
                Error(f.direction == u'D' ? Reason::LastChannelBeforeFirst
                                          : Reason::LastLineBeforeFirst,
                      i);
        }
        // Text checks run for every field, whatever the branches above found.
        CheckTexts(i);
    }

    // Errors of the rectangle; true when its bubbles can be looked at.
    bool CheckRectangle(int i) {
        const FieldDef& f = layout_.field(i);
        // Reversed bounds are reported before the grid check, so one rectangle gets at most one of
        // these three errors. BeyondTimingLines still lets the bubbles be checked.
        if (f.x2 < f.x1) {
            Error(Reason::LastLineBeforeFirst, i);
            return false;
        }
        if (f.y2 < f.y1) {
            Error(Reason::LastChannelBeforeFirst, i);
            return false;
        }
        if (f.x1 < 1 || f.x2 > kGridLines || f.y1 < 1 || f.y2 > kGridChannels) {
            Error(Reason::OutsideGrid, i);
            return false;
        }
        // Skipped when the header count is below 1, since that case is already reported as
        // NoLineCount.
        if (layout_.expectedLineCount >= 1 && f.x2 > layout_.expectedLineCount) {
            LayoutFinding& e = Error(Reason::BeyondTimingLines, i);
            e.value = f.x2;
            e.count = layout_.expectedLineCount;
        }
        return true;
    }

    void CheckBubbles(int i) {
        const FieldDef& f = layout_.field(i);
        const Decoder decoder = DecoderOf(layout_, i);
        const std::vector<Bubble> bubbles = BubblesOf(f, decoder);

        // The highest position any bubble stands for is the number of letters needed.
        // HorizontalChoice over channels 1..10 with s=1 needs 10, so an alphabet of 8 letters
        // gives TooFewLetters with value 8 and count 10.
        std::set<int> positions;
        for (const Bubble& b : bubbles)
            if (b.position >= 1) positions.insert(b.position);
        const int needed = positions.empty() ? 0 : *positions.rbegin();
        const int letters = LetterCount(layout_, f, decoder);
        if (letters != needed) {
            LayoutFinding& w =
                Warning(letters < needed ? Reason::TooFewLetters : Reason::TooManyLetters, i);
            w.value = letters;
            w.count = needed;
        }

        auto& owners = IsBack(layout_, i) ? back_ : front_;
        std::set<int> others;
        for (const Bubble& b : bubbles) {
            int& owner = owners[std::size_t((b.x - 1) * kGridChannels + (b.y - 1))];
            // The first field to reach a bubble owns it. A set of other owners gives one Overlap
            // warning per earlier field, in field number order, however many bubbles they share.
            if (owner == 0)
                owner = i;
            else if (owner != i)
                others.insert(owner);
        }
        for (int other : others) Warning(Reason::Overlap, i).other = other;
    }

    void CheckTexts(int i) {
        const FieldDef& f = layout_.field(i);
        // Titles are compared after trimming. The first field with a title is remembered, and each
        // later one names that field.
        const QString title = f.title.trimmed();
        if (!title.isEmpty()) {
            const auto seen = titles_.constFind(title);
            if (seen != titles_.cend())
                Warning(Reason::DuplicateTitle, i).other = *seen;
            else
                titles_.insert(title, i);
        }
        // Warns a field after the first back field that has no "/" while some later field does. It
        // names firstBackField, at most once per field.
        if (layout_.firstBackField > 0 && i > layout_.firstBackField && !f.backMarkWritten) {
            for (int j = i + 1; j <= layout_.fieldCount; ++j) {
                if (layout_.field(j).backMarkWritten) {
                    Warning(Reason::BackFieldOutOfOrder, i).other = layout_.firstBackField;
                    break;
                }
            }
        }
        // For type B, value 9 and value 10 are each checked and warned separately, with the
        // position in value and the text as written.
        if (f.typeLetter() == u'B') {
            for (const auto& [position, text] : {std::pair{9, f.labelText}, {10, f.upperText}}) {
                if (LeadingNumber(text)) continue;
                LayoutFinding& w = Warning(Reason::BoundNotNumber, i);
                w.value = position;
                w.text = text;
            }
        }
    }

    const FormLayout& layout_;
    std::vector<LayoutFinding> errors_;
    std::vector<LayoutFinding> warnings_;
    std::vector<int> front_ = std::vector<int>(kGridLines * kGridChannels, 0);
    std::vector<int> back_ = std::vector<int>(kGridLines * kGridChannels, 0);
    QHash<QString, int> titles_;
};

}  // namespace

// A fresh Checker per call, so owner grids and titles never carry over between layouts.
std::vector<LayoutFinding> CheckLayout(const FormLayout& layout) { return Checker(layout).Run(); }

bool HasErrors(const std::vector<LayoutFinding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const LayoutFinding& f) { return f.isError(); });
}

// Field findings pass the field number and trimmed title as the first two message arguments.
// Header findings pass only their own count or value.
QString LayoutFinding::Text(bool english) const {
    const QString number = QString::number(field);
    const QString where = title.trimmed();
    auto inField = [&](MessageCode code, QStringList more) {
        return Message{code, QStringList{number, where} + more};
    };
    Message message;
    switch (reason) {
        case Reason::NoFields:
            message = {MessageCode::FindingNoFields, {}};
            break;
        case Reason::NoLineCount:
            message = {MessageCode::FindingNoLineCount, {QString::number(value)}};
            break;
        case Reason::OutsideGrid:
            message = inField(MessageCode::FindingOutsideGrid, {});
            break;
        case Reason::LastLineBeforeFirst:
            message = inField(MessageCode::FindingLastLineBeforeFirst, {});
            break;
        case Reason::LastChannelBeforeFirst:
            message = inField(MessageCode::FindingLastChannelBeforeFirst, {});
            break;
        case Reason::BeyondTimingLines:
            message = inField(MessageCode::FindingBeyondTimingLines,
                              {QString::number(value), QString::number(count)});
            break;
        case Reason::NoDirection:
            message = inField(MessageCode::FindingNoDirection, {});
            break;
        case Reason::Overlap:
            message = inField(MessageCode::FindingOverlap, {QString::number(other)});
            break;
        case Reason::TooFewLetters:
            message = inField(MessageCode::FindingTooFewLetters,
                              {QString::number(value), QString::number(count)});
            break;
        case Reason::TooManyLetters:
            message = inField(MessageCode::FindingTooManyLetters,
                              {QString::number(value), QString::number(count)});
            break;
        case Reason::DuplicateTitle:
            message = inField(MessageCode::FindingDuplicateTitle, {QString::number(other)});
            break;
        case Reason::BackFieldOutOfOrder:
            message = inField(MessageCode::FindingBackFieldOutOfOrder, {QString::number(other)});
            break;
        case Reason::TooManyFields:
            message = {MessageCode::FindingTooManyFields, {QString::number(count)}};
            break;
        case Reason::LinesAfterEmptyLine:
            message = {MessageCode::FindingLinesAfterEmptyLine, {QString::number(count)}};
            break;
        case Reason::BoundNotNumber:
            message = inField(MessageCode::FindingBoundNotNumber, {QString::number(value), text});
            break;
    }
    return MessageText(message, MessageLanguage(english));
}

}  // namespace varmok
