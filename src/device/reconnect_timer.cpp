#include "reconnect_timer.h"

namespace varmok {

ConnectResult ReconnectTimer::ConnectOnActivation() {
    const ConnectResult result = device_.ConnectAndConfigure();
    if (result == ConnectResult::NotReady) {
        if (setReadEnabled) setReadEnabled(false);
        Start();
    }
    return result;
}

ReconnectTimer::TickResult ReconnectTimer::Tick() {
    if (!enabled_) return TickResult::Disabled;
    // A tick that falls while a message box of a configuration is open would talk to the
    // reader in the middle of that configuration.
    if (device_.IsConfiguring()) return TickResult::Busy;
    // Nor may it close, reopen and reset the reader under a sheet of a running run; it waits
    // for the run to end.
    if (isRunActive && isRunActive()) return TickResult::Busy;

    OmrApi& api = device_.api();
    api.OMR_CloseDevice();
    if (api.OMR_OpenDeviceUSB() != 0) return TickResult::StillDisconnected;

    if (setReadEnabled) setReadEnabled(true);
    enabled_ = false;
    if (device_.ConnectAndConfigure() == ConnectResult::EndProgram) return TickResult::EndProgram;
    return TickResult::Connected;
}

}  // namespace varmok
