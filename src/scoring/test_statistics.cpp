/*
 * Computes one test's statistics from its scored students' nets and from sums gathered in one
 * pass: the net summary, item-rest correlation, KR-20 reliability and a net histogram.
 */
#include "scoring/test_statistics.h"

#include "scoring/score_results.h"

#include <algorithm>
#include <cmath>

namespace varmok {

NetSummary SummarizeNets(const std::vector<double>& nets) {
    if (nets.empty()) return {kNoValue, kNoValue, kNoValue};
    const double n = static_cast<double>(nets.size());
    double sum = 0;
    for (const double v : nets) sum += v;
    const double mean = sum / n;
    double squares = 0;
    for (const double v : nets) squares += (v - mean) * (v - mean);
    const double sd = nets.size() > 1 ? std::sqrt(squares / (n - 1)) : 0;
    std::vector<double> sorted = nets;
    const std::size_t half = sorted.size() / 2;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(half),
                     sorted.end());
    // For an even count the median averages the upper middle value with the largest of the lower
    // half: nets 4, 1, 3, 2 give (3 + 2) / 2 = 2.5.
    double median = sorted[half];
    if (sorted.size() % 2 == 0)
        median = (median + *std::max_element(sorted.begin(),
                                             sorted.begin() + static_cast<std::ptrdiff_t>(half))) /
                 2;
    return {mean, sd, median};
}

double PointBiserialRest(double n, double right, double restOfRight, double total, double squares) {
    // rest = total - x, with x in {0, 1}: x² = x, Σx·rest = Σ_{x=1} total - Σx.
    const double sx = right;
    const double sy = total - right;
    // Σrest² expands to Σtotal² − 2Σx·total + Σx², where Σx·total over the right students is
    // restOfRight.
    const double syy = squares - 2 * restOfRight + right;
    const double sxy = restOfRight - right;
    const double vx = n * sx - sx * sx;
    const double vy = n * syy - sy * sy;
    // Everyone or no one right on the item (vx 0), or a rest that hardly varies, gives no
    // correlation.
    if (vx <= 0 || vy <= 1e-9) return kNoValue;
    return (n * sxy - sx * sy) / std::sqrt(vx * vy);
}

double KuderRichardson20(int items, double pq, double n, double total, double squares) {
    if (items < 2 || n <= 0) return kNoValue;
    const double mean = total / n;
    const double variance = squares / n - mean * mean;
    if (variance <= 1e-12) return kNoValue;
    // For example 10 items, pq 2 and variance 5 give 10/9 × 0.6 ≈ 0.67.
    return items / (items - 1.0) * (1 - pq / variance);
}

std::vector<HistogramBin> NetHistogram(const std::vector<double>& nets, int maxBins) {
    if (nets.empty()) return {};
    const auto [lo, hi] = std::minmax_element(nets.begin(), nets.end());
    const double from = std::floor(*lo);
    const double span = std::floor(*hi) + 1 - from;
    double width = 1;
    // The smallest listed width giving at most maxBins bins is used: nets 3.5 to 47 start at 3
    // with span 45, and width 5 gives 9 bins.
    for (const double w : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0}) {
        width = w;
        if (span / w <= maxBins) break;
    }
    const int count = std::max(1, static_cast<int>(std::ceil(span / width)));
    std::vector<HistogramBin> bins;
    for (int k = 0; k < count; ++k) bins.push_back({from + k * width, from + (k + 1) * width, 0});
    for (const double v : nets) {
        const int k = std::clamp(static_cast<int>(std::floor((v - from) / width)), 0, count - 1);
        ++bins[static_cast<std::size_t>(k)].count;
    }
    return bins;
}

}  // namespace varmok
