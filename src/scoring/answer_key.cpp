/*
 * Turns a JSON answer key into an AnswerKey, checking each member's type and range and stopping at
 * the first problem, which comes back as a message code with its arguments and an empty key. The
 * root may hold a student object naming the fields to read, the numbers wrongPerCorrect and base,
 * a rule for cancelled questions, and a non-empty list of tests that ParseTest reads one by one.
 * Place lets the same member readers report in the words of the key, its student part or a test.
 * LoadAnswerKey reads a file of limited size and puts its path before any parse error.
 */
#include "scoring/answer_key.h"

#include "file_safety/safe_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

AnswerKeyResult Fail(MessageCode code, const QStringList& args = {}) { return {{}, {code, args}}; }

// Where a member stands: the key itself, "student", or a test; the code for each place is given
// by the caller, with the test's name first among its arguments.
struct Place {
    // None stands where that kind of member is never read: the student part is read only for text,
    // and the root through Place only for numbers.
    MessageCode notNumber = MessageCode::None;
    MessageCode notText = MessageCode::None;
    QStringList args;  // before the member's name
};

// Figures far beyond any exam's, yet small enough that no sum of scores over the most questions
// a layout holds can overflow or lose its small parts.
constexpr double kMostWeight = 1e6;
constexpr double kMostBase = 1e9;
// The range for a deduction other than 0; ParseAnswerKey accepts 0 apart from it.
constexpr double kFewestWrongPerCorrect = 0.01;
constexpr double kMostWrongPerCorrect = 1000;

// A number member; absent gives `fallback`, anything but a finite number fails.
bool NumberMember(const QJsonObject& object, const QString& name, double fallback, double* out,
                  Message* error, const Place& where) {
    const QJsonValue value = object.value(name);
    if (value.isUndefined()) {
        *out = fallback;
        return true;
    }
    // Only absence takes the fallback; null, text or a boolean fails, with the place's arguments
    // and the member's name last: a weight given as text in test Fen gives {Fen, weight}.
    if (!value.isDouble() || !std::isfinite(value.toDouble())) {
        *error = {where.notNumber, where.args + QStringList{name}};
        return false;
    }
    *out = value.toDouble();
    return true;
}

bool TextMember(const QJsonObject& object, const QString& name, QString* out, Message* error,
                const Place& where) {
    const QJsonValue value = object.value(name);
    // Absence leaves *out as it was, so the caller's value stands; a present non-string, null
    // included, fails.
    if (value.isUndefined()) return true;
    if (!value.isString()) {
        *error = {where.notText, where.args + QStringList{name}};
        return false;
    }
    *out = value.toString();
    return true;
}

// A list of whole numbers, each 1 or more; `notList` and `notNumber` say what is wrong with it,
// with `args`.
bool QuestionList(const QJsonValue& value, std::vector<int>* out, Message* error,
                  MessageCode notList, MessageCode notNumber, const QStringList& args) {
    if (!value.isArray()) {
        *error = {notList, args};
        return false;
    }
    for (const QJsonValue& item : value.toArray()) {
        // Anything not a number reads as -1 and fails; a number must be whole and from 1 to
        // 100000, so 2.5 and 0 fail.
        const double n = item.toDouble(-1);
        if (!item.isDouble() || n < 1 || n > 100000 || n != std::floor(n)) {
            *error = {notNumber, args};
            return false;
        }
        out->push_back(static_cast<int>(n));
    }
    return true;
}

bool ParseTest(const QJsonValue& value, int index, TestKey* test, Message* error) {
    if (!value.isObject()) {
        *error = {MessageCode::KeyTestNotObject, {QString::number(index)}};
        return false;
    }
    const QJsonObject object = value.toObject();
    // The name must be a non-empty string; the index in messages counts tests from 1.
    if (!object.value(u"name"_s).isString() || object.value(u"name"_s).toString().isEmpty()) {
        *error = {MessageCode::KeyTestNoName, {QString::number(index)}};
        return false;
    }
    test->name = object.value(u"name"_s).toString();
    const Place where{
        MessageCode::KeyTestMemberNotNumber, MessageCode::KeyTestMemberNotText, {test->name}};
    // field is the test's name unless the test gives one.
    test->field = test->name;
    if (!TextMember(object, u"field"_s, &test->field, error, where)) return false;
    // Weight defaults to 1; a negative weight within the bound passes.
    if (!NumberMember(object, u"weight"_s, 1, &test->weight, error, where)) return false;
    if (std::abs(test->weight) > kMostWeight) {
        *error = {MessageCode::KeyWeightOutOfRange,
                  {test->name, QString::number(kMostWeight, 'f', 0)}};
        return false;
    }

    const QJsonValue keys = object.value(u"keys"_s);
    if (!keys.isObject() || keys.toObject().isEmpty()) {
        *error = {MessageCode::KeyTestNoKeys, {test->name}};
        return false;
    }
    const QJsonObject keyObject = keys.toObject();
    for (auto it = keyObject.begin(); it != keyObject.end(); ++it) {
        // Each booklet's key must be text under a name that is not blank; names are stored
        // trimmed, so " A" and "A" land on one entry and the one read later wins.
        if (!it.value().isString() || it.key().trimmed().isEmpty()) {
            *error = {MessageCode::KeyBookletKeyNotText, {test->name, it.key()}};
            return false;
        }
        test->keys[it.key().trimmed()] = it.value().toString();
    }
    // order is optional; each booklet name, trimmed, maps to its list of question numbers, while
    // messages carry the name as written.
    const QJsonValue order = object.value(u"order"_s);
    if (!order.isUndefined()) {
        if (!order.isObject()) {
            *error = {MessageCode::KeyOrderNotObject, {test->name}};
            return false;
        }
        const QJsonObject orderObject = order.toObject();
        for (auto it = orderObject.begin(); it != orderObject.end(); ++it) {
            std::vector<int> numbers;
            if (!QuestionList(it.value(), &numbers, error, MessageCode::KeyOrderNotList,
                              MessageCode::KeyOrderNotNumber, {test->name, it.key()}))
                return false;
            test->order[it.key().trimmed()] = std::move(numbers);
        }
    }
    const QJsonValue cancelled = object.value(u"cancelled"_s);
    if (!cancelled.isUndefined() &&
        !QuestionList(cancelled, &test->cancelled, error, MessageCode::KeyCancelledNotList,
                      MessageCode::KeyCancelledNotNumber, {test->name}))
        return false;
    return true;
}

}  // namespace

