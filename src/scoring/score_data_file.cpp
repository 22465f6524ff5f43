/*
 * Scores a data file line by line, holding back its first lines until the separator is known. With
 * a given separator the scorer starts before reading. Otherwise up to 20 lines are buffered,
 * DetectSeparator looks at them, and the new scorer gets the buffer before the rest of the lines.
 */
#include "scoring/score_data_file.h"

#include "reading/data_file_lines.h"
#include "scoring/record_fields.h"
#include "scoring/scorer.h"

#include <memory>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kLinesToDetect = 20;

}  // namespace

ScoreFileResult ScoreDataFile(const QString& path, const FormLayout& layout,
                              const ScoringPlan& plan, const std::optional<QString>& separator,
                              bool english) {
    std::unique_ptr<Scorer> scorer;
    QStringList firstLines;
    // Buffered lines are replayed in order and then cleared, so no record is skipped or added
    // twice.
    auto start = [&] {
        const QString used = separator ? *separator : DetectSeparator(layout, firstLines);
        scorer = std::make_unique<Scorer>(plan, layout, used);
        for (const QString& line : firstLines) scorer->add(line);
        firstLines.clear();
    };
    if (separator) start();
    qint64 torn = 0;
    const QString error = ForEachDataLine(
        path, layout.isUtf8,
        [&](const QString& line) {
            if (scorer) {
                scorer->add(line);
                return;
            }
            firstLines.append(line);
            if (firstLines.size() == kLinesToDetect) start();
        },
        &torn, english);
    if (!error.isEmpty()) return {{}, error};
    // A file of fewer than 20 lines, or an empty one, gets its scorer here, after the whole file
    // is read.
    if (!scorer) start();
    ScoreFileResult out{scorer->finish(), {}};
    // A torn tail is reported as a note on record 0, with the count the reader gave.
    if (torn > 0)
        out.results.notes.append({0, {MessageCode::ScoreTornTail, {QString::number(torn)}}, {}});
    return out;
}

}  // namespace varmok
