#include "scanner/scanner_status.h"

namespace varmok {

using namespace scanner_status;

std::uint32_t ReaderStatusOf(SANE_Status status, ScanPhase phase, int side) {
    switch (status) {
        case SANE_STATUS_GOOD:
            return 0;
        case SANE_STATUS_NO_DOCS:
            // A sheet whose back page never came is faulty; a feeder empty before a sheet is
            // the end of the stack, which the operator may refill.
            return side == 1 ? kBackPageMissing : kTrayEmpty;
        case SANE_STATUS_JAMMED:
            return phase == ScanPhase::Start ? kFeedJam : kReadJam;
        case SANE_STATUS_COVER_OPEN:
            return kCoverOpen;
        case SANE_STATUS_CANCELLED:
            return kCancelled;
        case SANE_STATUS_INVAL:
        case SANE_STATUS_UNSUPPORTED:
            return kParameterError;
        case SANE_STATUS_NO_MEM:
            return kMemoryError;
        case SANE_STATUS_EOF:
            // The end of the data before any of it came: nothing to measure.
            return kNoImage;
        case SANE_STATUS_DEVICE_BUSY:
        case SANE_STATUS_IO_ERROR:
        case SANE_STATUS_ACCESS_DENIED:
            break;
    }
    // The link to the scanner failed: the device is opened again when the operator goes on.
    return kConnectionFault;
}

}  // namespace varmok
