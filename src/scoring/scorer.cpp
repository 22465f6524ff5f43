/*
 * Scores a data file record by record against a fitted key and gathers, in the same pass, the sums
 * the item statistics need. Each add cuts a record into fields and either keeps it as an unscored
 * row with a reason or hands each test's answers to scoreTest, which fills the row, the item
 * tallies and the per-test sums. finish moves the results out, ranks the scored rows and turns the
 * sums into statistics; it leaves results_ empty, so it comes after the last add.
 */
#include "scoring/scorer.h"

#include "scoring/answer_sheet.h"
#include "scoring/test_statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// The answers of a field's value: one character a question, or with the run's character
// separator between them. Empty when the value fits neither.
bool AnswerStep(QStringView value, int questions, qsizetype* step) {
    // An exact fit means one character a question. Otherwise every gap between answers must be
    // equally wide: 4 questions in "A,B,C,D" (7 characters) leave 3 extra over 3 gaps, so step is
    // 2 and the answers sit at 0, 2, 4, 6.
    if (value.size() == questions) {
        *step = 1;
        return true;
    }
    // One question leaves no gaps to spread extra characters over, and a shorter value can never
    // fit.
    if (questions < 2 || value.size() < questions) return false;
    const qsizetype extra = value.size() - questions;
    if (extra % (questions - 1) != 0) return false;
    *step = 1 + extra / (questions - 1);
    return true;
}

// Scores that print the same rank the same.
qint64 RankKey(double score) { return std::llround(score * 1e6); }

}  // namespace

// plan_ refers to the caller's plan rather than holding a copy, so that plan must outlive the
// scorer; results_ keeps its own copy for the report.
Scorer::Scorer(const ScoringPlan& plan, const FormLayout& layout, const QString& separator)
    : plan_(plan), fields_(layout, separator) {
    results_.separator = separator;
    results_.plan = plan;
    blank_ = plan.blank();
    multiple_ = plan.multiple();
    for (const TestPlan& test : plan.tests) {
        answerCount_ += test.questions;
        TestResults r;
        r.name = test.name;
        r.alphabet = test.alphabet;
        r.questions = test.questions;
        // Item rows follow booklet A's numbering, so answers from every booklet land on the same
        // row; both tally vectors start at zero, one slot a letter of the test's alphabet.
        for (int q = 0; q < test.questions; ++q) {
            ItemRow item;
            item.question = q + 1;
            item.key = test.keyInA[q];
            item.cancelled = test.cancelled[static_cast<std::size_t>(q)];
            item.choices.assign(static_cast<std::size_t>(test.alphabet.size()), 0);
            item.wrongChoices = item.choices;
            r.items.push_back(std::move(item));
        }
        results_.tests.push_back(std::move(r));
        TestSums sums;
        sums.items.resize(static_cast<std::size_t>(test.questions));
        sums_.push_back(std::move(sums));
    }
}

