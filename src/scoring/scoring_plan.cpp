#include "scoring/scoring_plan.h"

#include "reading/record_widths.h"

#include <algorithm>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// The label as the layout line writes it: the loader widens it and ends it with ": ".
QString BareLabel(const FieldDef& f) {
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

QString CheckTest(const TestKey& key, const FormLayout& layout, const ScoringPlan& plan,
                  TestPlan* test) {
    const QString where = u"test \"%1\""_s.arg(key.name);
    test->name = key.name;
    test->weight = key.weight;
    test->field = FindField(layout, key.field);
    if (test->field == 0) return where + u": the layout has no field \"%1\""_s.arg(key.field);
    if (test->field < 0)
        return where + u": the layout has more than one field \"%1\""_s.arg(key.field);
    const FieldDef& f = layout.field(test->field);
    if (!HoldsMarks(f))
        return where + u": the field \"%1\" does not hold marked answers"_s.arg(key.field);
    test->questions = ValueCharacters(f);
    test->alphabet = f.alphabet;
    const int n = test->questions;
    if (n < 1) return where + u": the field \"%1\" holds no questions"_s.arg(key.field);

    const FieldDef* bookletField =
        plan.bookletField > 0 ? &layout.field(plan.bookletField) : nullptr;
    for (const auto& [type, letters] : key.keys) {
        const QString booklet = where + u", booklet %1"_s.arg(type);
        if (bookletField && !bookletField->hasOptionList() && type.size() == 1 &&
            !bookletField->alphabet.contains(type))
            return booklet + u": the booklet field \"%1\" cannot hold %2 (its letters: %3)"_s.arg(
                                 BareLabel(*bookletField), type, bookletField->alphabet);
        if (letters.size() != n)
            return booklet + u": the key has %1 letters, the field \"%2\" holds %3 questions"_s
                                 .arg(letters.size())
                                 .arg(key.field)
                                 .arg(n);
        for (qsizetype i = 0; i < letters.size(); ++i) {
            const QChar c = letters[i];
            if (!f.alphabet.contains(c) || c == u' ' || QString(c) == plan.blankText ||
                QString(c) == plan.multiMarkText)
                return booklet +
                       u": letter \"%1\" of question %2 is not one of the field's "
                       u"letters %3"_s.arg(c)
                           .arg(i + 1)
                           .arg(f.alphabet.trimmed());
        }
        BookletKey b;
        b.type = type;
        b.key = letters;
        b.toA.resize(static_cast<std::size_t>(n));
        const auto order = key.order.find(type);
        if (order == key.order.end()) {
            for (int i = 0; i < n; ++i) b.toA[static_cast<std::size_t>(i)] = i;
        } else {
            const std::vector<int>& numbers = order->second;
            if (static_cast<int>(numbers.size()) != n)
                return booklet +
                       u": the order lists %1 questions, the test has %2"_s.arg(numbers.size())
                           .arg(n);
            std::vector<bool> seen(static_cast<std::size_t>(n), false);
            for (int i = 0; i < n; ++i) {
                const int a = numbers[static_cast<std::size_t>(i)];
                if (a > n || seen[static_cast<std::size_t>(a - 1)])
                    return booklet +
                           u": the order must list each of the questions 1 to %1 "
                           u"once (%2 at place %3)"_s.arg(n)
                               .arg(a)
                               .arg(i + 1);
                seen[static_cast<std::size_t>(a - 1)] = true;
                b.toA[static_cast<std::size_t>(i)] = a - 1;
            }
            if (type == u"A")
                for (int i = 0; i < n; ++i)
                    if (b.toA[static_cast<std::size_t>(i)] != i)
                        return booklet +
                               u": booklet A numbers the questions; its order can "
                               u"only be 1 to %1"_s.arg(n);
        }
        test->booklets.push_back(std::move(b));
    }
    for (const auto& [type, numbers] : key.order)
        if (key.keys.count(type) == 0)
            return where + u": booklet %1 has an order but no key"_s.arg(type);

    test->cancelled.assign(static_cast<std::size_t>(n), false);
    for (const int q : key.cancelled) {
        if (q > n)
            return where + u": cancelled question %1 is not among its %2 questions"_s.arg(q).arg(n);
        test->cancelled[static_cast<std::size_t>(q - 1)] = true;
    }

    // The report's key column: booklet A's letters, or another booklet's mapped to A.
    test->keyInA = QString(n, u'?');
    const auto a = std::find_if(test->booklets.begin(), test->booklets.end(),
                                [](const BookletKey& b) { return b.type == u"A"; });
    const BookletKey& shown = a != test->booklets.end() ? *a : test->booklets.front();
    for (int i = 0; i < n; ++i) test->keyInA[shown.toA[static_cast<std::size_t>(i)]] = shown.key[i];
    return {};
}

QString FindStudentField(const FormLayout& layout, const QString& name, const QString& role,
                         int* field) {
    if (name.isEmpty()) return {};
    *field = FindField(layout, name);
    if (*field == 0) return u"\"student\": the layout has no %1 field \"%2\""_s.arg(role, name);
    if (*field < 0) return u"\"student\": the layout has more than one field \"%1\""_s.arg(name);
    return {};
}

}  // namespace

const BookletKey* ScoringPlan::booklet(const TestPlan& t, QStringView type) const {
    for (const BookletKey& b : t.booklets)
        if (b.type == type) return &b;
    return nullptr;
}

int FindField(const FormLayout& layout, const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty()) return 0;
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
    if (QString e = FindStudentField(layout, key.numberField, u"number"_s, &plan.numberField);
        !e.isEmpty())
        return {{}, e};
    if (QString e = FindStudentField(layout, key.nameField, u"name"_s, &plan.nameField);
        !e.isEmpty())
        return {{}, e};
    if (QString e = FindStudentField(layout, key.bookletField, u"booklet"_s, &plan.bookletField);
        !e.isEmpty())
        return {{}, e};
    for (const TestKey& testKey : key.tests) {
        TestPlan test;
        if (QString e = CheckTest(testKey, layout, plan, &test); !e.isEmpty()) return {{}, e};
        // Without a booklet field nothing tells the booklets apart.
        if (plan.bookletField == 0 && test.booklets.size() > 1)
            return {{},
                    u"test \"%1\" has keys for several booklet types, and \"student\" names no "
                    u"booklet field"_s.arg(test.name)};
        plan.tests.push_back(std::move(test));
    }
    return out;
}

}  // namespace varmok
