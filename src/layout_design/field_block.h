#pragma once

#include "edited_layout.h"

#include <QList>
#include <QString>

namespace varmok {

// The sheet the designer places copies on: the header's timing lines and its channels.
struct SheetSize {
    int lines = 0;
    int channels = 0;
};
SheetSize SheetSizeOf(const EditedHeader& header);

// Fields copied together, as a small layout of their own: their places, their sides (through
// `firstBackField`) and their record order.
EditedLayout BlockOf(const EditedLayout& edited, const QList<int>& indexes);

// The block as layout file text, the lines the saver writes: what the clipboard holds, so a
// paste into another designer takes it as it was. Empty, with `error`, when the saver refuses.
QString BlockText(const EditedLayout& block, QString& error, bool english = false);
// The fields of layout file text; false when it holds no field.
bool BlockFromText(const QString& text, EditedLayout& block);

// A title counted on by `copies` blocks: "Soru 1-10" by one block of 10 questions becomes
// "Soru 11-20", "Alan 3" becomes "Alan 4"; `rangeSpan` and `numberSpan` are how far one block
// reaches (BlockSpans). A title that ends in no number is kept.
QString TitleCountedOn(const QString& title, int copies, int rangeSpan, int numberSpan);
struct BlockSpans {
    int range = 0;   // the questions the block's "a-b" titles cover together
    int number = 0;  // the numbers its titles ending in a number cover together
};
BlockSpans SpansOf(const EditedLayout& block);

enum class BlockRefusal { None, NoBlock, NoRoom, OffSheet, TooManyFields };

struct BlockResult {
    EditedLayout after;
    QList<int> added;  // the copies' indexes in `after`
    BlockRefusal refusal = BlockRefusal::None;
    bool ok() const { return refusal == BlockRefusal::None; }
};

// Adds a copy of `block` where it fits on the sheet without covering a field: where the block
// lies when `mayStay` (a paste from elsewhere), else beside it (to the right), below it, and
// further on the same way. Titles count on one block when the copy moved. Copies follow the
// fields `follow` of their side in the record (the originals of a duplicate), else they go at
// the end of their side.
BlockResult PlaceBlock(const EditedLayout& edited, const EditedLayout& block, bool mayStay,
                       const QList<int>& follow = {});

// The fields `indexes`, `copies` more times, each `step` timing lines down (or channels to the
// right) from the one before, titles counted on; the copies follow the block's last field in
// the record. Refused when a copy would leave the sheet.
BlockResult RepeatBlock(const EditedLayout& edited, const QList<int>& indexes, int copies, int step,
                        bool down);

// The step a repeat proposes: the block's own height (or width and one free channel).
int RepeatStep(const EditedLayout& edited, const QList<int>& indexes, bool down);

}  // namespace varmok
