/*
 * Turns a SANE status into a message in the requested language: known statuses go through the
 * program's message codes, while a status the switch does not list falls back to SANE's own text,
 * which is never translated.
 */
#include "scanner/sane_status_text.h"

namespace varmok {

namespace {

// The switch has no default case, so a status value outside the listed ones falls out of it to
// MessageCode::None.
MessageCode CodeOf(SANE_Status status) {
    switch (status) {
        case SANE_STATUS_GOOD:
            return MessageCode::SaneSuccess;
        case SANE_STATUS_UNSUPPORTED:
            return MessageCode::SaneUnsupported;
        case SANE_STATUS_CANCELLED:
            return MessageCode::SaneCancelled;
        case SANE_STATUS_DEVICE_BUSY:
            return MessageCode::SaneDeviceBusy;
        case SANE_STATUS_INVAL:
            return MessageCode::SaneInvalid;
        case SANE_STATUS_EOF:
            return MessageCode::SaneEndOfFile;
        case SANE_STATUS_JAMMED:
            return MessageCode::SaneJammed;
        case SANE_STATUS_NO_DOCS:
            return MessageCode::SaneNoDocuments;
        case SANE_STATUS_COVER_OPEN:
            return MessageCode::SaneCoverOpen;
        case SANE_STATUS_IO_ERROR:
            return MessageCode::SaneIoError;
        case SANE_STATUS_NO_MEM:
            return MessageCode::SaneNoMemory;
        case SANE_STATUS_ACCESS_DENIED:
            return MessageCode::SaneAccessDenied;
    }
    return MessageCode::None;
}

}  // namespace

QString SaneStatusText(SANE_Status status, int language) {
    const MessageCode code = CodeOf(status);
    // A status of a newer SANE has only SANE's words.
    if (code == MessageCode::None) return QString::fromUtf8(sane_strstatus(status));
    return MessageText({code, {}}, language);
}

}  // namespace varmok
