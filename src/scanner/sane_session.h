#pragma once

#include "messages/message.h"

#include <QList>
#include <QString>

#include <sane/sane.h>

namespace varmok {

// One scanner SANE finds.
struct ScannerDevice {
    QString name;  // what sane_open takes, e.g. "fujitsu:fi-7160:1234"
    QString vendor;
    QString model;
    QString type;  // "flatbed scanner", "sheetfed scanner", ...
};

// SANE, set up at the first holder and kept for the rest of the program: backends may keep a
// reader thread running past sane_close, and sane_exit unloads them under it.
class SaneSession {
  public:
    SaneSession();
    ~SaneSession() = default;
    SaneSession(const SaneSession&) = delete;
    SaneSession& operator=(const SaneSession&) = delete;

    // Why SANE could not be set up, in `language`; empty when it was.
    QString error(int language = kMessageEnglish) const;
    bool ok() const { return status_ == SANE_STATUS_GOOD; }

  private:
    SANE_Status status_ = SANE_STATUS_GOOD;
};

// The scanners SANE finds, local and on the network as its configuration says; false with an
// error text when SANE cannot be asked.
bool ListScanners(QList<ScannerDevice>& devices, QString& error);

}  // namespace varmok
