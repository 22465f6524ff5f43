#pragma once

#include "device/device_settings.h"
#include "device/omr_api.h"
#include "device/operator.h"
#include "device/status_outcome.h"

#include <cstdint>
#include <functional>

namespace varmok {

// How a connection attempt ended.
enum class ConnectResult {
    Ready,       // the reader is configured and can read
    NotReady,    // a connection fault, or the operator stopped at a status message
    EndProgram,  // the operator declined the reader check list: the whole program ends
};

// Turns a reader status code into a question to the operator and a decision. An unknown fault
// needs the reader opened again, which the handler asks of whoever connects it, through
// `reconnect`; it knows nothing else of the connection.
class DeviceStatusHandler {
  public:
    DeviceStatusHandler(OmrApi& api, Operator& op, const DeviceSettings& settings,
                        std::function<ConnectResult()> reconnect)
        : api_(api), operator_(op), settings_(settings), reconnect_(std::move(reconnect)) {}

    void SetRunFilesCloser(std::function<void()> close) { closeRunFiles_ = std::move(close); }

    // `mustAsk` puts the question even where the flags would eject without one; `asked` tells
    // whether the operator was asked. `aboutSheet`: the code is a fed sheet's, whose file the
    // question names when the reader could not read it.
    StatusOutcome Handle(std::uint32_t code, bool mustAsk, bool& asked, bool aboutSheet);

  private:
    OmrApi& api_;
    Operator& operator_;
    const DeviceSettings& settings_;
    std::function<ConnectResult()> reconnect_;
    std::function<void()> closeRunFiles_;
    int stops_ = 0;  // Stop outcomes given so far
};

}  // namespace varmok
