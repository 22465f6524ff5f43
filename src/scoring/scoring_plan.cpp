/*
 * Fits an answer key to a form layout. PlanScoring copies the scoring rules, finds the student
 * fields and then, through CheckTest, each test's field. It checks every booklet key against that
 * field and builds each booklet's map to booklet A, the cancelled flags and booklet A's key
 * column. The first mismatch stops the work and comes back as a message with an empty plan.
 */
#include "scoring/scoring_plan.h"

#include "reading/record_widths.h"

#include <algorithm>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// The label as the layout line writes it: the loader widens it and ends it with ": ".
QString BareLabel(const FieldDef& f) {
    // For example "Number: " becomes "Number", so a key can name a field as the operator sees it.
    QStringView label = f.label;
    if (label.endsWith(u": ")) label.chop(2);
    return label.trimmed().toString();
}

// Values written from marks; the rest come from the operator, a counter, the layout or a barcode.
bool HoldsMarks(const FieldDef& f) {
    const QChar letter = f.typeLetter();
    return letter != u'D' && letter != u'R' && letter != u'H' && letter != u'A' && letter != u'Q' &&
           !f.hasOptionList();
}

Message CheckTest(const TestKey& key, const FormLayout& layout, const ScoringPlan& plan,
                  TestPlan* test) {
    const QString& name = key.name;
    test->name = key.name;
    test->weight = key.weight;
    // FindField gives 0 for no match and -1 for two.
    test->field = FindField(layout, key.field);
    if (test->field == 0) return {MessageCode::PlanNoField, {name, key.field}};
    if (test->field < 0) return {MessageCode::PlanFieldTwice, {name, key.field}};
    const FieldDef& f = layout.field(test->field);
    if (!HoldsMarks(f)) return {MessageCode::PlanFieldNotMarked, {name, key.field}};
    // One question for each character of the field's value; a field with none cannot be a test.
    test->questions = ValueCharacters(f);
    test->alphabet = f.alphabet;
    const int n = test->questions;
    if (n < 1) return {MessageCode::PlanFieldNoQuestions, {name, key.field}};

    // Read from plan, so PlanScoring must find the booklet field before it checks tests.
    const FieldDef* bookletField =
        plan.bookletField > 0 ? &layout.field(plan.bookletField) : nullptr;
    for (const auto& [type, letters] : key.keys) {
        // A one-character type missing from a plain booklet field's alphabet could never be
        // marked, so its key is refused.
        if (bookletField && !bookletField->hasOptionList() && type.size() == 1 &&
            !bookletField->alphabet.contains(type))
            return {MessageCode::PlanBookletNotInField,
                    {name, type, BareLabel(*bookletField), bookletField->alphabet}};
        if (letters.size() != n)
            return {MessageCode::PlanKeyLength,
                    {name, type, QString::number(letters.size()), key.field, QString::number(n)}};
        for (qsizetype i = 0; i < letters.size(); ++i) {
            const QChar c = letters[i];
            // A key letter must be one the field can hold and must not read as blank or multiple,
            // or no answer could match it.
            if (!f.alphabet.contains(c) || c == u' ' || QString(c) == plan.blankText ||
                QString(c) == plan.multiMarkText)
                return {MessageCode::PlanKeyLetter,
                        {name, type, QString(c), QString::number(i + 1), f.alphabet.trimmed()}};
        }
        BookletKey b;
        b.type = type;
        b.key = letters;
        b.toA.resize(static_cast<std::size_t>(n));
        const auto order = key.order.find(type);
        // With no order given, this booklet asks the questions in A's order.
        if (order == key.order.end()) {
            for (int i = 0; i < n; ++i) b.toA[static_cast<std::size_t>(i)] = i;
        } else {
            const std::vector<int>& numbers = order->second;
            if (static_cast<int>(numbers.size()) != n)
                return {MessageCode::PlanOrderLength,
                        {name, type, QString::number(numbers.size()), QString::number(n)}};
            std::vector<bool> seen(static_cast<std::size_t>(n), false);
            // Each number is booklet A's 1-based question for position i; a number above n, or one
            // seen before, fails, so a finished toA holds each of 0..n-1 once.
            for (int i = 0; i < n; ++i) {
                const int a = numbers[static_cast<std::size_t>(i)];
                if (a > n || seen[static_cast<std::size_t>(a - 1)])
                    return {MessageCode::PlanOrderNotEachOnce,
                            {name, type, QString::number(n), QString::number(a),
                             QString::number(i + 1)}};
                seen[static_cast<std::size_t>(a - 1)] = true;
                b.toA[static_cast<std::size_t>(i)] = a - 1;
            }
            // Booklet A is the numbering everything maps to, so its own order must be 1..n.
            if (type == u"A")
                for (int i = 0; i < n; ++i)
                    if (b.toA[static_cast<std::size_t>(i)] != i)
                        return {MessageCode::PlanOrderOfA, {name, QString::number(n)}};
        }
        test->booklets.push_back(std::move(b));
    }
    // An order for a type with no key would never be used.
    for (const auto& [type, numbers] : key.order)
        if (key.keys.count(type) == 0) return {MessageCode::PlanOrderWithoutKey, {name, type}};

    test->cancelled.assign(static_cast<std::size_t>(n), false);
    // Cancelled numbers are 1-based in A's numbering; naming one twice does no harm.
    for (const int q : key.cancelled) {
        if (q > n)
            return {MessageCode::PlanCancelledBeyond,
                    {name, QString::number(q), QString::number(n)}};
        test->cancelled[static_cast<std::size_t>(q - 1)] = true;
    }

    // The report's key column: booklet A's letters, or another booklet's mapped to A.
    test->keyInA = QString(n, u'?');
    const auto a = std::find_if(test->booklets.begin(), test->booklets.end(),
                                [](const BookletKey& b) { return b.type == u"A"; });
    const BookletKey& shown = a != test->booklets.end() ? *a : test->booklets.front();
    // Example: booklet B key "CAD" with order 3, 1, 2 gives toA 2, 0, 1, so keyInA becomes "ADC".
    for (int i = 0; i < n; ++i) test->keyInA[shown.toA[static_cast<std::size_t>(i)]] = shown.key[i];
    return {};
}

