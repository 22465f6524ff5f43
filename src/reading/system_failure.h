#pragma once

#include "messages/message.h"

namespace varmok {

// A failure the system reported by its error number; none for 0.
inline Message SystemFailure(int error) {
    if (error == 0) return {};
    return {MessageCode::SystemError, {QString::number(error)}};
}

}  // namespace varmok
