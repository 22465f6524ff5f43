/*
 * Copies groups of fields as blocks. BlockOf cuts the chosen fields out as a small layout of their
 * own, and BlockText and BlockFromText carry that block through layout file text for the
 * clipboard. PlaceBlock and RepeatBlock put shifted copies back into a layout. Each copy is made
 * by Shifted, which moves every field and counts titles and question numbers on by the spans
 * SpansOf measured over the original block. Insert splits the layout at its front/back boundary,
 * slots the copies in after given fields of each side and recomputes firstBackField, returning a
 * BlockResult with the new layout, the copies' 1-based indexes or a refusal.
 */
#include "field_block.h"

#include "layout/layout_loader.h"
#include "layout/layout_saver.h"
#include "layout/mark_matrix.h"
#include "sheet_gesture.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// "Soru 1-10", "Soru 1 - 10 " and "Alan 3": the numbers a title ends in.
const QRegularExpression& RangeEnd() {
    // Group 1 is the lazy prefix, groups 2 and 4 the range's ends, group 3 the dash with its
    // blanks and group 5 trailing blanks, so a rebuilt title keeps its spacing: "Soru 1 - 10 "
    // gives "Soru ", "1", " - ", "10", " ".
    static const QRegularExpression re(u"^(.*?)(\\d+)(\\s*-\\s*)(\\d+)(\\s*)$"_s);
    return re;
}
const QRegularExpression& NumberEnd() {
    // The lazy prefix leaves the whole trailing number to group 2, so "Alan 12" gives "Alan " and
    // "12". A range title matches here too on its last number, which is why callers try RangeEnd
    // first.
    static const QRegularExpression re(u"^(.*?)(\\d+)(\\s*)$"_s);
    return re;
}

// The bounds start inverted so the first field sets every edge. On an empty block they stay
// inverted, so callers check for fields before using them.
struct Bounds {
    int x1 = INT_MAX;
    int x2 = INT_MIN;
    int y1 = INT_MAX;
    int y2 = INT_MIN;
    int lines() const { return x2 - x1 + 1; }
    int channels() const { return y2 - y1 + 1; }
};

Bounds BoundsOf(const EditedLayout& block) {
    Bounds b;
    for (const EditedField& f : block.fields) {
        b.x1 = std::min(b.x1, f.x1);
        b.x2 = std::max(b.x2, f.x2);
        b.y1 = std::min(b.y1, f.y1);
        b.y2 = std::max(b.y2, f.y2);
    }
    return b;
}

// Positions are 1-based and inclusive; the sheet is the header's size, not the full mark grid.
bool OnSheet(const EditedField& f, const SheetSize& sheet) {
    return f.x1 >= 1 && f.x2 <= sheet.lines && f.y1 >= 1 && f.y2 <= sheet.channels;
}

// The block moved by lines and channels, `copies` blocks on in its numbering.
EditedLayout Shifted(const EditedLayout& block, int lines, int channels, int copies,
                     const BlockSpans& spans) {
    EditedLayout moved = block;
    for (EditedField& f : moved.fields) {
        f.x1 += lines;
        f.x2 += lines;
        f.y1 += channels;
        f.y2 += channels;
        // With no copies only the place changes; titles and question numbers stay as written.
        if (copies == 0) continue;
        // Only a field whose title is an "a-b" range carries its question number on.
        const bool ranged = RangeEnd().match(f.title()).hasMatch();
        f.SetTitle(TitleCountedOn(f.title(), copies, spans.range, spans.number));
        // The printed question numbers follow the title's range.
        bool numbered = false;
        // Example: question text "11", range span 10 and copies 2 give "31". Empty, "0" or
        // non-numeric text is left as it is.
        const int first = f.questionText.trimmed().toInt(&numbered);
        if (ranged && numbered && first > 0)
            f.questionText = QString::number(first + copies * spans.range);
    }
    return moved;
}

// `edited` with the copies of `blocks` put in the record after the fields `frontAfter` and
// `backAfter` of their sides (0: at the side's end).
BlockResult Insert(const EditedLayout& edited, const QList<EditedLayout>& blocks, int frontAfter,
                   int backAfter) {
    BlockResult result;
    // The record holds every front field before every back field, so frontCount splits it into the
    // two sides.
    QList<EditedField> front = edited.fields.mid(0, edited.frontCount());
    QList<EditedField> back = edited.fields.mid(edited.frontCount());
    QList<EditedField> newFront;
    QList<EditedField> newBack;
    for (const EditedLayout& b : blocks)
        for (int i = 1; i <= b.fields.size(); ++i) (b.IsBack(i) ? newBack : newFront) << b.field(i);
    // This is checked before anything is inserted, so a refusal carries no layout and no added
    // indexes.
    if (edited.fields.size() + newFront.size() + newBack.size() > kMaxFields) {
        result.refusal = BlockRefusal::TooManyFields;
        return result;
    }
    const int frontAt = frontAfter > 0 ? frontAfter : static_cast<int>(front.size());
    // backAfter is a record index, so the front count is taken off to get a place inside the back
    // list: with 5 front fields, backAfter 7 inserts after the second back field.
    const int backAt =
        backAfter > 0 ? backAfter - edited.frontCount() : static_cast<int>(back.size());
    for (int i = 0; i < newFront.size(); ++i) front.insert(frontAt + i, newFront[i]);
    for (int i = 0; i < newBack.size(); ++i) back.insert(backAt + i, newBack[i]);
    result.after = edited;
    result.after.fields = front + back;
    // Example: 5 front and 3 back fields plus one new field on each side make the back start at 7.
    result.after.firstBackField = back.isEmpty() ? 0 : static_cast<int>(front.size()) + 1;
    for (int i = 0; i < newFront.size(); ++i) result.added << frontAt + 1 + i;
    // Back copies are numbered after the whole new front: in that example, with backAfter 7, the
    // back copy lands at 6 + 2 + 1 = 9.
    for (int i = 0; i < newBack.size(); ++i)
        result.added << static_cast<int>(front.size()) + backAt + 1 + i;
    return result;
}