// `missing`: what to say when the layout has no field of that name.
Message FindStudentField(const FormLayout& layout, const QString& name, MessageCode missing,
                         int* field) {
    // An empty name means the key uses no such field, and *field keeps its 0.
    if (name.isEmpty()) return {};
    *field = FindField(layout, name);
    if (*field == 0) return {missing, {name}};
    if (*field < 0) return {MessageCode::PlanStudentFieldTwice, {name}};
    return {};
}

}  // namespace

const BookletKey* ScoringPlan::booklet(const TestPlan& t, QStringView type) const {
    // The first booklet whose type equals type exactly; add passes the type trimmed.
    for (const BookletKey& b : t.booklets)
        if (b.type == type) return &b;
    return nullptr;
}

int FindField(const FormLayout& layout, const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty()) return 0;
    // Labels are searched first and titles only when no label matches; within a pass a second
    // match returns -1 at once, without trying titles.
    for (const bool byTitle : {false, true}) {
        int found = 0;
        for (int i = 1; i <= layout.fieldCount; ++i) {
            const FieldDef& f = layout.field(i);
            const QString text = byTitle ? f.title.trimmed() : BareLabel(f);
            if (text != wanted) continue;
            if (found != 0) return -1;
            found = i;
        }
        if (found != 0) return found;
    }
    return 0;
}

ScoringPlanResult PlanScoring(const AnswerKey& key, const FormLayout& layout) {
    ScoringPlanResult out;
    ScoringPlan& plan = out.plan;
    plan.wrongPerCorrect = key.wrongPerCorrect;
    plan.cancelledRule = key.cancelledRule;
    plan.base = key.base;
    plan.blankText = layout.blankText;
    plan.multiMarkText = layout.multiMarkText;
    // Student fields are found before the tests, in the order number, name, booklet.
    if (Message e = FindStudentField(layout, key.numberField, MessageCode::PlanNoNumberField,
                                     &plan.numberField);
        !e.isEmpty())
        return {{}, e};
    if (Message e =
            FindStudentField(layout, key.nameField, MessageCode::PlanNoNameField, &plan.nameField);
        !e.isEmpty())
        return {{}, e};
    if (Message e = FindStudentField(layout, key.bookletField, MessageCode::PlanNoBookletField,
                                     &plan.bookletField);
        !e.isEmpty())
        return {{}, e};
    for (const TestKey& testKey : key.tests) {
        TestPlan test;
        if (Message e = CheckTest(testKey, layout, plan, &test); !e.isEmpty()) return {{}, e};
        // Without a booklet field nothing tells the booklets apart.
        if (plan.bookletField == 0 && test.booklets.size() > 1)
            return {{}, {MessageCode::PlanSeveralBooklets, {test.name}}};
        plan.tests.push_back(std::move(test));
    }
    return out;
}

}  // namespace varmok
