/*
 * Builds one student's answer sheet from scoring results by walking the plan's tests in order. For
 * each test it picks the booklet key the student was scored against, reads that test's slice of
 * the student's kept answer string, and pairs each answer with the key and booklet A's question
 * number, judged as scoring judges it. SheetHeading and SheetTotalsRows turn a finished sheet into
 * a heading line and a totals table. Both read the refusal to tell apart a sheet that could not be
 * built.
 */
#include "scoring/answer_sheet.h"

#include "scoring/score_csv.h"

namespace varmok {

using namespace Qt::Literals::StringLiterals;

AnswerSheet StudentAnswerSheet(const ScoreResults& results, std::size_t student) {
    AnswerSheet sheet;
    // The index is 0-based, but the refusal shows it 1-based: index 4 is reported as 5.
    if (student >= results.students.size()) {
        sheet.refusal = {MessageCode::SheetNoAnswers, {QString::number(student + 1)}};
        return sheet;
    }
    const StudentRow& row = results.students[student];
    sheet.student = row;
    sheet.scored = results.scored;
    // An unscored row still fills student and scored, so the heading can name who was refused; the
    // refusal is the row's own status.
    if (!row.scored) {
        sheet.refusal = row.status;
        return sheet;
    }
    const ScoringPlan& plan = results.plan;
    qsizetype questions = 0;
    // The kept answers hold every test's answers back to back, so their length must equal this
    // sum: tests of 40 and 20 questions need 60 characters.
    for (const TestPlan& test : plan.tests) questions += test.questions;
    // Results made without the answers kept (or by another plan) cannot show them.
    if (row.answers.size() != questions || row.tests.size() != plan.tests.size()) {
        sheet.refusal = {MessageCode::SheetNoAnswers, {QString::number(row.record)}};
        return sheet;
    }
    const QChar blank = plan.blank();
    const QChar multiple = plan.multiple();
    // The offset in row.answers where the current test's answers begin; it moves on by
    // test.questions after each test.
    qsizetype at = 0;
    for (std::size_t t = 0; t < plan.tests.size(); ++t) {
        const TestPlan& test = plan.tests[t];
        // With a booklet field (index above 0) the student's own type is used; without one, every
        // student is scored against the test's first booklet key.
        const QString type = plan.bookletField > 0 ? row.booklet : test.booklets.front().type;
        const BookletKey* booklet = plan.booklet(test, type);
        if (!booklet) {
            sheet.refusal = {MessageCode::ScoreTestNoBookletKey, {test.name, type}};
            // Tests built before the missing key are dropped, so a refused sheet carries no tests.
            sheet.tests.clear();
            return sheet;
        }
        // This is overwritten for each test, so the last test's type remains.
        sheet.booklet = type;
        SheetTest out;
        out.name = test.name;
        out.score = row.tests[t];
        for (int i = 0; i < test.questions; ++i) {
            SheetAnswer a;
            a.question = i + 1;
            // toA maps the booklet's 0-based question to A's 0-based one. If booklet B's question
            // 3 is A's question 7, then toA[2] is 6 and questionInA is 7.
            a.questionInA = booklet->toA[static_cast<std::size_t>(i)] + 1;
            a.key = booklet->key[i];
            a.answer = row.answers[at + i];
            // The double-mark character counts as multiple only when it is not itself the key.
            a.multiple = a.answer == multiple && a.answer != a.key;
            // Cancellation is kept in A's numbering, so it is looked up at questionInA - 1, and it
            // overrides the judged outcome.
            a.outcome = test.cancelled[static_cast<std::size_t>(a.questionInA - 1)]
                            ? AnswerOutcome::Cancelled
                            : JudgeAnswer(a.answer, a.key, blank);
            out.reordered = out.reordered || a.questionInA != a.question;
            out.answers.push_back(a);
        }
        at += test.questions;
        sheet.tests.push_back(std::move(out));
    }
    return sheet;
}

QString SheetHeading(const AnswerSheet& sheet, int language) {
    const StudentRow& s = sheet.student;
    // The number alone when there is no name; otherwise the number, three spaces and the name.
    const QString who = s.name.isEmpty() ? s.number : s.number + u"   "_s + s.name;
    if (!s.scored || !sheet.ok())
        return MessageText(
            {MessageCode::SheetNotScored, {who, MessageText(sheet.refusal, language)}}, language);
    return MessageText(
        {MessageCode::SheetStudent,
         {who, sheet.booklet, FormatDecimal(s.totalNet, kNetDecimals, DecimalMark::Comma),
          FormatDecimal(s.score, kScoreDecimals, DecimalMark::Comma), QString::number(s.rank),
          QString::number(sheet.scored)}},
        language);
}

QList<QStringList> SheetTotalsRows(const AnswerSheet& sheet) {
    auto net = [](double value) { return FormatDecimal(value, kNetDecimals, DecimalMark::Comma); };
    QList<QStringList> rows = {{u"Test"_s, u"D"_s, u"Y"_s, u"B"_s, u"Net"_s}};
    // Counts are summed per test, but the net total comes from student.totalNet rather than from a
    // sum of test nets.
    TestScore total;
    for (const SheetTest& t : sheet.tests) {
        rows.append({t.name, QString::number(t.score.correct), QString::number(t.score.wrong),
                     QString::number(t.score.blank), net(t.score.net)});
        total.correct += t.score.correct;
        total.wrong += t.score.wrong;
        total.blank += t.score.blank;
    }
    // A sheet with no tests, such as a refused one, gets only the header row.
    if (!sheet.tests.empty())
        rows.append({u"Toplam Net"_s, QString::number(total.correct), QString::number(total.wrong),
                     QString::number(total.blank), net(sheet.student.totalNet)});
    return rows;
}

}  // namespace varmok
