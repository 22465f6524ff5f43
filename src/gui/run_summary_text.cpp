/*
 * Builds the texts the window shows when a run ends and when no program can show a folder or a web
 * page, each worded by MessageText in the language given. RunSummaryText joins the counts, the
 * data file name, the elapsed time and the rate with middle dots.
 */
#include "gui/run_summary_text.h"

#include "messages/message.h"

using namespace Qt::Literals::StringLiterals;

namespace varmok::gui {

QString RunSummaryText(const RunSummary& run, const QString& dataFileName, qint64 elapsedMs,
                       int language) {
    if (run.runResult.isEmpty()) return {};
    // Rounds to the nearest second: 1499 ms gives 1 and 1500 ms gives 2.
    const qint64 seconds = (elapsedMs + 500) / 1000;
    // Minutes unpadded and seconds padded to two digits, so 125 seconds gives "2:05".
    const QString time = u"%1:%2"_s.arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
    // Every outcome counts toward the rate: 20 saved, 5 rejected and 5 dropped in 45000 ms give 30
    // × 60000 / 45000 = 40 sheets a minute.
    const int sheets = run.saved + run.rejected + run.dropped;
    // A run shorter than a second tells no rate worth showing.
    const QString rate =
        elapsedMs >= 1000 ? QString::number(qRound(sheets * 60000.0 / double(elapsedMs))) : u"-"_s;
    const QString counts = MessageText(
        {MessageCode::RunSummaryCounts,
         {QString::number(run.saved), QString::number(run.rejected), QString::number(run.dropped)}},
        language);
    const QString pace = MessageText({MessageCode::RunSummaryPace, {rate}}, language);
    return counts + u" · "_s + dataFileName + u" · "_s + time + u" · "_s + pace;
}

QString NoFileManagerText(const QString& path, int language) {
    return MessageText({MessageCode::NoFileManager, {path}}, language);
}

QString NoBrowserText(const QString& address, int language) {
    return MessageText({MessageCode::NoBrowser, {address}}, language);
}

}  // namespace varmok::gui
