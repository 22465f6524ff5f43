#pragma once

#include "scanner/scanner_status.h"

#include <QString>

#include <sane/sane.h>

#include <opencv2/core.hpp>

#include <atomic>

namespace varmok {

// One page as a scanner delivered it, or the status that came instead.
struct AcquiredPage {
    SANE_Status status = SANE_STATUS_GOOD;
    ScanPhase phase = ScanPhase::Start;  // where a status other than good came
    cv::Mat grey;                        // 8-bit, white paper high; empty unless good
    QString error;                       // what went wrong, for the journal
    bool ok() const { return status == SANE_STATUS_GOOD; }
};

// A page larger than this many bytes of scan data is refused rather than held.
inline constexpr qint64 kMaxPageBytes = qint64(512) << 20;

// Scans one page of an open device (every frame of it) and turns it into grey: colour is mixed
// down, 16-bit samples cut to 8, line art spread to black and white. A frame type other than
// grey and colour is refused as a page without image. When `stop` is set the scan is cancelled
// between two reads, by the thread that scans: not every backend bears a cancel from another
// thread while it reads.
AcquiredPage AcquirePage(SANE_Handle handle, const std::atomic<bool>& stop);

}  // namespace varmok
