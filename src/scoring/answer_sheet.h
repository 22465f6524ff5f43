#pragma once

#include "messages/message.h"
#include "scoring/score_results.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace varmok {

// How one answer counted.
enum class AnswerOutcome { Right, Wrong, Blank, Cancelled };

// An answer against its key as scoring counts it: equal to the key is right, the layout's blank
// character is blank, anything else (a multiple mark, another letter) wrong. Cancelled
// questions are the caller's.
inline AnswerOutcome JudgeAnswer(QChar answer, QChar key, QChar blank) {
    if (answer == key) return AnswerOutcome::Right;
    return answer == blank ? AnswerOutcome::Blank : AnswerOutcome::Wrong;
}

struct SheetAnswer {
    int question = 0;     // 1-based, in the student's booklet
    int questionInA = 0;  // booklet A's number, which the item statistics use
    QChar key;
    QChar answer;
    bool multiple = false;  // the answer is the layout's double-mark character
    AnswerOutcome outcome = AnswerOutcome::Blank;
};

struct SheetTest {
    QString name;
    bool reordered = false;  // the booklet's order is not A's
    std::vector<SheetAnswer> answers;
    TestScore score;
};

// One student's answers beside the key of their booklet, test by test, with their totals.
struct AnswerSheet {
    StudentRow student;
    int scored = 0;   // students ranked, for the rank's "of"
    Message refusal;  // why there is no sheet: the record was not scored (its Durum)
    QString booklet;  // the booklet type the answers were scored against
    std::vector<SheetTest> tests;
    bool ok() const { return refusal.isEmpty(); }
};

// The answer sheet of `results.students[student]`, read from what scoring kept of the record.
AnswerSheet StudentAnswerSheet(const ScoreResults& results, std::size_t student);

// Who the sheet is and their totals, in one line in `language`; or why it was not scored.
QString SheetHeading(const AnswerSheet& sheet, int language);
// Each test's D, Y, B and net, header first, the totals last, as the files write them.
QList<QStringList> SheetTotalsRows(const AnswerSheet& sheet);

}  // namespace varmok
