/*
 * Runs scoring from three file paths. It loads the layout, loads the answer key, plans scoring
 * against the layout, then scores the data file; the first failure stops it with a Failure kind
 * and a worded error. After scoring it looks at the refused records. If none were scored, or one
 * reason covers more than half of all records, it adds an error or a warning with a likely cause.
 * The other functions make the output folder and write results.csv and items.csv into it.
 */
#include "scoring/score_files.h"

#include "file_safety/safe_file.h"
#include "layout/layout_loader.h"
#include "layout/other_encoding.h"
#include "scoring/answer_key.h"
#include "scoring/score_data_file.h"
#include "scoring/scoring_plan.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <map>
#include <utility>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

namespace {

// Why records were not scored, as likely as it can be told: the data file in the other
// encoding, records that do not fit the layout, a booklet field that holds no booklet types;
// else the reason the records themselves give.
QString LikelyCause(const QString& dataPath, const FormLayout& layout, const AnswerKey& key,
                    const Message& reason, int language) {
    QFile file(dataPath);
    // A file that is not plain or cannot be opened skips the encoding check and goes on to the
    // reason.
    if (NotPlainFileReason(dataPath, true).isEmpty() && file.open(QIODevice::ReadOnly)) {
        // Only the first 1 MiB (1 << 20 bytes) is checked for the encoding other than the
        // layout's.
        switch (OtherEncodingOf(file.read(qint64(1) << 20), layout.isUtf8)) {
            case OtherEncoding::Utf8:
                return MessageText({MessageCode::ScoreCauseDataUtf8, {dataPath}}, language);
            case OtherEncoding::Ansi:
                return MessageText({MessageCode::ScoreCauseDataAnsi, {dataPath}}, language);
            case OtherEncoding::None:
                break;
        }
    }
    // Short-record reasons point to the record width, and booklet reasons point to the key's
    // booklet field; any other reason is worded as it is.
    switch (reason.code) {
        case MessageCode::ScoreShortRecord:
        case MessageCode::ScoreShortSeparatedRecord:
            return MessageText({MessageCode::ScoreCauseRecordWidth, {}}, language);
        case MessageCode::ScoreBookletBlank:
        case MessageCode::ScoreBookletMultiple:
        case MessageCode::ScoreBookletNoKey:
            return MessageText({MessageCode::ScoreCauseBookletField, {key.bookletField}}, language);
        default:
            return MessageText(reason, language);
    }
}

}  // namespace

ScoreFilesResult ScoreFiles(const QString& layoutPath, const QString& dataPath,
                            const QString& keyPath, const std::optional<QString>& separator,
                            bool english) {
    using Failure = ScoreFilesResult::Failure;
    const int language = MessageLanguage(english);
    ScoreFilesResult out;
    // Sets the failure kind and error and returns out, with its results still empty.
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
    if (!plan.ok()) {
        QString why = MessageText(plan.error, language);
        // Field names that are not found because the layout is read in the wrong encoding.
        const FileBytes layoutBytes = ReadPlainFile(layoutPath, kSmallFileLimit, english);
        // A hint is added only when the layout is read as non-UTF-8 but its bytes look like UTF-8.
        if (!layout.layout.isUtf8 && layoutBytes.ok() &&
            OtherEncodingOf(layoutBytes.bytes, false) == OtherEncoding::Utf8)
            why +=
                u"; "_s + MessageText({MessageCode::LayoutUtf8WithoutMark, {layoutPath}}, language);
        return fail(Failure::Key, MessageCode::ScoreKeyDoesNotFit, why);
    }
    ScoreFileResult scored = ScoreDataFile(dataPath, layout.layout, plan.plan, separator, english);
    if (!scored.ok()) return fail(Failure::Data, MessageCode::ScoreDataUnreadable, scored.error);
    out.results = std::move(scored.results);

    // Nothing scored, or most records refused for one reason, is told with its likely cause.
    const int records = static_cast<int>(out.results.students.size());
    const int unscored = records - out.results.scored;
    // With no records, or with every record scored, there is nothing to tell.
    if (records == 0 || unscored == 0) return out;
    std::map<MessageCode, std::pair<int, Message>> reasons;  // how many, and the first
    for (const StudentRow& row : out.results.students) {
        if (row.scored) continue;
        auto& [count, first] = reasons[row.status.code];
        // count++ == 0 holds only for the first row with this code, so the first message is kept
        // for its arguments.
        if (count++ == 0) first = row.status;
    }
    // Among equal counts, max_element keeps the first in the map's code order. The map is not
    // empty here, since unscored is above 0.
    const auto common = std::max_element(reasons.begin(), reasons.end(), [](auto& a, auto& b) {
        return a.second.first < b.second.first;
    });
    // With 100 records and 40 refused for one reason, 80 <= 100, so there is no warning. With 55
    // refused for one reason, 110 > 100, so a warning is given.
    if (out.results.scored > 0 && common->second.first * 2 <= records) return out;
    const QString cause =
        LikelyCause(dataPath, layout.layout, key.key, common->second.second, language);
    // If nothing was scored, the run becomes a data failure, though the results are kept.
    if (out.results.scored == 0) {
        out.failure = Failure::Data;
        out.error = MessageText(
            {MessageCode::ScoreNothingScored, {QString::number(records), cause}}, language);
        return out;
    }
    out.warning = MessageText({MessageCode::ScoreMostNotScored,
                               {QString::number(unscored), QString::number(records), cause}},
                              language);
    return out;
}

QString MakeScoreFolder(const QString& folder, int language) {
    if (const QString why = MakeFolders(folder); !why.isEmpty())
        return MessageText({MessageCode::ScoreFolderNotMade, {folder, why}}, language);
    return {};
}

QList<std::pair<QString, QByteArray>> ScoreCsvFiles(const ScoreResults& results,
                                                    const QString& folder, DecimalMark mark) {
    const QDir dir(folder);
    return {{dir.filePath(u"results.csv"_s), ResultsCsv(results, mark)},
            {dir.filePath(u"items.csv"_s), ItemsCsv(results, mark)}};
}

QString WriteScoreCsvFiles(const ScoreResults& results, const QString& folder, DecimalMark mark,
                           int language) {
    // The folder is made first; the files are written only if that succeeds.
    if (QString error = MakeScoreFolder(folder, language); !error.isEmpty()) return error;
    return SavePlainFiles(ScoreCsvFiles(results, folder, mark), language == kMessageEnglish);
}

}  // namespace varmok
