#pragma once

#include "reading/run_view.h"

namespace varmok::cli {

// Prints a run's progress: one line per sheet saved or rejected, counting the sheets of this
// run only (the window's counter includes the earlier records a run appends to).
class CliRunView : public RunView {
  public:
    void SetRunning(bool) override {}
    void ShowDataFilePath(const QString&) override {}
    void ShowEarlierRecords(int count, const QString&) override;
    void ShowSheetCount(int count) override;
    void ShowRejectCount(int count) override;
    void SetRejectCountVisible(bool) override {}
    void ShowResults(const QString&) override {}
    void ShowLastSaved(const QString&, const QString&) override {}
    void MarkField(int, const FieldDef&, Rgb) override {}
    void SetSheetInQuestion(const SheetInQuestion* sheet) override { sheet_ = sheet; }
    const SheetInQuestion* sheetInQuestion() const { return sheet_; }

  private:
    void Print();
    const SheetInQuestion* sheet_ = nullptr;
    int sheets_ = -1;
    int rejects_ = -1;
    int sheetsBefore_ = 0;  // the counts first shown, before the run read a sheet
    int rejectsBefore_ = 0;
};

}  // namespace varmok::cli
