#pragma once

#include "exam_database/exam_station.h"

#include <QString>

namespace varmok {

// The exam's progress as the exam dialog shows it, in `language`: the whole exam, then this
// station's sending; the trouble last told, when there is one.
QString ExamProgressText(const ExamJoin& join, const StationProgress& progress, int language);

}  // namespace varmok
