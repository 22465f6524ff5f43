#pragma once

#include "layout/form_layout.h"
#include "scoring/record_fields.h"
#include "scoring/score_results.h"
#include "scoring/scoring_plan.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace varmok {

// Scores records one by one and gathers what the item statistics need as it goes, so that a
// data file is read once.
class Scorer {
  public:
    Scorer(const ScoringPlan& plan, const FormLayout& layout, const QString& separator);

    void add(QStringView record);
    // Ranks, test statistics and item statistics of everything added.
    ScoreResults finish();

  private:
    struct ItemSums {
        double restSum = 0;  // Σ of the test's correct answers over students right on the item
    };
    struct TestSums {
        double total = 0;    // Σ of correct answers to the non-cancelled questions
        double squares = 0;  // Σ of their squares
        std::vector<ItemSums> items;
    };

    bool scoreTest(std::size_t t, QStringView bookletType, QStringView value, StudentRow& row);

    const ScoringPlan& plan_;
    RecordFields fields_;
    ScoreResults results_;
    std::vector<TestSums> sums_;
    std::vector<std::uint8_t> rightOnItem_;  // scratch: one flag per question of a test
    QChar blank_;
    QChar multiple_;
    qsizetype answerCount_ = 0;  // questions of all tests
};

}  // namespace varmok
