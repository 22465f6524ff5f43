#pragma once

#include "scoring/score_csv.h"
#include "scoring/score_results.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

#include <optional>

namespace varmok {

// Scoring as the operator asks for it: a layout file, a data file and a key file.
struct ScoreFilesResult {
    enum class Failure { None, Layout, Key, Data };
    ScoreResults results;
    Failure failure = Failure::None;
    QString error;    // why, the file or the test named, in the language asked for
    QString warning;  // most records not scored, for one reason: which, and its likely cause
    bool ok() const { return failure == Failure::None; }
};

// Loads the layout and the key, fits the key to the layout, and scores the data file.
ScoreFilesResult ScoreFiles(const QString& layoutPath, const QString& dataPath,
                            const QString& keyPath,
                            const std::optional<QString>& separator = std::nullopt,
                            bool english = true);

// Makes the results' folder when missing; empty on success, else why not (the system's reason)
// in `language`.
QString MakeScoreFolder(const QString& folder, int language = kMessageEnglish);
// results.csv and items.csv: their paths in `folder` and their bytes.
QList<std::pair<QString, QByteArray>> ScoreCsvFiles(const ScoreResults& results,
                                                    const QString& folder, DecimalMark mark);

// Writes results.csv and items.csv into `folder` (made when missing); empty on success, else
// why not, in `language`.
QString WriteScoreCsvFiles(const ScoreResults& results, const QString& folder, DecimalMark mark,
                           int language = kMessageEnglish);

}  // namespace varmok
