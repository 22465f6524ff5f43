#pragma once

#include "device/omr_device.h"

#include <functional>

namespace varmok {

// The reconnect timer of the main window as a controller without a clock: the windowed front
// end calls Tick() from a QTimer every kIntervalMs while IsEnabled(), tests call it directly.
// It is enabled from the start, so the first tick configures the reader once more even when
// the connection on activation succeeded.
class ReconnectTimer {
  public:
    static constexpr int kIntervalMs = 1000;

    enum class TickResult {
        Disabled,           // the timer is off: nothing done
        Busy,               // a configuration or a reading run is under way: skipped
        StillDisconnected,  // the reader did not open; try again next tick
        Connected,          // the reader opened; read enabled, timer off, configured again
        EndProgram,         // the operator declined the check list while configuring
    };

    explicit ReconnectTimer(OmrDevice& device) : device_(device) {}

    // Called with false when reading must wait for the reader, with true once it answers.
    std::function<void(bool)> setReadEnabled;
    // True while a reading run is under way; its sheet loop lets ticks through between sheets.
    std::function<bool()> isRunActive;

    bool IsEnabled() const { return enabled_; }
    void Start() { enabled_ = true; }
    void Stop() { enabled_ = false; }

    // The main window became active: connect, and on failure disable reading and start
    // ticking.
    ConnectResult ConnectOnActivation();

    TickResult Tick();

  private:
    OmrDevice& device_;
    bool enabled_ = true;
};

}  // namespace varmok