// The last of `indexes` on one side; 0 for none.
int LastOfSide(const EditedLayout& edited, const QList<int>& indexes, bool back) {
    // Indexes outside the layout are skipped. A result of 0 tells Insert to append at the side's
    // end.
    int last = 0;
    for (int i : indexes)
        if (i >= 1 && i <= edited.fields.size() && edited.IsBack(i) == back)
            last = std::max(last, i);
    return last;
}

}  // namespace

SheetSize SheetSizeOf(const EditedHeader& header) {
    bool ok = false;
    // The channel count is header text. Text that is not a number from 1 to kChannels falls back
    // to the full grid width; the line count is clamped to 1 through kLines.
    const int channels = header.channelText.trimmed().toInt(&ok);
    return {std::clamp(header.lineCount, 1, MarkMatrix::kLines),
            ok && channels >= 1 && channels <= MarkMatrix::kChannels ? channels
                                                                     : MarkMatrix::kChannels};
}

EditedLayout BlockOf(const EditedLayout& edited, const QList<int>& indexes) {
    EditedLayout block;
    block.header = edited.header;
    block.utf8 = edited.utf8;
    QList<int> sorted = indexes;
    // Sorting keeps record order. Because back fields follow front fields in edited, the first
    // back field met marks where the block's back side starts.
    std::sort(sorted.begin(), sorted.end());
    for (int i : sorted) {
        if (i < 1 || i > edited.fields.size()) continue;
        block.fields << edited.field(i);
        if (edited.IsBack(i) && block.firstBackField == 0)
            block.firstBackField = static_cast<int>(block.fields.size());
    }
    return block;
}

QString BlockText(const EditedLayout& block, QString& error, bool english) {
    // The block is saved through LayoutFromEdited and the file saver in UTF-8, so clipboard text
    // is what a saved file would hold.
    const LayoutBytes bytes =
        LayoutFileBytes(LayoutFromEdited(block), LayoutEncoding::Utf8, english);
    if (!bytes.ok()) {
        error = bytes.error;
        return {};
    }
    return LayoutBytesToText(bytes.bytes);
}

bool BlockFromText(const QString& text, EditedLayout& block) {
    if (text.trimmed().isEmpty()) return false;
    QByteArray bytes = text.toUtf8();
    // The bytes get the same UTF-8 marker that LayoutFromSpec puts before its text.
    if (!bytes.startsWith("\xEF\xBB\xBF")) bytes.prepend("\xEF\xBB\xBF");
    const FormLayout layout = ParseLayoutBytes(bytes);
    if (layout.fieldCount < 1) return false;
    block = EditedFromLayout(layout);
    return !block.fields.isEmpty();
}

QString TitleCountedOn(const QString& title, int copies, int rangeSpan, int numberSpan) {
    // Zero copies leaves the title as it is; PlaceBlock passes zero when the copy stays in place.
    if (copies == 0) return title;
    const QRegularExpressionMatch range = RangeEnd().match(title);
    // A range title with rangeSpan 0 falls through to the single-number rule, which counts on only
    // its last number.
    if (range.hasMatch() && rangeSpan > 0) {
        // The sums are done in qlonglong so many copies do not overflow int: "Soru 1-10" with 2
        // copies of span 10 gives "Soru 21-30".
        const qlonglong a = range.captured(2).toLongLong() + qlonglong{copies} * rangeSpan;
        const qlonglong b = range.captured(4).toLongLong() + qlonglong{copies} * rangeSpan;
        return range.captured(1) + QString::number(a) + range.captured(3) + QString::number(b) +
               range.captured(5);
    }
    const QRegularExpressionMatch number = NumberEnd().match(title);
    if (number.hasMatch() && numberSpan > 0)
        return number.captured(1) +
               QString::number(number.captured(2).toLongLong() + qlonglong{copies} * numberSpan) +
               number.captured(3);
    return title;
}

