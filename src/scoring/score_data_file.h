#pragma once

#include "layout/form_layout.h"
#include "scoring/score_results.h"
#include "scoring/scoring_plan.h"

#include <QString>

#include <optional>

namespace varmok {

struct ScoreFileResult {
    ScoreResults results;
    QString error;  // the data file could not be read
    bool ok() const { return error.isEmpty(); }
};

// Scores every record of a data file written with `layout`. `separator`: the one between the
// field values; without it the records' first lines tell (none, or the one they show).
ScoreFileResult ScoreDataFile(const QString& path, const FormLayout& layout,
                              const ScoringPlan& plan,
                              const std::optional<QString>& separator = std::nullopt,
                              bool english = false);

}  // namespace varmok
