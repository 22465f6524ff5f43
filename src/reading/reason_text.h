#pragma once

#include <QString>

namespace varmok {

// The record files tell why they failed in English, as the system does. The operator reads
// the reason in the run's language: the program's own reasons and the common system ones
// are put in Turkish; anything else is shown as it came.
QString ReasonText(const QString& reason, bool english);

}  // namespace varmok