BlockSpans SpansOf(const EditedLayout& block) {
    // Range titles and single-number titles are measured apart. A kind with no titles leaves its
    // span 0.
    qlonglong rangeLow = LLONG_MAX, rangeHigh = LLONG_MIN;
    qlonglong numberLow = LLONG_MAX, numberHigh = LLONG_MIN;
    for (const EditedField& f : block.fields) {
        const QString title = f.title();
        const QRegularExpressionMatch range = RangeEnd().match(title);
        if (range.hasMatch()) {
            const qlonglong a = range.captured(2).toLongLong();
            const qlonglong b = range.captured(4).toLongLong();
            // Both ends count, so titles "Soru 1-10" and "Soru 11-20" span 20 questions. A copy
            // then reads "Soru 21-30" and "Soru 31-40".
            rangeLow = std::min({rangeLow, a, b});
            rangeHigh = std::max({rangeHigh, a, b});
            continue;
        }
        const QRegularExpressionMatch number = NumberEnd().match(title);
        if (number.hasMatch()) {
            const qlonglong n = number.captured(2).toLongLong();
            numberLow = std::min(numberLow, n);
            // Titles "Alan 3" and "Alan 5" give a number span of 3.
            numberHigh = std::max(numberHigh, n);
        }
    }
    BlockSpans spans;
    if (rangeHigh >= rangeLow) spans.range = static_cast<int>(rangeHigh - rangeLow + 1);
    if (numberHigh >= numberLow) spans.number = static_cast<int>(numberHigh - numberLow + 1);
    return spans;
}

BlockResult PlaceBlock(const EditedLayout& edited, const EditedLayout& block, bool mayStay,
                       const QList<int>& follow) {
    BlockResult result;
    if (block.fields.isEmpty()) {
        result.refusal = BlockRefusal::NoBlock;
        return result;
    }
    const SheetSize sheet = SheetSizeOf(edited.header);
    const Bounds b = BoundsOf(block);
    const BlockSpans spans = SpansOf(block);
    // Where the copy may go, nearest first: beside the block, below it, and on.
    QList<std::pair<int, int>> offsets;
    if (mayStay) offsets.append({0, 0});
    // Offsets alternate between k block widths to the right and k block heights down, nearest
    // first. They go on while either step is smaller than the sheet: a 10-line by 5-channel block
    // on a 40 by 48 sheet tries k from 1 to 9.
    for (int k = 1; k * b.channels() < sheet.channels || k * b.lines() < sheet.lines; ++k) {
        offsets.append({0, k * b.channels()});
        offsets.append({k * b.lines(), 0});
    }
    for (const auto& [lines, channels] : offsets) {
        // Any moved copy counts titles on by one block, however far it moved.
        const EditedLayout copy = Shifted(block, lines, channels, lines || channels ? 1 : 0, spans);
        bool fits = true;
        // The first offset wins where every copy field lies on the sheet and touches no field of
        // edited.
        for (int i = 1; fits && i <= copy.fields.size(); ++i) {
            if (!OnSheet(copy.field(i), sheet)) fits = false;
            const GridRect r = FieldRect(copy, i);
            for (int j = 1; fits && j <= edited.fields.size(); ++j)
                if (Touches(r, FieldRect(edited, j))) fits = false;
        }
        if (fits)
            return Insert(edited, {copy}, LastOfSide(edited, follow, false),
                          LastOfSide(edited, follow, true));
    }
    result.refusal = BlockRefusal::NoRoom;
    return result;
}

BlockResult RepeatBlock(const EditedLayout& edited, const QList<int>& indexes, int copies, int step,
                        bool down) {
    BlockResult result;
    const EditedLayout block = BlockOf(edited, indexes);
    // An empty selection, zero copies or a zero step is refused before any copy is made.
    if (block.fields.isEmpty() || copies < 1 || step < 1) {
        result.refusal = BlockRefusal::NoBlock;
        return result;
    }
    const SheetSize sheet = SheetSizeOf(edited.header);
    const BlockSpans spans = SpansOf(block);
    QList<EditedLayout> blocks;
    for (int k = 1; k <= copies; ++k) {
        const EditedLayout copy =
            Shifted(block, down ? k * step : 0, down ? 0 : k * step, k, spans);
        for (const EditedField& f : copy.fields) {
            // One copy off the sheet refuses the whole repeat.
            if (!OnSheet(f, sheet)) {
                result.refusal = BlockRefusal::OffSheet;
                return result;
            }
        }
        blocks << copy;
    }
    return Insert(edited, blocks, LastOfSide(edited, indexes, false),
                  LastOfSide(edited, indexes, true));
}

int RepeatStep(const EditedLayout& edited, const QList<int>& indexes, bool down) {
    const EditedLayout block = BlockOf(edited, indexes);
    // An empty selection gets 1, the smallest step RepeatBlock accepts.
    if (block.fields.isEmpty()) return 1;
    const Bounds b = BoundsOf(block);
    // Down proposes the block's height so copies abut. Right proposes width plus one free channel:
    // a block on channels 3 to 7 proposes 6.
    return down ? b.lines() : b.channels() + 1;
}

}  // namespace varmok