void Scorer::add(QStringView record) {
    StudentRow row;
    // Every record gets a row, scored or not, so the row count gives the next 1-based record
    // number.
    row.record = static_cast<int>(results_.students.size()) + 1;
    Message why;
    const bool full = fields_.cut(record, &why);
    // A student field the plan does not name (0), or that the cut did not get whole, reads as
    // empty.
    auto text = [&](int field) {
        return field > 0 && fields_.whole(field) ? fields_.value(field).trimmed().toString()
                                                 : QString();
    };
    row.number = text(plan_.numberField);
    row.name = text(plan_.nameField);
    row.booklet = text(plan_.bookletField);
    // An incomplete record is kept as an unscored row and also raised as a note, with whatever
    // number could be read.
    if (!full) {
        row.status = why;
        results_.notes.append({row.record, why, row.number});
        results_.students.push_back(std::move(row));
        return;
    }

    // Never scored against a booklet the student did not mark.
    const QStringView booklet = fields_.value(plan_.bookletField);
    if (plan_.bookletField > 0) {
        const QStringView type = booklet.trimmed();
        bool known = false;
        for (const TestPlan& test : plan_.tests) known = known || plan_.booklet(test, type);
        // Blank is tested before multiple, and only a type neither explains is reported as lacking
        // a key; these rows get a status but no note.
        if (!known) {
            if (type.isEmpty() || booklet == plan_.blankText)
                row.status = {MessageCode::ScoreBookletBlank, {}};
            else if (booklet == plan_.multiMarkText || type.contains(multiple_))
                row.status = {MessageCode::ScoreBookletMultiple, {}};
            else
                row.status = {MessageCode::ScoreBookletNoKey, {type.toString()}};
            results_.students.push_back(std::move(row));
            return;
        }
    }

    // Check every test's field before any counts change, so a record is scored whole or not.
    for (std::size_t t = 0; t < plan_.tests.size(); ++t) {
        const TestPlan& test = plan_.tests[t];
        qsizetype step = 0;
        const QStringView value = fields_.value(test.field);
        if (!AnswerStep(value, test.questions, &step)) {
            row.status = {
                MessageCode::ScoreAnswersLength,
                {test.name, QString::number(value.size()), QString::number(test.questions)}};
            results_.notes.append({row.record, row.status, row.number});
            results_.students.push_back(std::move(row));
            return;
        }
        // Without a booklet field the test's first booklet is used; PlanScoring allows only one
        // then.
        const QStringView type =
            plan_.bookletField > 0 ? booklet.trimmed() : QStringView(test.booklets.front().type);
        // A booklet type known to one test can still lack a key in another, so each test is
        // checked here.
        if (!plan_.booklet(test, type)) {
            row.status = {MessageCode::ScoreTestNoBookletKey, {test.name, type.toString()}};
            results_.students.push_back(std::move(row));
            return;
        }
    }

    row.scored = true;
    row.score = plan_.base;
    row.answers.reserve(answerCount_);
    for (std::size_t t = 0; t < plan_.tests.size(); ++t) {
        const TestPlan& test = plan_.tests[t];
        const QStringView type =
            plan_.bookletField > 0 ? booklet.trimmed() : QStringView(test.booklets.front().type);
        scoreTest(t, type, fields_.value(test.field), row);
    }
    ++results_.scored;
    results_.students.push_back(std::move(row));
}

// Relies on add's checks: the booklet exists, so the pointer is not null, and the value fits, so
// AnswerStep's result is not tested again.
bool Scorer::scoreTest(std::size_t t, QStringView bookletType, QStringView value, StudentRow& row) {
    const TestPlan& test = plan_.tests[t];
    const BookletKey& booklet = *plan_.booklet(test, bookletType);
    TestResults& results = results_.tests[t];
    TestSums& sums = sums_[t];
    qsizetype step = 1;
    AnswerStep(value, test.questions, &step);
    const bool removed = plan_.cancelledRule == CancelledRule::Removed;

    TestScore score;
    QChar odd;  // the first character that is no letter, blank or multiple mark
    rightOnItem_.assign(static_cast<std::size_t>(test.questions), 0);
    int rightOnCounted = 0;
    for (int i = 0; i < test.questions; ++i) {
        // i runs in the student's booklet order; toA moves each tally onto booklet A's row, while
        // answers keeps the booklet order.
        const QChar answer = value[i * step];
        const QChar key = booklet.key[i];
        const auto a = static_cast<std::size_t>(booklet.toA[static_cast<std::size_t>(i)]);
        ItemRow& item = results.items[a];
        row.answers.append(answer);
        const AnswerOutcome outcome = JudgeAnswer(answer, key, blank_);
        const bool right = outcome == AnswerOutcome::Right;
        const bool blank = outcome == AnswerOutcome::Blank;
        const qsizetype letter = test.alphabet.indexOf(answer);
        // A right answer and a wrong letter both count in choices, so choices holds every letter
        // picked, while only wrong ones go to wrongChoices. A character outside the alphabet that
        // is neither blank nor multiple counts as other, and the first one per test is kept for a
        // single note.
        if (blank)
            ++item.blank;
        else if (right)
            ++item.choices[static_cast<std::size_t>(letter)];
        else if (answer == multiple_)
            ++item.multiple;
        else if (letter >= 0) {
            ++item.choices[static_cast<std::size_t>(letter)];
            ++item.wrongChoices[static_cast<std::size_t>(letter)];
        } else {
            ++item.other;
            if (odd.isNull()) odd = answer;
        }

        // Cancelled questions keep their tallies above but stay out of wrong, blank and the
        // statistic sums; they count as correct for everyone unless the rule removes them.
        if (item.cancelled) {
            if (!removed) ++score.correct;
            continue;
        }
        if (right) {
            ++score.correct;
            ++item.correct;
            rightOnItem_[a] = 1;
            ++rightOnCounted;
        } else if (blank) {
            ++score.blank;
        } else {
            ++score.wrong;
        }
    }
    if (!odd.isNull())
        results_.notes.append(
            {row.record, {MessageCode::ScoreNotALetter, {test.name, QString(odd)}}, row.number});
    // A positive wrongPerCorrect takes away one correct for that many wrongs: 30 right and 8 wrong
    // with 4 give 28; 0 means no penalty.
    score.net = plan_.wrongPerCorrect > 0 ? score.correct - score.wrong / plan_.wrongPerCorrect
                                          : score.correct;
    row.totalNet += score.net;
    row.score += test.weight * score.net;
    row.tests.resize(plan_.tests.size());
    row.tests[t] = score;
    results.nets.push_back(score.net);

    // rightOnCounted covers only non-cancelled questions, unlike score.correct. Each question the
    // student got right adds that total, item included, to its restSum, which PointBiserialRest
    // later takes apart.
    sums.total += rightOnCounted;
    sums.squares += double(rightOnCounted) * rightOnCounted;
    for (std::size_t q = 0; q < rightOnItem_.size(); ++q)
        if (rightOnItem_[q]) sums.items[q].restSum += rightOnCounted;
    return true;
}

