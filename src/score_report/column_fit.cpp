#include "score_report/column_fit.h"

#include <algorithm>
#include <numeric>

namespace varmok {

ColumnFit FitColumns(const std::vector<double>& preferred, const std::vector<double>& text,
                     double padding, double room, double smallest) {
    ColumnFit fit;
    const std::size_t n = std::min(preferred.size(), text.size());
    if (n == 0) return fit;
    const double pads = padding * static_cast<double>(n);
    const double texts = std::accumulate(text.begin(), text.begin() + static_cast<long>(n), 0.0);
    if (texts + pads > room) {
        // The page lacks room: every column its text at a smaller size, cut if even that fails.
        fit.scale = texts > 0 ? std::clamp((room - pads) / texts, smallest, 1.0) : 1.0;
        const double stretch = std::min(1.0, room / (texts * fit.scale + pads));
        for (std::size_t i = 0; i < n; ++i)
            fit.widths.push_back((text[i] * fit.scale + padding) * stretch);
        return fit;
    }
    double total = 0;
    double slack = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double need = text[i] + padding;
        fit.widths.push_back(std::max(preferred[i], need));
        total += fit.widths.back();
        slack += fit.widths.back() - need;
    }
    if (total > room && slack > 0) {
        // What the wider columns would like gives way, in proportion, to what the others need.
        const double cut = (total - room) / slack;
        for (std::size_t i = 0; i < n; ++i) {
            const double need = text[i] + padding;
            fit.widths[i] -= (fit.widths[i] - need) * cut;
        }
    }
    return fit;
}

}  // namespace varmok
