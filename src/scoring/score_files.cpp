#include "scoring/score_files.h"

#include "file_safety/safe_file.h"
#include "layout/layout_loader.h"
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
    const int language = MessageLanguage(english);
    ScoreFilesResult out;
    auto fail = [&](Failure failure, MessageCode code, const QString& why) {
        out.failure = failure;
        out.error = MessageText({code, {why}}, language);
        return out;
    };
    const LayoutFile layout = LoadLayoutFile(layoutPath, english);
    if (!layout.error.isEmpty())
        return fail(Failure::Layout, MessageCode::ScoreLayoutUnreadable, layout.error);
    if (layout.layout.fieldCount == 0)
        return fail(Failure::Layout, MessageCode::ScoreLayoutNoFields, layoutPath);
    const AnswerKeyFile key = LoadAnswerKey(keyPath, language);
    if (!key.ok()) return fail(Failure::Key, MessageCode::ScoreKeyUnusable, key.error);
    const ScoringPlanResult plan = PlanScoring(key.key, layout.layout);
    if (!plan.ok())
        return fail(Failure::Key, MessageCode::ScoreKeyDoesNotFit,
                    MessageText(plan.error, language));
    ScoreFileResult scored = ScoreDataFile(dataPath, layout.layout, plan.plan, separator, english);
    if (!scored.ok()) return fail(Failure::Data, MessageCode::ScoreDataUnreadable, scored.error);
    out.results = std::move(scored.results);
    return out;
}

QString WriteScoreCsvFiles(const ScoreResults& results, const QString& folder, DecimalMark mark,
                           int language) {
    if (!QDir().mkpath(folder))
        return MessageText({MessageCode::ScoreFolderNotMade, {folder}}, language);
    const bool english = language == kMessageEnglish;
    const QDir dir(folder);
    if (QString e =
            SavePlainFile(dir.filePath(u"results.csv"_s), ResultsCsv(results, mark), english);
        !e.isEmpty())
        return e;
    return SavePlainFile(dir.filePath(u"items.csv"_s), ItemsCsv(results, mark), english);
}

}  // namespace varmok
