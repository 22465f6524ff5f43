#pragma once

#include "device/device_settings.h"
#include "device/device_status.h"
#include "device/omr_api.h"
#include "device/operator.h"
#include "device/status_outcome.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace varmok {

// The program's layer over the reader: connecting and configuring it, and turning its status
// codes into messages and decisions. Talks to the reader only through OmrApi and to the
// operator only through Operator.
class OmrDevice {
  public:
    OmrDevice(OmrApi& api, Operator& op)
        : api_(api),
          operator_(op),
          status_(api, op, settings_, [this] { return ConnectAndConfigure(); }) {}
    OmrDevice(const OmrDevice&) = delete;
    OmrDevice& operator=(const OmrDevice&) = delete;

    void SetSettings(const DeviceSettings& settings) { settings_ = settings; }
    const DeviceSettings& settings() const { return settings_; }

    // The run engine's way to close its data and reject files when a status ends the run.
    void SetRunFilesCloser(std::function<void()> close) {
        status_.SetRunFilesCloser(std::move(close));
    }

    // Opens the reader, brings it into the one configuration the program reads with, learns
    // its model and units and sets up the printer.
    ConnectResult ConnectAndConfigure();

    // Explains a reader status code to the operator and tells the caller how to go on. A code
    // of 0 is Proceed without a message.
    StatusOutcome HandleDeviceStatus(std::uint32_t code) {
        bool asked = false;
        return status_.Handle(code, false, asked, true);
    }

    // The reader's model name, at most 16 characters.
    const QString& MachineName() const { return machineName_; }
    // A back-side reading unit is fitted.
    bool HasBackUnit() const { return hasBackUnit_; }
    // An imprinting unit is fitted.
    bool HasPrinter() const { return hasPrinter_; }

    // True while ConnectAndConfigure runs (its message boxes let other events through).
    bool IsConfiguring() const { return configuring_ > 0; }
    // The operator declined the check list at some point: the front end should end the program.
    bool ProgramEndRequested() const { return programEndRequested_; }

    OmrApi& api() { return api_; }
    Operator& op() { return operator_; }

    // Refusals of the column count that may be retried without a question before the operator
    // is asked anyway.
    static constexpr int kMaxUnaskedRetries = 3;

  private:
    ConnectResult Configure();
    void SendBackReadingCommand(bool on);
    void SetUpPrinter();

    OmrApi& api_;
    Operator& operator_;
    DeviceSettings settings_;
    DeviceStatusHandler status_;
    // Kept between connections: a name the reader does not deliver leaves the last one.
    std::array<std::uint8_t, OmrApi::kMachineNameSize> nameBuffer_{};
    QString machineName_;
    bool hasBackUnit_ = false;
    bool hasPrinter_ = false;
    int configuring_ = 0;
    bool programEndRequested_ = false;
};

}  // namespace varmok
