#pragma once

#include <cstdint>

namespace varmok {

// How the caller goes on after a reader status code.
enum class StatusOutcome : std::int16_t {
    Proceed = 0,           // no fault, or one that does not matter here
    EjectAndContinue = 1,  // eject the sheet and go on
    Stop = 2,              // the operator declined; the run's files are already closed
};

}  // namespace varmok