ScoreResults Scorer::finish() {
    ScoreResults out = std::move(results_);
    results_ = {};
    // Ranks: highest score first, equal scores share the smaller rank (1, 2, 2, 4).
    std::vector<std::size_t> order;
    for (std::size_t s = 0; s < out.students.size(); ++s)
        if (out.students[s].scored) order.push_back(s);
    // The stable sort keeps data-file order among equal scores; RankKey rounds to millionths, so
    // scores that differ only beyond that tie.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return RankKey(out.students[a].score) > RankKey(out.students[b].score);
    });
    for (std::size_t k = 0; k < order.size(); ++k) {
        StudentRow& row = out.students[order[k]];
        // k counts positions, so after a tie the next distinct score skips the shared places.
        row.rank = k > 0 && RankKey(out.students[order[k - 1]].score) == RankKey(row.score)
                       ? out.students[order[k - 1]].rank
                       : static_cast<int>(k) + 1;
    }

    for (std::size_t t = 0; t < out.tests.size(); ++t) {
        TestResults& test = out.tests[t];
        test.students = out.scored;
        const NetSummary summary = SummarizeNets(test.nets);
        test.mean = summary.mean;
        test.sd = summary.sd;
        test.median = summary.median;
        const double n = out.scored;
        const TestSums& sums = sums_[t];
        double pq = 0;
        int counted = 0;
        for (std::size_t q = 0; q < test.items.size(); ++q) {
            ItemRow& item = test.items[q];
            int keyChoices = item.correct;
            int best = -1;
            // The largest wrong-letter count strictly above the key's count wins; on equal counts
            // the earlier letter stays.
            for (std::size_t l = 0; l < item.wrongChoices.size(); ++l)
                if (item.wrongChoices[l] > keyChoices &&
                    (best < 0 || item.wrongChoices[l] > item.wrongChoices[std::size_t(best)]))
                    best = static_cast<int>(l);
            // Cancelled items, or no scored students, leave p and r not-a-number and beatingLetter
            // -1, and add nothing to pq or to the item count KR-20 uses.
            if (item.cancelled || n <= 0) continue;
            item.beatingLetter = best;
            // For example 30 right of 40 gives p 0.75, adding 0.1875 to pq.
            item.p = item.correct / n;
            pq += item.p * (1 - item.p);
            ++counted;
            item.r =
                PointBiserialRest(n, item.correct, sums.items[q].restSum, sums.total, sums.squares);
            item.negativeR = !std::isnan(item.r) && item.r < 0;
        }
        test.kr20 = KuderRichardson20(counted, pq, n, sums.total, sums.squares);
    }
    return out;
}

}  // namespace varmok
