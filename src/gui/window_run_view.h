#pragma once

#include "reading/run_view.h"

#include <functional>

namespace Ui {
class Var_Mok;
}

namespace varmok::gui {

// What a run shows, on the widgets of the main window.
class WindowRunView : public RunView {
  public:
    explicit WindowRunView(Ui::Var_Mok& ui) : ui_(ui) {}

    std::function<void(bool running)> setRunning;
    std::function<void(const QString& view)> showLastSaved;
    std::function<void(int index, const FieldDef& field, Rgb colour)> markField;
    std::function<void(const SheetMarks& marks)> showSheetMarks;

    void SetRunning(bool running) override;
    void ShowDataFilePath(const QString& shownPath) override;
    void ShowEarlierRecords(int count, const QString& lastRecordLines) override;
    void ShowSheetCount(int count) override;
    void ShowRejectCount(int count) override;
    void SetRejectCountVisible(bool visible) override;
    void ShowResults(const QString& resultsBox) override;
    void ShowLastSaved(const QString& view, const QString& underscored) override;
    void MarkField(int index, const FieldDef& field, Rgb colour) override;
    void ShowSheetMarks(const SheetMarks& marks) override;
    void SetSheetInQuestion(const SheetInQuestion* sheet) override { sheetInQuestion_ = sheet; }

    // The sheet the run's questions are about now; null between sheets and runs.
    const SheetInQuestion* sheetInQuestion() const { return sheetInQuestion_; }

    const QString& resultsBox() const { return resultsBox_; }

  private:
    Ui::Var_Mok& ui_;
    QString resultsBox_;  // a working text of the run, not shown
    const SheetInQuestion* sheetInQuestion_ = nullptr;
};

}  // namespace varmok::gui
