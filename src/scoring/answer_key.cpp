#include "scoring/answer_key.h"

#include "layout/safe_file.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

AnswerKeyResult Fail(const QString& error) { return {{}, error}; }

// A number member; absent gives `fallback`, anything but a finite number fails.
bool NumberMember(const QJsonObject& object, const QString& name, double fallback, double* out,
                  QString* error, const QString& where) {
    const QJsonValue value = object.value(name);
    if (value.isUndefined()) {
        *out = fallback;
        return true;
    }
    if (!value.isDouble() || !std::isfinite(value.toDouble())) {
        *error = u"%1: \"%2\" must be a number"_s.arg(where, name);
        return false;
    }
    *out = value.toDouble();
    return true;
}

bool TextMember(const QJsonObject& object, const QString& name, QString* out, QString* error,
                const QString& where) {
    const QJsonValue value = object.value(name);
    if (value.isUndefined()) return true;
    if (!value.isString()) {
        *error = u"%1: \"%2\" must be a text"_s.arg(where, name);
        return false;
    }
    *out = value.toString();
    return true;
}

// A list of whole numbers, each 1 or more.
bool QuestionList(const QJsonValue& value, std::vector<int>* out, QString* error,
                  const QString& where) {
    if (!value.isArray()) {
        *error = where + u" must be a list of question numbers"_s;
        return false;
    }
    for (const QJsonValue& item : value.toArray()) {
        const double n = item.toDouble(-1);
        if (!item.isDouble() || n < 1 || n > 100000 || n != std::floor(n)) {
            *error = where + u" holds something that is not a question number"_s;
            return false;
        }
        out->push_back(static_cast<int>(n));
    }
    return true;
}

bool ParseTest(const QJsonValue& value, int index, TestKey* test, QString* error) {
    if (!value.isObject()) {
        *error = u"test %1 is not an object"_s.arg(index);
        return false;
    }
    const QJsonObject object = value.toObject();
    if (!object.value(u"name"_s).isString() || object.value(u"name"_s).toString().isEmpty()) {
        *error = u"test %1 has no \"name\""_s.arg(index);
        return false;
    }
    test->name = object.value(u"name"_s).toString();
    const QString where = u"test \"%1\""_s.arg(test->name);
    test->field = test->name;
    if (!TextMember(object, u"field"_s, &test->field, error, where)) return false;
    if (!NumberMember(object, u"weight"_s, 1, &test->weight, error, where)) return false;

    const QJsonValue keys = object.value(u"keys"_s);
    if (!keys.isObject() || keys.toObject().isEmpty()) {
        *error = where + u" has no \"keys\" (an object of booklet types and their keys)"_s;
        return false;
    }
    const QJsonObject keyObject = keys.toObject();
    for (auto it = keyObject.begin(); it != keyObject.end(); ++it) {
        if (!it.value().isString() || it.key().trimmed().isEmpty()) {
            *error = where + u": the key of booklet \"%1\" must be a text"_s.arg(it.key());
            return false;
        }
        test->keys[it.key().trimmed()] = it.value().toString();
    }
    const QJsonValue order = object.value(u"order"_s);
    if (!order.isUndefined()) {
        if (!order.isObject()) {
            *error = where + u": \"order\" must be an object of booklet types"_s;
            return false;
        }
        const QJsonObject orderObject = order.toObject();
        for (auto it = orderObject.begin(); it != orderObject.end(); ++it) {
            std::vector<int> numbers;
            if (!QuestionList(it.value(), &numbers, error,
                              where + u": the order of booklet \"%1\""_s.arg(it.key())))
                return false;
            test->order[it.key().trimmed()] = std::move(numbers);
        }
    }
    const QJsonValue cancelled = object.value(u"cancelled"_s);
    if (!cancelled.isUndefined() &&
        !QuestionList(cancelled, &test->cancelled, error, where + u": \"cancelled\""_s))
        return false;
    return true;
}

}  // namespace

AnswerKeyResult ParseAnswerKey(const QByteArray& json) {
    // Editors on Windows start UTF-8 files with a byte-order mark.
    const QByteArray text = json.startsWith("\xEF\xBB\xBF") ? json.mid(3) : json;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return Fail(u"the key is not valid JSON: %1 at byte %2"_s.arg(parseError.errorString())
                        .arg(parseError.offset));
    if (!document.isObject()) return Fail(u"the key is not a JSON object"_s);
    const QJsonObject root = document.object();

    AnswerKeyResult out;
    QString error;
    const QJsonValue student = root.value(u"student"_s);
    if (!student.isUndefined()) {
        if (!student.isObject()) return Fail(u"\"student\" must be an object"_s);
        const QJsonObject s = student.toObject();
        const QString where = u"\"student\""_s;
        if (!TextMember(s, u"number"_s, &out.key.numberField, &error, where) ||
            !TextMember(s, u"name"_s, &out.key.nameField, &error, where) ||
            !TextMember(s, u"booklet"_s, &out.key.bookletField, &error, where))
            return Fail(error);
    }
    const QString where = u"the key"_s;
    if (!NumberMember(root, u"wrongPerCorrect"_s, 0, &out.key.wrongPerCorrect, &error, where) ||
        !NumberMember(root, u"base"_s, 0, &out.key.base, &error, where))
        return Fail(error);
    if (out.key.wrongPerCorrect < 0)
        return Fail(u"\"wrongPerCorrect\" must be 0 (no deduction) or more"_s);
    const QJsonValue rule = root.value(u"cancelledCountAs"_s);
    if (rule == QJsonValue(u"removed"_s))
        out.key.cancelledRule = CancelledRule::Removed;
    else if (!rule.isUndefined() && rule != QJsonValue(u"correct"_s))
        return Fail(u"\"cancelledCountAs\" must be \"correct\" or \"removed\""_s);

    const QJsonValue tests = root.value(u"tests"_s);
    if (!tests.isArray() || tests.toArray().isEmpty()) return Fail(u"the key has no \"tests\""_s);
    int index = 0;
    for (const QJsonValue& value : tests.toArray()) {
        TestKey test;
        if (!ParseTest(value, ++index, &test, &error)) return Fail(error);
        for (const TestKey& earlier : out.key.tests)
            if (earlier.name == test.name)
                return Fail(u"test \"%1\" is named twice"_s.arg(test.name));
        out.key.tests.push_back(std::move(test));
    }
    return out;
}

AnswerKeyResult LoadAnswerKey(const QString& path) {
    const FileBytes file = ReadPlainFile(path, kSmallFileLimit, true);
    if (!file.ok()) return Fail(file.error);
    AnswerKeyResult out = ParseAnswerKey(file.bytes);
    if (!out.ok()) out.error = path + u": "_s + out.error;
    return out;
}

}  // namespace varmok
