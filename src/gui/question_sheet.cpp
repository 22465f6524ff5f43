/*
 * DescribeSheet turns a SheetInQuestion into what a question box shows. It builds text lines for
 * the sheet's count in the run, its identity fields, the field in question and an earlier save at
 * another station. For an unread scanned page it adds a rendering of that page. For a sheet whose
 * marks were read it adds a mark picture with outlines, and the point on that picture where the
 * field in question lies. FieldLine reads a field's title and value for the identity lines.
 */
#include "gui/question_sheet.h"

#include "messages/message.h"
#include "reading/doubtful_marks.h"
#include "reading/run_view.h"
#include "render/mark_view.h"
#include "render/page_findings_view.h"

#include <QLocale>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace varmok::gui {

namespace {

// Small enough to stand beside a question, large enough to tell a mark from a smudge.
constexpr int kCellPixels = 9;

QString FieldLine(const SheetInQuestion& sheet, int index, int language) {
    const FieldDef& field = sheet.marks->layout.field(index);
    // Trailing blanks are the field's width, not what was read.
    static const QRegularExpression trailingBlanks(u"\\s+$"_s);
    // The values are indexed by field number. Without values, the "not read yet" text stands in
    // their place.
    const QString value =
        sheet.values
            ? QString((*sheet.values)[static_cast<std::size_t>(index)]).remove(trailingBlanks)
            : MessageText({MessageCode::NotReadYet, {}}, language);
    return field.title.trimmed() + u": "_s + value;
}

}  // namespace

QuestionSheet DescribeSheet(const SheetInQuestion& sheet, int language) {
    QuestionSheet shown;
    shown.lines << MessageText({MessageCode::SheetInRun, {QString::number(sheet.count)}}, language);
    if (sheet.page) {
        // A page without a reason still gets its picture.
        if (!sheet.page->reason.isEmpty()) shown.reason = MessageText(sheet.page->reason, language);
        shown.page =
            RenderPageFindings(*sheet.page, MessageText({MessageCode::FoundOnPage, {}}, language),
                               MessageText({MessageCode::ExpectedOnPage, {}}, language));
    }
    // Without marks, only the count line and any page are shown.
    if (!sheet.marks) return shown;
    const SheetMarks& marks = *sheet.marks;
    const IdentityFields identity = FindIdentityFields(marks.layout);
    // The number comes first, then the name. An index of 0 or less means the layout has no such
    // field.
    for (int index : {identity.number, identity.name})
        if (index > 0) shown.lines << FieldLine(sheet, index, language);

    QList<FieldOutline> outlines;
    // faultyWindows is a space-separated list of field numbers. A part that is not a positive
    // number is skipped, so "3 x 12" outlines fields 3 and 12.
    for (const QString& part : marks.faultyWindows.split(u' ', Qt::SkipEmptyParts))
        if (const int index = part.toInt(); index > 0)
            outlines.append({index, colours::kFaultyField});
    // A double mark is outlined where it is: the question's row and its marks in doubt.
    const DoubtfulMarks doubt =
        sheet.field > 0 && sheet.values
            ? FindDoubtfulMarks(marks, (*sheet.values)[std::size_t(sheet.field)], sheet.field,
                                sheet.inDoubt)
            : DoubtfulMarks{};
    if (sheet.field > 0) {
        // The whole field is outlined only when no row in doubt was found. Otherwise the rows are
        // outlined and the bubbles in doubt are ringed.
        if (doubt.rows.empty()) outlines.append({sheet.field, colours::kFaultyField});
        for (const MarkArea& a : doubt.rows)
            outlines.append({sheet.field, colours::kFaultyField, a.x1, a.x2, a.y1, a.y2});
        for (const MarkArea& a : doubt.bubbles)
            outlines.append({sheet.field, colours::kMarkRing, a.x1, a.x2, a.y1, a.y2});
        shown.lines << MessageText(
            {MessageCode::FieldInQuestion,
             {QString::number(sheet.field), marks.layout.field(sheet.field).title.trimmed()}},
            language);
    }
    // A unique value saved before at another station of the exam: where and when.
    if (const auto& seen = sheet.seenElsewhere) {
        shown.lines << MessageText(
            {MessageCode::ExamSavedAt,
             {seen->station, seen->dataFile,
              seen->readAt.isValid()
                  ? QLocale(language == kMessageEnglish ? QLocale::English : QLocale::Turkish)
                        .toString(seen->readAt, QLocale::ShortFormat)
                  : u"-"_s}},
            language);
    }
    MarkViewStyle style;
    style.cellPixels = kCellPixels;
    shown.marks =
        RenderMarkView(marks.layout, marks.front, marks.back, marks.inputs, outlines, style);
    if (sheet.field > 0) {
        const FieldDef& field = marks.layout.field(sheet.field);
        // The back side is used only when the layout has back fields, the field is at or after the
        // first of them, and the back side is read.
        const bool back = marks.layout.firstBackField > 0 &&
                          sheet.field >= marks.layout.firstBackField &&
                          ReadsBackSide(marks.layout, marks.inputs);
        const MarkArea centre =
            doubt.rows.empty() ? MarkArea{field.x1, field.x2, field.y1, field.y2} : doubt.rows[0];
        const int line = (centre.x1 + centre.x2) / 2;
        const int channel = (centre.y1 + centre.y2) / 2;
        // A point outside the matrix leaves fieldCentre null, and the view then does not scroll.
        if (MarkMatrix::Contains(line, channel)) {
            shown.fieldCentre =
                MarkViewCentre(marks.layout, marks.inputs,
                               back ? SheetSide::Back : SheetSide::Front, line, channel, style);
        }
    }
    return shown;
}

}  // namespace varmok::gui
