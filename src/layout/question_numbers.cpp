/*
 * Works out, for each field of a layout, the question number printed beside its first row and the
 * span of the test it belongs to. A first pass reads each field's number and title and links the
 * field to the one before when it continues the same test. A second pass runs backwards, so that
 * every field of a test takes that test's last field and last question from the field after it.
 */
#include "question_numbers.h"

#include <QRegularExpression>

namespace varmok {

namespace {

struct TitleRange {
    QString name;
    int first = 0;  // 0 when the title ends in no range of the field's rows
};

// The title "Matematik 36-70" splits into the name "Matematik" and first 36 only when 70-36+1 = 35
// equals the field's charCount. Otherwise the whole trimmed title is the name and first is 0.
TitleRange SplitTitle(const FieldDef& f) {
    static const QRegularExpression range(QStringLiteral("^(.*\\S)\\s+(\\d+)\\s*-\\s*(\\d+)\\s*$"));
    const QString title = f.title.trimmed();
    const QRegularExpressionMatch m = range.match(title);
    if (m.hasMatch()) {
        const int first = m.captured(2).toInt();
        const int last = m.captured(3).toInt();
        if (first > 0 && last - first + 1 == f.charCount) return {m.captured(1), first};
    }
    return {title, 0};
}

}  // namespace

std::vector<QuestionColumn> QuestionColumns(const FormLayout& layout) {
    std::vector<QuestionColumn> columns(std::size_t(layout.fieldCount) + 1);
    // With firstBackField 0, every field counts as front.
    auto isBack = [&](int i) { return layout.firstBackField > 0 && i >= layout.firstBackField; };
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const FieldDef& f = layout.field(i);
        const TitleRange title = SplitTitle(f);
        QuestionColumn& c = columns[std::size_t(i)];
        c.firstQuestion =
            f.firstQuestion() > 0 ? f.firstQuestion() : (title.first > 0 ? title.first : 1);
        c.testName = title.name;
        c.testFirstField = i;
        c.testFirstQuestion = c.firstQuestion;
        // A field joins the one before only when both are on the same side and it has a name. For
        // example, X with questions 1-40 followed by X starting at 41 takes the first field's
        // testFirstField and testFirstQuestion.
        if (i > 1 && isBack(i) == isBack(i - 1) && !title.name.isEmpty()) {
            const QuestionColumn& before = columns[std::size_t(i - 1)];
            const int beforeLast = before.firstQuestion + layout.field(i - 1).charCount - 1;
            if (before.testName == title.name && c.firstQuestion == beforeLast + 1) {
                c.testFirstField = before.testFirstField;
                c.testFirstQuestion = before.testFirstQuestion;
            }
        }
    }
    // The test's end, from the last field back.
    for (int i = layout.fieldCount; i >= 1; --i) {
        QuestionColumn& c = columns[std::size_t(i)];
        // A field ends its test when it is the last field or the next field starts a different
        // test. Otherwise it copies the next field's end, which was already set because the loop
        // runs backwards.
        const bool lastOfTest = i == layout.fieldCount ||
                                columns[std::size_t(i + 1)].testFirstField != c.testFirstField;
        if (lastOfTest) {
            c.testLastField = i;
            c.testLastQuestion = c.firstQuestion + layout.field(i).charCount - 1;
        } else {
            c.testLastField = columns[std::size_t(i + 1)].testLastField;
            c.testLastQuestion = columns[std::size_t(i + 1)].testLastQuestion;
        }
    }
    return columns;
}

}  // namespace varmok
