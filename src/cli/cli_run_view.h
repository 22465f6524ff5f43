#pragma once

#include "reading/run_view.h"

namespace varmok::cli {

// Prints a run's progress: one line per sheet saved or rejected.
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

  private:
    void Print();
    int sheets_ = -1;
    int rejects_ = -1;
};

}  // namespace varmok::cli
