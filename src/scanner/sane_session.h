#pragma once

#include <QList>
#include <QString>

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

    // Why SANE could not be set up; empty when it was.
    const QString& error() const { return error_; }
    bool ok() const { return error_.isEmpty(); }

  private:
    QString error_;
};

// The scanners SANE finds, local and on the network as its configuration says; false with an
// error text when SANE cannot be asked.
bool ListScanners(QList<ScannerDevice>& devices, QString& error);

}  // namespace varmok
