#include "scoring/score_files.h"

#include "layout/layout_loader.h"
#include "layout/safe_file.h"
#include "scoring/answer_key.h"
#include "scoring/score_data_file.h"
#include "scoring/scoring_plan.h"

#include <QDir>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

ScoreFilesResult ScoreFiles(const QString& layoutPath, const QString& dataPath,
                            const QString& keyPath, const std::optional<QString>& separator,
                            bool english) {
    using Failure = ScoreFilesResult::Failure;
    ScoreFilesResult out;
    auto fail = [&out](Failure failure, const QString& error) {
        out.failure = failure;
        out.error = error;
        return out;
    };
    auto say = [english](const QString& en, const QString& tr) { return english ? en : tr; };
    const LayoutFile layout = LoadLayoutFile(layoutPath, english);
    if (!layout.error.isEmpty())
        return fail(
            Failure::Layout,
            say(u"cannot read the layout: "_s, u"Form dosyası okunamadı: "_s) + layout.error);
    if (layout.layout.fieldCount == 0)
        return fail(Failure::Layout,
                    say(u"the layout %1 defines no fields"_s, u"%1 form dosyasında alan yok"_s)
                        .arg(layoutPath));
    const AnswerKeyResult key = LoadAnswerKey(keyPath);
    if (!key.ok())
        return fail(
            Failure::Key,
            say(u"cannot use the key: "_s, u"Cevap anahtarı kullanılamıyor: "_s) + key.error);
    const ScoringPlanResult plan = PlanScoring(key.key, layout.layout);
    if (!plan.ok())
        return fail(Failure::Key, say(u"the key does not fit the layout: "_s,
                                      u"Cevap anahtarı forma uymuyor: "_s) +
                                      plan.error);
    ScoreFileResult scored = ScoreDataFile(dataPath, layout.layout, plan.plan, separator, english);
    if (!scored.ok())
        return fail(
            Failure::Data,
            say(u"cannot read the data file: "_s, u"Veri dosyası okunamadı: "_s) + scored.error);
    out.results = std::move(scored.results);
    return out;
}

QString WriteScoreCsvFiles(const ScoreResults& results, const QString& folder, DecimalMark mark) {
    if (!QDir().mkpath(folder)) return u"cannot make the folder %1"_s.arg(folder);
    const QDir dir(folder);
    if (QString e = SavePlainFile(dir.filePath(u"results.csv"_s), ResultsCsv(results, mark), true);
        !e.isEmpty())
        return e;
    return SavePlainFile(dir.filePath(u"items.csv"_s), ItemsCsv(results, mark), true);
}

}  // namespace varmok
