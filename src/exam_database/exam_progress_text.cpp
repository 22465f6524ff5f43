/*
 * Builds the exam dialog's text from translated messages joined by newlines: the exam's totals,
 * this station's sent and waiting counts, and the last problem when one is set.
 */
#include "exam_database/exam_progress_text.h"

namespace varmok {

using namespace Qt::Literals::StringLiterals;

QString ExamProgressText(const ExamJoin& join, const StationProgress& progress, int language) {
    QString text =
        MessageText({MessageCode::ExamProgressTotal,
                     {join.exam, QString::number(progress.examSheets),
                      QString::number(progress.examStations)}},
                    language) +
        u'\n' +
        MessageText({MessageCode::ExamThisStation,
                     {QString::number(progress.sent), QString::number(progress.waiting)}},
                    language);
    if (!progress.problem.isEmpty()) text += u'\n' + MessageText(progress.problem, language);
    return text;
}

}  // namespace varmok
