#pragma once

#include "messages/message.h"

#include <QString>

#include <sane/sane.h>

namespace varmok {

// SANE's words for a status in `language`; in English they are SANE's own (sane_strstatus).
QString SaneStatusText(SANE_Status status, int language = kMessageEnglish);

}  // namespace varmok
