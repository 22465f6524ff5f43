#include "scanner/sane_session.h"

#include "scanner/sane_status_text.h"

#include <sane/sane.h>

#include <csignal>
#include <mutex>

namespace varmok {

namespace {

std::mutex sessionMutex;
bool initialised = false;

}  // namespace

SaneSession::SaneSession() {
    const std::lock_guard lock(sessionMutex);
    if (initialised) return;
    // Backends write to pipes of their reader threads and to network sockets whose other end
    // may be gone after a cancel; that must be an error of the write, not the program's end.
    std::signal(SIGPIPE, SIG_IGN);
    SANE_Int version = 0;
    const SANE_Status status = sane_init(&version, nullptr);
    // A failure is tried again by the next holder: the user may have mended the set-up.
    if (status == SANE_STATUS_GOOD)
        initialised = true;
    else
        status_ = status;
}

QString SaneSession::error(int language) const {
    if (ok()) return QString();
    return MessageText({MessageCode::SaneNotSetUp, {SaneStatusText(status_, language)}}, language);
}

bool ListScanners(QList<ScannerDevice>& devices, QString& error) {
    devices.clear();
    const SaneSession session;
    if (!session.ok()) {
        error = session.error();
        return false;
    }
    const SANE_Device** list = nullptr;
    const SANE_Status status = sane_get_devices(&list, SANE_FALSE);
    if (status != SANE_STATUS_GOOD) {
        error =
            MessageText({MessageCode::SaneCannotList, {SaneStatusText(status)}}, kMessageEnglish);
        return false;
    }
    for (const SANE_Device** d = list; d && *d; ++d) {
        devices.append({QString::fromUtf8((*d)->name), QString::fromUtf8((*d)->vendor),
                        QString::fromUtf8((*d)->model), QString::fromUtf8((*d)->type)});
    }
    return true;
}

}  // namespace varmok