AnswerKeyResult ParseAnswerKey(const QByteArray& json) {
    // Editors on Windows start UTF-8 files with a byte-order mark.
    const QByteArray text = json.startsWith("\xEF\xBB\xBF") ? json.mid(3) : json;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    // A syntax error reports the parser's text and the byte offset where it stopped.
    if (parseError.error != QJsonParseError::NoError)
        return Fail(MessageCode::KeyNotJson,
                    {parseError.errorString(), QString::number(parseError.offset)});
    if (!document.isObject()) return Fail(MessageCode::KeyNotObject);
    const QJsonObject root = document.object();

    AnswerKeyResult out;
    Message error;
    const QJsonValue student = root.value(u"student"_s);
    if (!student.isUndefined()) {
        if (!student.isObject()) return Fail(MessageCode::KeyStudentNotObject);
        const QJsonObject s = student.toObject();
        const Place where{MessageCode::None, MessageCode::KeyStudentMemberNotText, {}};
        if (!TextMember(s, u"number"_s, &out.key.numberField, &error, where) ||
            !TextMember(s, u"name"_s, &out.key.nameField, &error, where) ||
            !TextMember(s, u"booklet"_s, &out.key.bookletField, &error, where))
            return {{}, error};
    }
    const Place where{MessageCode::KeyMemberNotNumber, MessageCode::None, {}};
    if (!NumberMember(root, u"wrongPerCorrect"_s, 0, &out.key.wrongPerCorrect, &error, where) ||
        !NumberMember(root, u"base"_s, 0, &out.key.base, &error, where))
        return {{}, error};
    // A negative deduction has its own message; a positive one must lie in the range, so 0.005
    // fails and 0.25 passes.
    if (out.key.wrongPerCorrect < 0) return Fail(MessageCode::KeyNegativeDeduction);
    if (out.key.wrongPerCorrect != 0 && (out.key.wrongPerCorrect < kFewestWrongPerCorrect ||
                                         out.key.wrongPerCorrect > kMostWrongPerCorrect))
        return Fail(MessageCode::KeyDeductionOutOfRange, {QString::number(kFewestWrongPerCorrect),
                                                          QString::number(kMostWrongPerCorrect)});
    if (std::abs(out.key.base) > kMostBase)
        return Fail(MessageCode::KeyBaseOutOfRange, {QString::number(kMostBase, 'f', 0)});
    const QJsonValue rule = root.value(u"cancelledCountAs"_s);
    // "removed" sets Removed; absent or "correct" keeps the key's default; any other value, of any
    // type, fails.
    if (rule == QJsonValue(u"removed"_s))
        out.key.cancelledRule = CancelledRule::Removed;
    else if (!rule.isUndefined() && rule != QJsonValue(u"correct"_s))
        return Fail(MessageCode::KeyCancelledRule);

    const QJsonValue tests = root.value(u"tests"_s);
    if (!tests.isArray() || tests.toArray().isEmpty()) return Fail(MessageCode::KeyNoTests);
    int index = 0;
    for (const QJsonValue& value : tests.toArray()) {
        TestKey test;
        if (!ParseTest(value, ++index, &test, &error)) return {{}, error};
        // Names must differ exactly; a repeat fails at its second appearance.
        for (const TestKey& earlier : out.key.tests)
            if (earlier.name == test.name) return Fail(MessageCode::KeyTestNamedTwice, {test.name});
        out.key.tests.push_back(std::move(test));
    }
    return out;
}

AnswerKeyFile LoadAnswerKey(const QString& path, int language) {
    // A read failure is returned as the reader's own text; a parse failure gets the path in front,
    // as "path: message".
    const FileBytes file = ReadPlainFile(path, kSmallFileLimit, language == kMessageEnglish);
    if (!file.ok()) return {{}, file.error};
    AnswerKeyResult parsed = ParseAnswerKey(file.bytes);
    if (!parsed.ok()) return {{}, path + u": "_s + MessageText(parsed.error, language)};
    return {std::move(parsed.key), {}};
}

}  // namespace varmok
