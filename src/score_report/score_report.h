#pragma once

#include "scoring/score_csv.h"
#include "scoring/score_results.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace varmok {

// The printable report: a summary page, per test the histogram of nets, its figures and the
// item table with the questions to look at flagged, then the ranking and the records not
// scored. A4 PDF drawn with QPdfWriter.
QByteArray ScoreReportPdf(const ScoreResults& results);

// Writes the report to `path` (replaced in one step); empty on success, else why not, in
// `language`.
QString WriteScoreReport(const ScoreResults& results, const QString& path,
                         int language = kMessageEnglish);

// Writes results.csv, items.csv and report.pdf into `folder` (made when missing): all three, or
// none of them replaced. None may be one of `inputs` (the files the results were made from).
// Empty on success, else why not, in `language`.
QString WriteScoreFiles(const ScoreResults& results, const QString& folder, DecimalMark mark,
                        const QStringList& inputs, int language = kMessageEnglish);

}  // namespace varmok
