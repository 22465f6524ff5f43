#pragma once

#include "layout/form_layout.h"
#include "messages/message.h"
#include "scoring/answer_key.h"

#include <QString>

#include <vector>

namespace varmok {

// One booklet type of a test: its key and where each of its questions stands in booklet A.
struct BookletKey {
    QString type;
    QString key;           // one letter a question, in this booklet's order
    std::vector<int> toA;  // 0-based: booklet A's index of this booklet's question i
};

// A test of the key fitted to the layout.
struct TestPlan {
    QString name;
    int field = 0;  // layout index
    int questions = 0;
    QString alphabet;
    double weight = 1;
    std::vector<bool> cancelled;  // by booklet A's index
    std::vector<BookletKey> booklets;
    QString keyInA;  // booklet A's key letter of each question ("?" when no key gives it)
};

// The answer key fitted to a layout: field numbers found, every key checked against its field.
struct ScoringPlan {
    int numberField = 0;  // 0: not in the key
    int nameField = 0;
    int bookletField = 0;  // 0: every student has the key's one booklet type
    double wrongPerCorrect = 0;
    CancelledRule cancelledRule = CancelledRule::CountAsCorrect;
    double base = 0;
    QString blankText;
    QString multiMarkText;
    std::vector<TestPlan> tests;

    // The booklet of `type` in test `t`, or nullptr when the key has none.
    const BookletKey* booklet(const TestPlan& t, QStringView type) const;
    // The one character an answer left blank, or marked more than once, is written as.
    QChar blank() const { return blankText.size() == 1 ? blankText[0] : QChar(u' '); }
    QChar multiple() const { return multiMarkText.size() == 1 ? multiMarkText[0] : QChar(u'*'); }
};

struct ScoringPlanResult {
    ScoringPlan plan;
    Message error;  // names the test (or the student field) that does not fit
    bool ok() const { return error.isEmpty(); }
};

// The field a key names: the first field whose label, blanks trimmed, is `name`, else the first
// whose title is; 0 when none is. Two fields of that label (or title) give -1.
int FindField(const FormLayout& layout, const QString& name);

ScoringPlanResult PlanScoring(const AnswerKey& key, const FormLayout& layout);

}  // namespace varmok
