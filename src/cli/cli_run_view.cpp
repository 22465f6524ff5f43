/*
 * Prints progress counted from the first counts the run reports: the first sheet and reject counts
 * are kept as a baseline, and every later change prints both totals since then.
 */
#include "cli_run_view.h"

#include <cstdio>

namespace varmok::cli {

void CliRunView::ShowEarlierRecords(int count, const QString&) {
    std::printf("earlier records in the data file: %d\n", count);
    // A run killed later still leaves what it said so far.
    std::fflush(stdout);
}

void CliRunView::ShowSheetCount(int count) {
    // The first call only sets the baseline, because sheets_ starts at -1. Example: counts 12 then
    // 13 print "sheets saved: 1"; a repeated 13 prints nothing.
    const bool changed = sheets_ >= 0 && count != sheets_;
    if (sheets_ < 0) sheetsBefore_ = count;
    sheets_ = count;
    if (changed) Print();
}

void CliRunView::ShowRejectCount(int count) {
    const bool changed = rejects_ >= 0 && count != rejects_;
    if (rejects_ < 0) rejectsBefore_ = count;
    rejects_ = count;
    if (changed) Print();
}

void CliRunView::Print() {
    std::printf("sheets saved: %d, rejected: %d\n", sheets_ - sheetsBefore_,
                rejects_ - rejectsBefore_);
    std::fflush(stdout);
}

}  // namespace varmok::cli
