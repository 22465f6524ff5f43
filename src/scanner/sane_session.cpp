#include "scanner/sane_session.h"

#include "scanner/sane_status_text.h"

#include <sane/sane.h>

#include <mutex>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

namespace {

std::mutex sessionMutex;
int holders = 0;
SANE_Status initStatus = SANE_STATUS_GOOD;

}  // namespace

SaneSession::SaneSession() {
    const std::lock_guard lock(sessionMutex);
    if (holders == 0) {
        SANE_Int version = 0;
        initStatus = sane_init(&version, nullptr);
    }
    ++holders;
    if (initStatus != SANE_STATUS_GOOD)
        error_ = u"SANE could not be set up: "_s + SaneStatusText(initStatus);
}

SaneSession::~SaneSession() {
    const std::lock_guard lock(sessionMutex);
    if (--holders == 0 && initStatus == SANE_STATUS_GOOD) sane_exit();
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
        error = u"SANE could not list the scanners: "_s + SaneStatusText(status);
        return false;
    }
    for (const SANE_Device** d = list; d && *d; ++d) {
        devices.append({QString::fromUtf8((*d)->name), QString::fromUtf8((*d)->vendor),
                        QString::fromUtf8((*d)->model), QString::fromUtf8((*d)->type)});
    }
    return true;
}

}  // namespace varmok
