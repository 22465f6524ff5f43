#pragma once

#include "layout/codepage.h"
#include "layout/layout_loader.h"
#include "scoring/answer_key.h"
#include "scoring/scorer.h"
#include "scoring/scoring_plan.h"

#include <QStringList>

namespace varmok::test {

using namespace Qt::Literals::StringLiterals;

// A small exam: a three-digit number, the booklet type (A-D), test T1 of five questions and
// test T2 of four, A-E each. A record is 13 characters: "001A" "ABCDE" "ABCD".
inline const QStringList kScoringLayout = {
    u"20=48=9==*= ="_s,
    u"01=10=01=03=0=D=0123456789=G=No=Öğrenci Numarası="_s,
    u"11=11=01=04=0=K=ABCD=W=Kitapçık=Kitapçık Türü="_s,
    u"01=05=10=14=0=Y=ABCDE=Y=T1=Birinci Test="_s,
    u"01=04=20=24=0=Y=ABCDE=Y=T2=İkinci Test="_s,
};

inline FormLayout ScoringLayout() {
    return ParseLayoutBytes(TextToAnsi(QString(kScoringLayout.join(u"\r\n"_s) + u"\r\n"_s)));
}

// A key of both tests with `tests` as the JSON of the "tests" list and `rest` as further
// members of the key.
inline QByteArray ScoringKey(const QString& tests, const QString& rest = {}) {
    return (u"{\"student\": {\"number\": \"No\", \"booklet\": \"Kitapçık\"}, "_s + rest +
            (rest.isEmpty() ? QString() : u", "_s) + u"\"tests\": ["_s + tests + u"]}"_s)
        .toUtf8();
}

// Scores `records` against `key` (JSON); `error` gets what refused the key, in English.
inline ScoreResults ScoreRecords(const QByteArray& key, const QStringList& records,
                                 QString* error = nullptr, const QString& separator = {}) {
    const FormLayout layout = ScoringLayout();
    const AnswerKeyResult parsed = ParseAnswerKey(key);
    if (!parsed.ok()) {
        if (error) *error = MessageText(parsed.error, kMessageEnglish);
        return {};
    }
    const ScoringPlanResult plan = PlanScoring(parsed.key, layout);
    if (!plan.ok()) {
        if (error) *error = MessageText(plan.error, kMessageEnglish);
        return {};
    }
    Scorer scorer(plan.plan, layout, separator);
    for (const QString& record : records) scorer.add(record);
    return scorer.finish();
}

}  // namespace varmok::test
