/*
 * Puts a run's output on the main window. Counts and the data file path go straight to generated
 * labels, and the results text is only stored for resultsBox(). Running state, the last-saved
 * view, field marks and sheet marks go to std::function hooks that the owner assigns. A hook left
 * empty turns its call into a no-op.
 */
#include "gui/window_run_view.h"

#include "gui/message_box_operator.h"
#include "ui_main_window.h"

namespace varmok::gui {

void WindowRunView::SetRunning(bool running) {
    if (setRunning) setRunning(running);
}

void WindowRunView::ShowDataFilePath(const QString& shownPath) { ui_.Label13->setText(shownPath); }

void WindowRunView::ShowEarlierRecords(int count, const QString& lastRecordLines) {
    ui_.Label14->setText(QString::number(count));
    // Label8 is also written by ShowLastSaved, so whichever of the two runs later decides what it
    // shows.
    ui_.Label8->setText(ShownText(lastRecordLines));
}

void WindowRunView::ShowSheetCount(int count) { ui_.Label2_0->setText(QString::number(count)); }

void WindowRunView::ShowRejectCount(int count) { ui_.Label2_3->setText(QString::number(count)); }

// Label2_2 and Label2_3 are always shown or hidden together.
void WindowRunView::SetRejectCountVisible(bool visible) {
    ui_.Label2_2->setVisible(visible);
    ui_.Label2_3->setVisible(visible);
}

void WindowRunView::ShowResults(const QString& resultsBox) { resultsBox_ = resultsBox; }

void WindowRunView::ShowLastSaved(const QString& view, const QString& underscored) {
    // The view text goes only to the hook; the underscored text goes to Label8 even when no hook
    // is set.
    if (showLastSaved) showLastSaved(view);
    ui_.Label8->setText(ShownText(underscored));
}

void WindowRunView::MarkField(int index, const FieldDef& field, Rgb colour) {
    if (markField) markField(index, field, colour);
}

}  // namespace varmok::gui

namespace varmok::gui {

void WindowRunView::ShowSheetMarks(const SheetMarks& marks) {
    if (showSheetMarks) showSheetMarks(marks);
}

}  // namespace varmok::gui
