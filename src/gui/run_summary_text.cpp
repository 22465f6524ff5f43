#include "gui/run_summary_text.h"

using namespace Qt::Literals::StringLiterals;

namespace varmok::gui {

QString RunSummaryText(const RunSummary& run, const QString& dataFileName, qint64 elapsedMs,
                       int language) {
    if (run.runResult.isEmpty()) return {};
    const bool english = language == 1;
    const qint64 seconds = (elapsedMs + 500) / 1000;
    const QString time = u"%1:%2"_s.arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
    const int sheets = run.saved + run.rejected + run.dropped;
    // A run shorter than a second tells no rate worth showing.
    const QString rate =
        elapsedMs >= 1000 ? QString::number(qRound(sheets * 60000.0 / double(elapsedMs))) : u"-"_s;
    const QString counts = english ? u"Saved %1, rejected %2, dropped %3"_s
                                   : u"Kaydedilen %1, hatalı %2, atlanan %3"_s;
    const QString pace = english ? u"%1 sheets a minute"_s : u"dakikada %1 kağıt"_s;
    return counts.arg(run.saved).arg(run.rejected).arg(run.dropped) + u" · "_s + dataFileName +
           u" · "_s + time + u" · "_s + pace.arg(rate);
}

QString NoFileManagerText(const QString& path, int language) {
    return (language == 1 ? u"Nothing on this computer can show folders: %1"_s
                          : u"Bu bilgisayarda klasörleri gösterecek program yok: %1"_s)
        .arg(path);
}

QString NoBrowserText(const QString& address, int language) {
    return (language == 1 ? u"Nothing on this computer can open web pages: %1"_s
                          : u"Bu bilgisayarda web sayfalarını açacak program yok: %1"_s)
        .arg(address);
}

}  // namespace varmok::gui
