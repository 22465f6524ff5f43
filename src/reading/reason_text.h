#pragma once

#include <QString>

namespace varmok {

// The record files tell why they failed in English, as the system does. The operator reads
// the reason in the run's language: a reason of the program's own is worded again from its
// message code, the common system ones too, through the translation file; anything else is
// shown as it came.
QString ReasonText(const QString& reason, bool english);

}  // namespace varmok
