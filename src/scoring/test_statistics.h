#pragma once

#include <QString>

#include <vector>

namespace varmok {

struct NetSummary {
    double mean;
    double sd;  // sample standard deviation (n - 1); 0 for one student
    double median;
};

// Mean, standard deviation and median; not-a-number for no values.
NetSummary SummarizeNets(const std::vector<double>& nets);

// The Pearson correlation between being right on an item (1/0) and the number right on the
// test's other counted items, from sums gathered in one pass: `n` students, `right` of them
// right on the item, `restOfRight` the sum of their totals, and the sum and sum of squares of
// every student's total (item included). Not-a-number when either side does not vary.
double PointBiserialRest(double n, double right, double restOfRight, double total, double squares);

// KR-20 of `items` counted items whose p(1 - p) add up to `pq`, over `n` students whose totals
// add up to `total` with squares `squares` (population variance). Not-a-number for fewer than
// two items or totals that do not vary.
double KuderRichardson20(int items, double pq, double n, double total, double squares);

// A histogram of nets: bins of a round width over the nets' range.
struct HistogramBin {
    double from;  // inclusive
    double to;    // exclusive
    int count;
};
std::vector<HistogramBin> NetHistogram(const std::vector<double>& nets, int maxBins = 20);

}  // namespace varmok
