#pragma once

#include <QString>

#include <sane/sane.h>

namespace varmok {

// SANE's own words for a status, in English.
QString SaneStatusText(SANE_Status status);

}  // namespace varmok
