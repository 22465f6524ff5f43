/*
 * Checks scoring of answer records against results worked out by hand. A JSON answer key is parsed
 * and planned against the fixture's layout, which is 13 characters: a three-character student
 * number, a booklet letter, five T1 answers and four T2 answers. Records are then scored into
 * correct, wrong and blank counts, nets, weighted scores and ranks per test and student. Those
 * results feed item statistics, net summaries, CSV files, answer sheets and notes. The helpers
 * turn each result into one short string, so one expected line compares a whole student or
 * question. Two slots instead check random records against rules computed in the test itself.
 */
#include "scoring/answer_sheet.h"
#include "scoring/score_csv.h"
#include "scoring/score_data_file.h"
#include "scoring/score_notes.h"
#include "scoring/test_statistics.h"
#include "scoring_fixture.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;
using namespace varmok::test;

namespace {

// Formats with a point whatever the locale, so the expected strings are fixed text.
QString Point(double value, int decimals) {
    return FormatDecimal(value, decimals, DecimalMark::Point);
}

// "001 A 5/0/0/5.00 4/0/0/4.00 9.00 9.000 1" for a scored student, "004 | why" otherwise.
QString Row(const StudentRow& s) {
    // An unscored student shows only the number and the Turkish reason. A scored one shows
    // booklet, each test's correct/wrong/blank/net, total net to two places, score to three, and
    // rank.
    if (!s.scored) return s.number + u" | "_s + MessageText(s.status, kMessageTurkish);
    QStringList parts{s.number, s.booklet};
    for (const TestScore& t : s.tests)
        parts << u"%1/%2/%3/%4"_s.arg(t.correct).arg(t.wrong).arg(t.blank).arg(Point(t.net, 2));
    parts << Point(s.totalNet, 2) << Point(s.score, 3) << QString::number(s.rank);
    return parts.join(u' ');
}

// One line per student, in the results' order, so rank and order are both compared.
QStringList Rows(const ScoreResults& results) {
    QStringList rows;
    for (const StudentRow& s : results.students) rows << Row(s);
    return rows;
}

// "p r A/B/C/D/E blank multiple" of one question.
QString Item(const ItemRow& item) {
    // The choice counts come out in the order of the test's alphabet, joined by '/', followed by
    // the blank and multiple-mark counts. For T2 only four letters are keyed, but five counts
    // appear, one for each of A to E.
    QStringList counts;
    for (const int n : item.choices) counts << QString::number(n);
    return u"%1 %2 %3 %4 %5"_s.arg(Point(item.p, 4), Point(item.r, 4), counts.join(u'/'))
        .arg(item.blank)
        .arg(item.multiple);
}

// Key lengths match the layout's fields: five letters for T1, four for T2.
const QString kOneBooklet =
    uR"({"name": "T1", "keys": {"A": "ABCDE"}},
                                 {"name": "T2", "keys": {"A": "ABCD"}})"_s;
// An order lists, for each question of booklet B, the booklet A question it asks. B's T1 key EDCBA
// with order [5, 4, 3, 2, 1] asks A's question 5, whose key is E, first. So the same knowledge
// scores the same under either booklet.
const QString kTwoBooklets =
    uR"({"name": "T1", "keys": {"A": "ABCDE", "B": "EDCBA"}, "order": {"B": [5, 4, 3, 2, 1]}},
        {"name": "T2", "keys": {"A": "ABCD", "B": "BADC"}, "order": {"B": [2, 1, 4, 3]}})"_s;
// Question 2 is counted in booklet A's numbering. Booklet B asks it fourth, since 2 sits at place
// 4 of [5, 4, 3, 2, 1].
const QString kTwoBookletsCancelled =
    uR"({"name": "T1", "keys": {"A": "ABCDE", "B": "EDCBA"}, "order": {"B": [5, 4, 3, 2, 1]},
         "cancelled": [2]},
        {"name": "T2", "keys": {"A": "ABCD", "B": "BADC"}, "order": {"B": [2, 1, 4, 3]}})"_s;

// A sheet's answers of one test: "question:key answer result" each, the question with booklet
// A's number after a slash when the booklet's order is another, a blank answer as "_", the
// result R(ight), W(rong), B(lank) or C(ancelled), "m" after a multiple mark.
QString SheetLine(const SheetTest& test) {
    // Example "2/4:DBW": booklet B's question 2 is A's question 4, the key is D, the student
    // marked B, and it was counted wrong.
    QStringList parts;
    for (const SheetAnswer& a : test.answers) {
        QString part = QString::number(a.question);
        if (test.reordered) part += u'/' + QString::number(a.questionInA);
        part += u':' + QString(a.key) + (a.answer == u' ' ? QChar(u'_') : a.answer);
        // The letters are indexed by the outcome's enum value, so their order must follow
        // AnswerOutcome: Right, Wrong, Blank, Cancelled.
        static const QString kResults = u"RWBC"_s;
        part += kResults[static_cast<int>(a.outcome)];
        if (a.multiple) part += u'm';
        parts << part;
    }
    return test.name + u": "_s + parts.join(u' ');
}

// D/Y/B of a sheet's test counted from its answers, as scoring counts them.
QString SheetCounts(const SheetTest& test, bool cancelledCorrect) {
    // A cancelled answer adds to the right count only when the rule counts it correct. When it is
    // removed it is counted nowhere, which matches the shorter totals that scoring reports.
    int right = 0, wrong = 0, blank = 0;
    for (const SheetAnswer& a : test.answers) {
        right += a.outcome == AnswerOutcome::Right ||
                 (cancelledCorrect && a.outcome == AnswerOutcome::Cancelled);
        wrong += a.outcome == AnswerOutcome::Wrong;
        blank += a.outcome == AnswerOutcome::Blank;
    }
    return u"%1/%2/%3"_s.arg(right).arg(wrong).arg(blank);
}

// Any failed QVERIFY returns from this helper only. The calling test keeps running and fails
// later, when reading the file.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class ScoringTest : public QObject {
    Q_OBJECT

  private slots:
    // Nets, scores and ranks worked out by hand.
    void scores_data() {
        // Rows hold the key, the records and the expected Row() lines. In the first row, 003's T1
        // answers "*BC  " give two right, one wrong (the multiple mark) and two blank. Its net is
        // 2 - 1/4 = 1.75; T2 "ABC*" gives 3 - 1/4 = 2.75, so the total is 4.50.
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("rows");

        const QStringList three = {u"001AABCDEABCD"_s, u"002AABCD DCBA"_s, u"003A*BC  ABC*"_s};
        QTest::newRow("a quarter off per wrong answer, multiple marks wrong")
            << ScoringKey(kOneBooklet, u"\"wrongPerCorrect\": 4"_s) << three
            << QStringList{u"001 A 5/0/0/5.00 4/0/0/4.00 9.00 9.000 1"_s,
                           u"002 A 4/0/1/4.00 0/4/0/-1.00 3.00 3.000 3"_s,
                           u"003 A 2/1/2/1.75 3/1/0/2.75 4.50 4.500 2"_s};
        QTest::newRow("no deduction: net is the correct answers")
            << ScoringKey(kOneBooklet) << three
            << QStringList{u"001 A 5/0/0/5.00 4/0/0/4.00 9.00 9.000 1"_s,
                           u"002 A 4/0/1/4.00 0/4/0/0.00 4.00 4.000 3"_s,
                           u"003 A 2/1/2/2.00 3/1/0/3.00 5.00 5.000 2"_s};
        // The score is base plus each test's weight times its net. For 003 that is 100 + 3.3 ×
        // 1.75 + 1.7 × 2.75 = 110.450. The ranking follows this score, not the total net, so 002
        // (3.00 net, 111.500) ranks above 003 (4.50 net).
        QTest::newRow("base and weights")
            << ScoringKey(
                   uR"({"name": "T1", "weight": 3.3, "keys": {"A": "ABCDE"}},
                              {"name": "T2", "weight": 1.7, "keys": {"A": "ABCD"}})"_s,
                   u"\"wrongPerCorrect\": 4, \"base\": 100"_s)
            << three
            << QStringList{u"001 A 5/0/0/5.00 4/0/0/4.00 9.00 123.300 1"_s,
                           u"002 A 4/0/1/4.00 0/4/0/-1.00 3.00 111.500 2"_s,
                           u"003 A 2/1/2/1.75 3/1/0/2.75 4.50 110.450 3"_s};
        // Equal scores share the smaller rank, and the next rank skips: 8, 8 and 2 take ranks 2, 2
        // and 4.
        QTest::newRow("ties share the smaller rank")
            << ScoringKey(kOneBooklet)
            << QStringList{u"001AABCDEABCD"_s, u"002AABCD ABCD"_s, u"003AABCDEABC "_s,
                           u"004AA    A   "_s}
            << QStringList{u"001 A 5/0/0/5.00 4/0/0/4.00 9.00 9.000 1"_s,
                           u"002 A 4/0/1/4.00 4/0/0/4.00 8.00 8.000 2"_s,
                           u"003 A 5/0/0/5.00 3/0/1/3.00 8.00 8.000 2"_s,
                           u"004 A 1/0/4/1.00 1/0/3/1.00 2.00 2.000 4"_s};
        // 003 answers booklet A's key under booklet B. Against EDCBA only the middle C is right,
        // so T1 nets 1 - 4/4 = 0.00 and T2 nets -1.00. Blank, multiple, unkeyed booklets and short
        // records are refused with the reason as Durum.
        QTest::newRow("two booklets; booklets without a key are not scored")
            << ScoringKey(kTwoBooklets, u"\"wrongPerCorrect\": 4"_s)
            << QStringList{u"001AABCDEABCD"_s, u"002BEDCBABADC"_s, u"003BABCDEABCD"_s,
                           u"004 EDCBABADC"_s, u"005*ABCDEABCD"_s, u"006CABCDEABCD"_s,
                           u"007A"_s}
            << QStringList{u"001 A 5/0/0/5.00 4/0/0/4.00 9.00 9.000 1"_s,
                           u"002 B 5/0/0/5.00 4/0/0/4.00 9.00 9.000 1"_s,
                           u"003 B 1/4/0/0.00 0/4/0/-1.00 -1.00 -1.000 3"_s,
                           u"004 | Kitapçık türü boş"_s,
                           u"005 | Kitapçık türü birden çok işaretli"_s,
                           u"006 | Kitapçık türü \"C\" için anahtar yok"_s,
                           u"007 | Kayıt kısa: 4 karakter, düzen 13 karakter bekliyor"_s};
        // Question 2 of booklet A is question 4 of booklet B.
        const QStringList cancelled = {u"001AABCDEABCD"_s, u"002AAEC  DCBA"_s, u"003A B   ABCD"_s,
                                       u"005BEDC ABADC"_s, u"006BEDCB BADC"_s};
        // A cancelled question counts correct whatever was marked, even when it was left blank.
        // 005's blank fourth answer under booklet B is A's question 2, so it scores 5/0/0.
        QTest::newRow("a cancelled question counts as correct")
            << ScoringKey(kTwoBookletsCancelled,
                          u"\"wrongPerCorrect\": 4, \"cancelledCountAs\": \"correct\""_s)
            << cancelled
            << QStringList{u"001 A 5/0/0/5.00 4/0/0/4.00 9.00 9.000 1"_s,
                           u"002 A 3/0/2/3.00 0/4/0/-1.00 2.00 2.000 5"_s,
                           u"003 A 1/0/4/1.00 4/0/0/4.00 5.00 5.000 4"_s,
                           u"005 B 5/0/0/5.00 4/0/0/4.00 9.00 9.000 1"_s,
                           u"006 B 4/0/1/4.00 4/0/0/4.00 8.00 8.000 3"_s};
        // Removed, the cancelled question leaves the counts altogether, so a perfect T1 is 4/0/0.
        QTest::newRow("a cancelled question is removed")
            << ScoringKey(kTwoBookletsCancelled,
                          u"\"wrongPerCorrect\": 4, \"cancelledCountAs\": \"removed\""_s)
            << cancelled
            << QStringList{u"001 A 4/0/0/4.00 4/0/0/4.00 8.00 8.000 1"_s,
                           u"002 A 2/0/2/2.00 0/4/0/-1.00 1.00 1.000 5"_s,
                           u"003 A 0/0/4/0.00 4/0/0/4.00 4.00 4.000 4"_s,
                           u"005 B 4/0/0/4.00 4/0/0/4.00 8.00 8.000 1"_s,
                           u"006 B 3/0/1/3.00 4/0/0/4.00 7.00 7.000 3"_s};
        // The key names the student number field and test fields by title; one title is written
        // with surrounding spaces. Without a booklet field and with a single booklet, the booklet
        // column stays empty and a blank booklet mark is not refused. With no deduction, 002's T1
        // EDCBA nets 1.00.
        QTest::newRow("fields found by title, no booklet field with one booklet")
            << uR"({"student": {"number": "Öğrenci Numarası"}, "tests": [
                    {"name": "Birinci", "field": "Birinci Test", "keys": {"A": "ABCDE"}},
                    {"name": "İkinci", "field": " T2 ", "keys": {"A": "ABCD"}}]})"_s.toUtf8()
            << QStringList{u"001CABCDEABCD"_s, u"002 EDCBAABCD"_s}
            << QStringList{u"001  5/0/0/5.00 4/0/0/4.00 9.00 9.000 1"_s,
                           u"002  1/4/0/1.00 4/0/0/4.00 5.00 5.000 2"_s};
    }

    // ScoreRecords reports a key or plan error through the pointer. It must stay empty for every
    // row here.
    void scores() {
        QFETCH(QByteArray, key);
        QFETCH(QStringList, records);
        QString error;
        const ScoreResults results = ScoreRecords(key, records, &error);
        QCOMPARE(error, QString());
        QTEST(Rows(results), "rows");
    }

    // p, the corrected point-biserial r, the choices, KR-20 and the flags, worked out by hand
    // for test T2 (key ABCD).
    void itemStatistics_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("kr20");
        QTest::addColumn<QString>(
            "flags");  // per question: - none, n negative r, letter beating the key

        QTest::newRow("consistent items")
            << QStringList{u"ABCD"_s, u"ABCA"_s, u"ABDD"_s, u"B  *"_s}
            << QStringList{u"0.7500 0.9272 3/1/0/0/0 0 0"_s, u"0.7500 0.9272 0/3/0/0/0 1 0"_s,
                           u"0.5000 0.4082 0/0/2/1/0 1 0"_s, u"0.5000 0.4082 1/0/0/2/0 0 1"_s}
            << u"0.8148"_s << u"----"_s;
        // Question 4's key D is outdone by E, marked three times against two, and its r is
        // negative. That gives the flag "nE" after three plain questions.
        QTest::newRow("an item against the test, a wrong letter beating the key")
            << QStringList{u"ABCE"_s, u"ABCE"_s, u"AEED"_s, u"EEED"_s, u"ABCE"_s}
            << QStringList{u"0.8000 0.6124 4/0/0/0/1 0 0"_s, u"0.6000 0.6124 0/3/0/0/2 0 0"_s,
                           u"0.6000 0.6124 0/0/3/0/2 0 0"_s, u"0.4000 -0.9682 0/0/0/2/3 0 0"_s}
            << u"-0.5000"_s << u"---nE"_s;
        // When every student scores alike, r and KR-20 print as empty text rather than a number.
        QTest::newRow("nobody varies: no r, no KR-20")
            << QStringList{u"ABCD"_s, u"ABCD"_s}
            << QStringList{u"1.0000  2/0/0/0/0 0 0"_s, u"1.0000  0/2/0/0/0 0 0"_s,
                           u"1.0000  0/0/2/0/0 0 0"_s, u"1.0000  0/0/0/2/0 0 0"_s}
            << QString() << u"----"_s;
    }

    void itemStatistics() {
        QFETCH(QStringList, answers);
        QStringList records;
        int n = 0;
        // Builds "001AABCDE" plus the T2 answers. T1 is always all correct, so only T2 varies
        // between students, and only T2 is examined below.
        for (const QString& a : answers) records << u"%1AABCDE"_s.arg(++n, 3, 10, QChar(u'0')) + a;
        const ScoreResults results = ScoreRecords(ScoringKey(kOneBooklet), records);
        QCOMPARE(results.tests.size(), std::size_t(2));
        const TestResults& t2 = results.tests[1];
        QStringList items;
        QString flags;
        for (const ItemRow& item : t2.items) {
            items << Item(item);
            QString flag = item.negativeR ? u"n"_s : QString();
            // beatingLetter is an index into the test's alphabet, or negative when no wrong letter
            // outdoes the key.
            if (item.beatingLetter >= 0) flag += t2.alphabet[item.beatingLetter];
            flags += flag.isEmpty() ? u"-"_s : flag;
        }
        QTEST(items, "items");
        QTEST(Point(t2.kr20, 4), "kr20");
        QTEST(flags, "flags");
    }

    // Mean, sample standard deviation and median of nets; the histogram's bins.
    void netSummary_data() {
        // For 2, 4 and 9 the mean is 5 and the squared deviations sum to 26. Divided by n - 1 = 2
        // that gives SD √13 = 3.61. Bins are one wide, from the floor of the smallest net up to
        // the largest, empty bins included.
        QTest::addColumn<std::vector<double>>("nets");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("bins");
        QTest::newRow("odd count") << std::vector<double>{2, 4, 9} << u"5.00 3.61 4.00"_s
                                   << u"2:1 3:0 4:1 5:0 6:0 7:0 8:0 9:1"_s;
        // Mean 3.25 / 4 = 0.8125 prints as 0.81; the median of an even count is (0.5 + 1) / 2 =
        // 0.75. The first bin starts at -2, the floor of -1.25.
        QTest::newRow("even count, negative nets")
            << std::vector<double>{-1.25, 0.5, 3, 1} << u"0.81 1.75 0.75"_s
            << u"-2:1 -1:0 0:1 1:1 2:0 3:1"_s;
        QTest::newRow("one student")
            << std::vector<double>{7.75} << u"7.75 0.00 7.75"_s << u"7:1"_s;
        // Nets from -10 to 39.5 are counted in ten bins five wide, starting at -10.
        QTest::newRow("a wide range takes wider bins")
            << std::vector<double>{-10, 0, 39.5} << u"9.83 26.17 0.00"_s
            << u"-10:1 -5:0 0:1 5:0 10:0 15:0 20:0 25:0 30:0 35:1"_s;
    }

    // Each bin is printed by its lower bound, with no decimals.
    void netSummary() {
        QFETCH(std::vector<double>, nets);
        const NetSummary s = SummarizeNets(nets);
        QTEST(u"%1 %2 %3"_s.arg(Point(s.mean, 2), Point(s.sd, 2), Point(s.median, 2)), "summary");
        QStringList bins;
        for (const HistogramBin& b : NetHistogram(nets))
            bins << u"%1:%2"_s.arg(Point(b.from, 0)).arg(b.count);
        QTEST(bins.join(u' '), "bins");
    }

    // The same answers under booklet B, with the key mapped by the order, score as under A:
    // the same nets, ranks and item statistics in booklet A's numbering.
    void shufflingInvariance_data() {
        // Each seed gives its own random order of questions and random students, so one rule is
        // checked on several shuffles.
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QString>("rule");
        QTest::newRow("seed 1, cancelled counts as correct") << 1u << u"correct"_s;
        QTest::newRow("seed 2, cancelled removed") << 2u << u"removed"_s;
        QTest::newRow("seed 3, cancelled counts as correct") << 3u << u"correct"_s;
    }

    void shufflingInvariance() {
        QFETCH(quint32, seed);
        QFETCH(QString, rule);
        QRandomGenerator random(seed);
        const QString keyA1 = u"CEBAD"_s, keyA2 = u"DACB"_s;
        // A Fisher–Yates shuffle of 1..n drawn from the seeded generator, so each row is
        // repeatable.
        auto permutation = [&](int n) {
            std::vector<int> order(static_cast<std::size_t>(n));
            std::iota(order.begin(), order.end(), 1);
            for (int i = n - 1; i > 0; --i)
                std::swap(order[static_cast<std::size_t>(i)],
                          order[static_cast<std::size_t>(random.bounded(i + 1))]);
            return order;
        };
        const std::vector<int> order1 = permutation(5), order2 = permutation(4);
        // Place i of the result holds A's answer to question order[i]. Mapping A's key and a
        // student's A answers the same way gives booklet B's key and the same student's B answers.
        auto mapped = [](const QString& a, const std::vector<int>& order) {
            QString b;
            for (const int q : order) b += a[q - 1];
            return b;
        };
        auto list = [](const std::vector<int>& order) -> QString {
            QStringList numbers;
            for (const int q : order) numbers << QString::number(q);
            return u"["_s + numbers.join(u", "_s) + u"]"_s;
        };
        // order1[0] is the A question that booklet B asks first, so the cancelled question moves
        // in B's sheet as the shuffle does.
        const QString cancelled = u"\"cancelled\": [%1]"_s.arg(order1[0]);
        const QByteArray keyOnlyA = ScoringKey(
            u"{\"name\": \"T1\", \"keys\": {\"A\": \"%1\"}, %2}, "
            u"{\"name\": \"T2\", \"keys\": {\"A\": \"%3\"}}"_s.arg(keyA1, cancelled, keyA2),
            u"\"wrongPerCorrect\": 3, \"cancelledCountAs\": \"%1\""_s.arg(rule));
        const QByteArray keyWithB = ScoringKey(
            u"{\"name\": \"T1\", \"keys\": {\"A\": \"%1\", \"B\": \"%2\"}, "
            u"\"order\": {\"B\": %3}, %4}, "
            u"{\"name\": \"T2\", \"keys\": {\"A\": \"%5\", \"B\": \"%6\"}, "
            u"\"order\": {\"B\": %7}}"_s.arg(keyA1, mapped(keyA1, order1), list(order1), cancelled,
                                             keyA2, mapped(keyA2, order2), list(order2)),
            u"\"wrongPerCorrect\": 3, \"cancelledCountAs\": \"%1\""_s.arg(rule));

        // Besides the five letters, the answers draw blanks and multiple marks, so every outcome
        // appears among the 40 students.
        const QString choices = u"ABCDE *"_s;
        QStringList underA, underB;
        for (int s = 0; s < 40; ++s) {
            QString a1, a2;
            for (int q = 0; q < 5; ++q) a1 += choices[random.bounded(choices.size())];
            for (int q = 0; q < 4; ++q) a2 += choices[random.bounded(choices.size())];
            const QString number = u"%1"_s.arg(s, 3, 10, QChar(u'0'));
            underA << number + u"A"_s + a1 + a2;
            underB << number + u"B"_s + mapped(a1, order1) + mapped(a2, order2);
        }
        QString error;
        const ScoreResults a = ScoreRecords(keyOnlyA, underA, &error);
        QCOMPARE(error, QString());
        const ScoreResults b = ScoreRecords(keyWithB, underB, &error);
        QCOMPARE(error, QString());
        // Only the booklet column may differ between the two runs.
        QCOMPARE(Rows(b).replaceInStrings(u" B "_s, u" A "_s), Rows(a));
        for (std::size_t t = 0; t < 2; ++t) {
            QStringList itemsA, itemsB;
            // The key letter is appended, so the statistics must also be listed in A's numbering
            // with A's key.
            for (const ItemRow& item : a.tests[t].items) itemsA << Item(item) + item.key;
            for (const ItemRow& item : b.tests[t].items) itemsB << Item(item) + item.key;
            QCOMPARE(itemsB, itemsA);
            QCOMPARE(Point(b.tests[t].kr20, 6), Point(a.tests[t].kr20, 6));
        }
    }

    // A key that does not fit is refused with the test named.
    void badKeys_data() {
        // The records below are scored only to bring out the refusal. The expected text is a part
        // of the error, checked with contains, so some rows name only the telling part.
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("error");
        auto t2 = u", {\"name\": \"T2\", \"keys\": {\"A\": \"ABCD\"}}"_s;
        QTest::newRow("key too short")
            << ScoringKey(u"{\"name\": \"T1\", \"keys\": {\"A\": \"ABCD\"}}"_s + t2)
            << u"test \"T1\", booklet A: the key has 4 letters, the field \"T1\" holds 5 "
               u"questions"_s;
        QTest::newRow("key too long in booklet B")
            << ScoringKey(u"{\"name\": \"T1\", \"keys\": {\"A\": \"ABCDE\", \"B\": \"ABCDEA\"}}"_s +
                          t2)
            << u"test \"T1\", booklet B: the key has 6 letters, the field \"T1\" holds 5 "
               u"questions"_s;
        QTest::newRow("letter outside the alphabet")
            << ScoringKey(u"{\"name\": \"T1\", \"keys\": {\"A\": \"ABCDF\"}}"_s + t2)
            << u"test \"T1\", booklet A: letter \"F\" of question 5 is not one of the field's "
               u"letters ABCDE"_s;
        QTest::newRow("lower-case letter")
            << ScoringKey(u"{\"name\": \"T1\", \"keys\": {\"A\": \"aBCDE\"}}"_s + t2)
            << u"test \"T1\", booklet A: letter \"a\" of question 1"_s;
        QTest::newRow("blank in the key")
            << ScoringKey(u"{\"name\": \"T1\", \"keys\": {\"A\": \"AB DE\"}}"_s + t2)
            << u"letter \" \" of question 3"_s;
        QTest::newRow("unknown field")
            << ScoringKey(u"{\"name\": \"Fizik\", \"keys\": {\"A\": \"ABCDE\"}}"_s + t2)
            << u"test \"Fizik\": the layout has no field \"Fizik\""_s;
        QTest::newRow("order not a permutation")
            << ScoringKey(
                   u"{\"name\": \"T1\", \"keys\": {\"A\": \"ABCDE\", \"B\": \"ABCDE\"}, "
                   u"\"order\": {\"B\": [1, 2, 2, 4, 5]}}"_s +
                   t2)
            << u"test \"T1\", booklet B: the order must list each of the questions 1 to 5 once "
               u"(2 at place 3)"_s;
        QTest::newRow("order of the wrong length")
            << ScoringKey(
                   u"{\"name\": \"T1\", \"keys\": {\"A\": \"ABCDE\", \"B\": \"ABCDE\"}, "
                   u"\"order\": {\"B\": [1, 2, 3, 4]}}"_s +
                   t2)
            << u"test \"T1\", booklet B: the order lists 4 questions, the test has 5"_s;
        QTest::newRow("order without a key")
            << ScoringKey(
                   u"{\"name\": \"T1\", \"keys\": {\"A\": \"ABCDE\"}, "
                   u"\"order\": {\"C\": [1, 2, 3, 4, 5]}}"_s +
                   t2)
            << u"test \"T1\": booklet C has an order but no key"_s;
        QTest::newRow("cancelled question beyond the test")
            << ScoringKey(
                   u"{\"name\": \"T1\", \"keys\": {\"A\": \"ABCDE\"}, \"cancelled\": [6]}"_s + t2)
            << u"test \"T1\": cancelled question 6 is not among its 5 questions"_s;
        QTest::newRow("booklet type the booklet field cannot hold")
            << ScoringKey(u"{\"name\": \"T1\", \"keys\": {\"E\": \"ABCDE\"}}"_s + t2)
            << u"test \"T1\", booklet E: the booklet field \"Kitapçık\" cannot hold E"_s;
        // An empty expected error means the key is accepted: a one-question test keyed on the
        // booklet field itself.
        QTest::newRow("a field not marked on the sheet")
            << ScoringKey(
                   u"{\"name\": \"Sabit\", \"field\": \"Kitapçık\", \"keys\": {\"A\": \"A\"}}"_s +
                   t2)
            << QString();
        // Several booklet types cannot be told apart without a booklet field, so the key is
        // refused before any record.
        QTest::newRow("several booklets, no booklet field")
            << uR"({"tests": [{"name": "T1", "keys": {"A": "ABCDE", "B": "ABCDE"}}]})"_s.toUtf8()
            << u"test \"T1\" has keys for several booklet types, and \"student\" names no booklet "
               u"field"_s;
        QTest::newRow("unknown student field")
            << uR"({"student": {"name": "Ad"}, "tests": [{"name": "T1", "keys": {"A": "ABCDE"}}]})"_s
                   .toUtf8()
            << u"\"student\": the layout has no name field \"Ad\""_s;
        QTest::newRow("not JSON") << QByteArray("{\"tests\": [") << u"not valid JSON"_s;
        QTest::newRow("no tests") << QByteArray("{\"tests\": []}") << u"no \"tests\""_s;
        QTest::newRow("test without keys")
            << ScoringKey(u"{\"name\": \"T1\"}"_s) << u"test \"T1\" has no \"keys\""_s;
        QTest::newRow("weight as text")
            << ScoringKey(u"{\"name\": \"T1\", \"weight\": \"3\", \"keys\": {\"A\": \"ABCDE\"}}"_s)
            << u"test \"T1\": \"weight\" must be a number"_s;
        QTest::newRow("unknown cancellation rule")
            << ScoringKey(kOneBooklet, u"\"cancelledCountAs\": \"wrong\""_s)
            << u"\"cancelledCountAs\" must be \"correct\" or \"removed\""_s;
        // Only the start of the message is matched, so the row holds however the message goes on.
        QTest::newRow("negative deduction") << ScoringKey(kOneBooklet, u"\"wrongPerCorrect\": -4"_s)
                                            << u"\"wrongPerCorrect\" must be 0"_s;
        QTest::newRow("cancelled question 0")
            << ScoringKey(u"{\"name\": \"T1\", \"keys\": {\"A\": \"ABCDE\"}, \"cancelled\": [0]}"_s)
            << u"test \"T1\": \"cancelled\" holds something that is not a question number"_s;
        QTest::newRow("a test named twice")
            << ScoringKey(kOneBooklet + u", {\"name\": \"T1\", \"keys\": {\"A\": \"ABCDE\"}}"_s)
            << u"test \"T1\" is named twice"_s;
    }

    void badKeys() {
        QFETCH(QByteArray, key);
        QFETCH(QString, error);
        QString got;
        // One well-formed record is enough, since each refusal comes from the key or its fit to
        // the layout.
        ScoreRecords(key, {u"001AABCDEABCD"_s}, &got);
        if (error.isEmpty()) {
            // The booklet field holds marks too; a one-question test on it is allowed.
            QCOMPARE(got, QString());
            return;
        }
        QVERIFY2(got.contains(error), qPrintable(got));
    }

    // Records written with a separator are cut at it, found from the records or given; a
    // record short of the layout is listed, never guessed.
    void recordForms_data() {
        // Data rows give the file's bytes, the separator (or "auto"), the expected Row() lines and
        // the Turkish notes.
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("separator");  // "auto": found from the records
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("notes");
        const QStringList rows = {u"001 A 5/0/0/5.00 4/0/0/4.00 9.00 9.000 1"_s,
                                  u"002 A 4/0/1/4.00 0/4/0/-1.00 3.00 3.000 3"_s,
                                  u"003 A 2/1/2/1.75 3/1/0/2.75 4.50 4.500 2"_s};
        // Fixed columns are read by position; CR LF and LF endings both end a record.
        QTest::newRow("fixed columns, CR LF")
            << QByteArray("001AABCDEABCD\r\n002AABCD DCBA\r\n003A*BC  ABC*\r\n") << u"auto"_s
            << rows << QStringList{};
        // Characters past the layout's 13 are ignored.
        QTest::newRow("fixed columns, LF, longer records")
            << QByteArray("001AABCDEABCDxx\n002AABCD DCBA\n003A*BC  ABC*\n") << u"auto"_s << rows
            << QStringList{};
        QTest::newRow("semicolons found")
            << QByteArray("001;A;ABCDE;ABCD\r\n002;A;ABCD ;DCBA\r\n003;A;*BC  ;ABC*\r\n")
            << u"auto"_s << rows << QStringList{};
        QTest::newRow("two-character separator found")
            << QByteArray("001--A--ABCDE--ABCD\r\n002--A--ABCD --DCBA\r\n003--A--*BC  --ABC*\r\n")
            << u"auto"_s << rows << QStringList{};
        QTest::newRow("separator given")
            << QByteArray("001|A|ABCDE|ABCD\r\n002|A|ABCD |DCBA\r\n003|A|*BC  |ABC*\r\n") << u"|"_s
            << rows << QStringList{};
        // The last "\r\n\r\n" yields an empty third record. It has no student number, so its row
        // starts with " |" and its note names only the record.
        QTest::newRow("short records listed")
            << QByteArray("001AABCDEABCD\r\n002AABCD\r\n\r\n") << u"auto"_s
            << QStringList{u"001 A 5/0/0/5.00 4/0/0/4.00 9.00 9.000 1"_s,
                           u"002 | Kayıt kısa: 8 karakter, düzen 13 karakter bekliyor"_s,
                           u" | Kayıt kısa: 0 karakter, düzen 13 karakter bekliyor"_s}
            << QStringList{
                   u"Kayıt 2 (Öğrenci No 002): Kayıt kısa: 8 karakter, düzen 13 karakter bekliyor"_s,
                   u"Kayıt 3: Kayıt kısa: 0 karakter, düzen 13 karakter bekliyor"_s};
        // The separator is still found although the first record holds only two fields. That
        // record alone is refused, and the ranks close up to 2 and 1.
        QTest::newRow("semicolons found past a short first record")
            << QByteArray("001;A\r\n002;A;ABCD ;DCBA\r\n003;A;*BC  ;ABC*\r\n") << u"auto"_s
            << QStringList{u"001 | Kayıt kısa: 2 alan, düzen 4 alan bekliyor"_s,
                           u"002 A 4/0/1/4.00 0/4/0/-1.00 3.00 3.000 2"_s,
                           u"003 A 2/1/2/1.75 3/1/0/2.75 4.50 4.500 1"_s}
            << QStringList{
                   u"Kayıt 1 (Öğrenci No 001): Kayıt kısa: 2 alan, düzen 4 alan bekliyor"_s};
        QTest::newRow("short separated record listed")
            << QByteArray("001;A;ABCDE;ABCD\r\n002;A;ABCDE\r\n") << u";"_s
            << QStringList{u"001 A 5/0/0/5.00 4/0/0/4.00 9.00 9.000 1"_s,
                           u"002 | Kayıt kısa: 3 alan, düzen 4 alan bekliyor"_s}
            << QStringList{
                   u"Kayıt 2 (Öğrenci No 002): Kayıt kısa: 3 alan, düzen 4 alan bekliyor"_s};
        // With a separator the field is taken whole, so an answer field of the wrong length is
        // refused rather than shifted into the next test.
        QTest::newRow("separated answers of the wrong length")
            << QByteArray("001;A;ABCD;ABCD\r\n") << u";"_s
            << QStringList{u"001 | \"T1\" alanı 4 karakter, 5 soru bekleniyor"_s}
            << QStringList{
                   u"Kayıt 1 (Öğrenci No 001): \"T1\" alanı 4 karakter, 5 soru bekleniyor"_s};
        // "?" counts wrong without a deduction beyond the usual quarter: T1 is 4/1/0 with net
        // 3.75. A note says so.
        QTest::newRow("a character that is no answer counts wrong, and is told")
            << QByteArray("001AABCD?ABCD\r\n") << u"auto"_s
            << QStringList{u"001 A 4/1/0/3.75 4/0/0/4.00 7.75 7.750 1"_s}
            << QStringList{
                   u"Kayıt 1 (Öğrenci No 001): \"?\", \"T1\" alanının harflerinden biri değil "
                   u"(harfler yazıldığı gibi sayılır: \"b\", \"B\" değildir); yanlış sayıldı"_s};
        // The 7 bytes after the last line end are not scored. The note has no record number.
        QTest::newRow("a record cut short at the end is not read")
            << QByteArray("001AABCDEABCD\r\n002AABC") << u"auto"_s
            << QStringList{u"001 A 5/0/0/5.00 4/0/0/4.00 9.00 9.000 1"_s}
            << QStringList{
                   u"Dosyanın sonundaki 7 bayt satır sonu olmadan kesilmiş bir kayıt; okunmadı"_s};
    }

    void recordForms() {
        QFETCH(QByteArray, data);
        QFETCH(QString, separator);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"SINAV.dat"_s);
        WriteFile(path, data);
        // The same key is parsed and planned against the layout before the file is read, as a
        // caller of ScoreDataFile must do.
        const FormLayout layout = ScoringLayout();
        const ScoringPlanResult plan = PlanScoring(
            ParseAnswerKey(ScoringKey(kOneBooklet, u"\"wrongPerCorrect\": 4"_s)).key, layout);
        QVERIFY(plan.ok());
        // "auto" maps to no separator given, which leaves ScoreDataFile to find one.
        const std::optional<QString> given =
            separator == u"auto" ? std::nullopt : std::optional<QString>(separator);
        const ScoreFileResult scored = ScoreDataFile(path, layout, plan.plan, given);
        QVERIFY(scored.ok());
        QTEST(Rows(scored.results), "rows");
        QTEST(NoteTexts(scored.results.notes, kMessageTurkish), "notes");
    }

    // A file that cannot be read fails the whole result, and the error names the file.
    void missingDataFile() {
        QTemporaryDir dir;
        const FormLayout layout = ScoringLayout();
        const ScoringPlanResult plan =
            PlanScoring(ParseAnswerKey(ScoringKey(kOneBooklet)).key, layout);
        const ScoreFileResult scored = ScoreDataFile(dir.filePath(u"yok.dat"_s), layout, plan.plan);
        QVERIFY(!scored.ok());
        QVERIFY(scored.error.contains(u"yok.dat"_s));
    }

    // The files as a Turkish spreadsheet opens them: byte-order mark, ";", comma decimals, or
    // points when asked; unscored rows keep their place, with Durum and nothing else.
    void csvFiles_data() {
        // Each row gives the decimal choice and the expected lines of the results and items files.
        QTest::addColumn<bool>("point");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("items");
        const QString header =
            u"Öğrenci No;Ad Soyad;Kitapçık;T1 D;T1 Y;T1 B;T1 Net;T2 D;T2 Y;"
            u"T2 B;T2 Net;Toplam Net;Puan;Sıra;Durum"_s;
        // Worked example for 001, "ABC *": A and C right, B right as cancelled, one blank, *
        // wrong. That is 3/1/1 with net 2.75, and total 6.75 gives score 100 + 6.75 = 106.750.
        // 002's blank booklet keeps its row with only Durum filled.
        const QStringList results = {header, u"001;;A;3;1;1;2,75;4;0;0;4,00;6,75;106,750;1;"_s,
                                     u"002;;;;;;;;;;;;;;Kitapçık türü boş"_s,
                                     u"003;;B;2;3;0;1,25;0;0;4;0,00;1,25;101,250;3;"_s,
                                     u"004;;A;4;1;0;3,75;0;4;0;-1,00;2,75;102,750;2;"_s};
        // The cancelled T1 question 2 has no p or r, and no Anahtar cell shows it as cancelled.
        const QStringList items = {u"Test;Soru;Anahtar;p;r;A;B;C;D;E;Boş;Çoklu"_s,
                                   u"T1;1;A;0,333;-0,500;1;0;0;0;2;0;0"_s,
                                   u"T1;2;B;;;0;2;0;1;0;0;0"_s,
                                   u"T1;3;C;1,000;;0;0;3;0;0;0;0"_s,
                                   u"T1;4;D;0,333;0,500;0;1;0;1;0;1;0"_s,
                                   u"T1;5;E;0,333;0,500;1;0;0;0;1;0;1"_s,
                                   u"T2;1;A;0,333;1,000;1;0;0;1;0;1;0"_s,
                                   u"T2;2;B;0,333;1,000;0;1;1;0;0;1;0"_s,
                                   u"T2;3;C;0,333;1,000;0;1;1;0;0;1;0"_s,
                                   u"T2;4;D;0,333;1,000;1;0;0;1;0;1;0"_s};
        QTest::newRow("comma") << false << results << items;
        // Only the decimal mark changes; ";" stays the cell separator (no name here holds a
        // comma).
        auto withPoints = [](QStringList lines) {
            for (QString& line : lines) line.replace(u',', u'.');
            return lines;
        };
        QTest::newRow("point") << true << withPoints(results) << withPoints(items);
    }

    void csvFiles() {
        QFETCH(bool, point);
        // Booklet B's T1 runs backwards; question 2 is cancelled and counts as correct.
        const ScoreResults results = ScoreRecords(
            ScoringKey(kTwoBookletsCancelled, u"\"wrongPerCorrect\": 4, \"base\": 100"_s),
            {u"001AABC *ABCD"_s, u"002 ABCDEABCD"_s, u"003BABCDE    "_s, u"004AEBCDEDCBA"_s});
        // Comma is the default decimal mark of these files; point is used only when asked.
        const DecimalMark mark = point ? DecimalMark::Point : DecimalMark::Comma;
        for (const auto& [bytes, column] : {std::pair{ResultsCsv(results, mark), "results"},
                                            {ItemsCsv(results, mark), "items"}}) {
            // A UTF-8 byte-order mark opens both files.
            QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
            QVERIFY(bytes.endsWith("\r\n"));
            // Skips the three-byte mark. The final CR LF leaves an empty last piece after the
            // split, which removeLast drops.
            QStringList lines = QString::fromUtf8(bytes.mid(3)).split(u"\r\n"_s);
            lines.removeLast();
            QTEST(lines, column);
        }
    }

    // A cell holding the separator or a quote is put in quotes, with inner quotes doubled. With no
    // tests, a row has seven cells, so four empty ones stand between the name and Durum.
    void csvCellsWithSeparators() {
        ScoreResults results;
        StudentRow row;
        row.number = u"1;2"_s;
        row.name = u"Ali \"Can\""_s;
        row.status = {MessageCode::ScoreBookletBlank, {}};
        results.students.push_back(row);
        const QString text = QString::fromUtf8(ResultsCsv(results, DecimalMark::Comma).mid(3));
        QCOMPARE(text.split(u"\r\n"_s)[1], u"\"1;2\";\"Ali \"\"Can\"\"\";;;;;Kitapçık türü boş"_s);
    }

    // What refuses a key reaches the Turkish operator in Turkish, every value in its place.
    void keyRefusalsInTurkish_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("turkish");
        auto t2 = u", {\"name\": \"T2\", \"keys\": {\"A\": \"ABCD\"}}"_s;
        QTest::newRow("key too short")
            << ScoringKey(u"{\"name\": \"T1\", \"keys\": {\"A\": \"ABCD\"}}"_s + t2)
            << u"\"T1\" testi, A kitapçığı: anahtarda 4 harf var, \"T1\" alanında 5 soru var"_s;
        QTest::newRow("letter outside the alphabet")
            << ScoringKey(u"{\"name\": \"T1\", \"keys\": {\"A\": \"ABCDF\"}}"_s + t2)
            << u"\"T1\" testi, A kitapçığı: 5. sorunun \"F\" harfi alanın harflerinden (ABCDE) "
               u"biri değil"_s;
        QTest::newRow("order not a permutation")
            << ScoringKey(
                   u"{\"name\": \"T1\", \"keys\": {\"A\": \"ABCDE\", \"B\": \"ABCDE\"}, "
                   u"\"order\": {\"B\": [1, 2, 2, 4, 5]}}"_s +
                   t2)
            << u"\"T1\" testi, B kitapçığı: sırada 1 ile 5 arasındaki her soru bir kez "
               u"bulunmalı (3. yerde 2)"_s;
        QTest::newRow("unknown student field")
            << uR"({"student": {"name": "Ad"}, "tests": [{"name": "T1", "keys": {"A": "ABCDE"}}]})"_s
                   .toUtf8()
            << u"\"student\": formda \"Ad\" ad alanı yok"_s;
        QTest::newRow("weight as text")
            << ScoringKey(u"{\"name\": \"T1\", \"weight\": \"3\", \"keys\": {\"A\": \"ABCDE\"}}"_s)
            << u"\"T1\" testi: \"weight\" bir sayı olmalı"_s;
        QTest::newRow("the third test not an object")
            << ScoringKey(kOneBooklet + u", 7"_s) << u"3. test bir nesne değil"_s;
    }

    void keyRefusalsInTurkish() {
        QFETCH(QByteArray, key);
        QFETCH(QString, turkish);
        // A refusal can come from parsing or, once parsed, from fitting the key to the layout. The
        // error is taken from whichever stage refused.
        const AnswerKeyResult parsed = ParseAnswerKey(key);
        const Message error =
            parsed.ok() ? PlanScoring(parsed.key, ScoringLayout()).error : parsed.error;
        QVERIFY(!error.isEmpty());
        QCOMPARE(MessageText(error, kMessageTurkish), turkish);
    }

    // The window's tables word Durum and the warnings in its language; the column names stay
    // the files' own.
    void rowsInEitherLanguage_data() {
        // Each row gives the message language, the Durum texts of records 1 to 3, and three
        // item-table texts in that language.
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("durum");
        QTest::addColumn<QString>("warnings");
        QTest::addColumn<QString>("cancelled");
        QTest::addColumn<QString>("flags");
        QTest::newRow("Turkish")
            << kMessageTurkish
            << QStringList{u""_s, u"Kitapçık türü boş"_s,
                           u"Kayıt kısa: 4 karakter, düzen 13 karakter bekliyor"_s}
            << u"Uyarı"_s << u"iptal"_s << u"r negatif, D anahtardan çok seçilmiş"_s;
        QTest::newRow("English")
            << kMessageEnglish
            << QStringList{u""_s, u"Booklet type blank"_s,
                           u"Short record: 4 characters, the layout expects 13"_s}
            << u"Warning"_s << u"cancelled"_s << u"r negative, D chosen more often than the key"_s;
    }

    void rowsInEitherLanguage() {
        QFETCH(int, language);
        QFETCH(QStringList, durum);
        const ScoreResults results =
            ScoreRecords(ScoringKey(kTwoBookletsCancelled),
                         {u"001AABBBBAAAA"_s, u"002 ABCDEABCD"_s, u"003A"_s, u"004ADBCDEABCD"_s,
                          u"005ADBCDEABCD"_s, u"006ADBCDEABCD"_s});
        // The header row must not depend on the language: it equals the one built without a
        // language.
        const QList<QStringList> rows = ResultsRows(results, DecimalMark::Comma, language);
        QCOMPARE(rows[0], ResultsRows(results, DecimalMark::Comma)[0]);
        QStringList shown;
        // Durum is each row's last cell. Row 0 is the header, so the students start at row 1.
        for (qsizetype r = 1; r <= durum.size(); ++r) shown << rows[r].last();
        QCOMPARE(shown, durum);

        // true adds the warnings column. Its header is the last cell, and the rest of the header
        // equals the one built without it.
        const QList<QStringList> items = ItemsRows(results, DecimalMark::Comma, true, language);
        QTEST(items[0].last(), "warnings");
        QCOMPARE(items[0].mid(0, items[0].size() - 1), ItemsRows(results, DecimalMark::Comma)[0]);
        QTEST(items[2].last(), "cancelled");  // T1 question 2
        // T1 question 1: D beats the key A, and those who chose it did better on the rest.
        QTEST(items[1].last(), "flags");
    }

    // A student's answers beside their booklet's key, as the results window opens them: each
    // question right, wrong, blank or cancelled exactly as it was counted.
    void answerSheets_data() {
        // Each row gives the key, records, separator, the 0-based student index, the expected
        // sheet lines or refusal, and the Turkish heading.
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("student");
        QTest::addColumn<QStringList>("sheet");  // a line a test; the refusal when not scored
        QTest::addColumn<QString>("heading");

        const QStringList three = {u"001AABCDEABCD"_s, u"002AABCD DCBA"_s, u"003A*BC  ABC*"_s};
        const QStringList multipleAndBlank = {u"T1: 1:A*Wm 2:BBR 3:CCR 4:D_B 5:E_B"_s,
                                              u"T2: 1:AAR 2:BBR 3:CCR 4:D*Wm"_s};
        QTest::newRow("multiple marks wrong, blanks blank")
            << ScoringKey(kOneBooklet, u"\"wrongPerCorrect\": 4"_s) << three << QString() << 2
            << multipleAndBlank
            << u"Öğrenci No 003   Kitapçık A   Toplam Net 4,50   Puan 4,500   Sıra 2 / 3"_s;
        QTest::newRow("records with a separator")
            << ScoringKey(kOneBooklet, u"\"wrongPerCorrect\": 4"_s)
            << QStringList{u"001;A;ABCDE;ABCD"_s, u"002;A;ABCD ;DCBA"_s, u"003;A;*BC  ;ABC*"_s}
            << u";"_s << 2 << multipleAndBlank
            << u"Öğrenci No 003   Kitapçık A   Toplam Net 4,50   Puan 4,500   Sıra 2 / 3"_s;
        // "?" is a wrong answer, not a multiple mark, and a lower-case "b" is wrong too. Without a
        // deduction, 4 + 2 gives Toplam Net 6,00.
        QTest::newRow("a character that is no answer is wrong, not a multiple mark")
            << ScoringKey(kOneBooklet) << QStringList{u"001AABCD?AB b"_s} << QString() << 0
            << QStringList{u"T1: 1:AAR 2:BBR 3:CCR 4:DDR 5:E?W"_s, u"T2: 1:AAR 2:BBR 3:C_B 4:DbW"_s}
            << u"Öğrenci No 001   Kitapçık A   Toplam Net 6,00   Puan 6,000   Sıra 1 / 1"_s;
        // Booklet B asks A's question 2 fourth; it is cancelled.
        QTest::newRow("booklet B in its own order, a cancelled question")
            << ScoringKey(kTwoBookletsCancelled)
            << QStringList{u"001AABCDEABCD"_s, u"002BABCDEABCD"_s} << QString() << 1
            << QStringList{u"T1: 1/5:EAW 2/4:DBW 3/3:CCR 4/2:BDC 5/1:AEW"_s,
                           u"T2: 1/2:BAW 2/1:ABW 3/4:DCW 4/3:CDW"_s}
            << u"Öğrenci No 002   Kitapçık B   Toplam Net 2,00   Puan 2,000   Sıra 2 / 2"_s;
        // An unscored student gets no sheet. The refusal is the same text as Durum.
        QTest::newRow("not scored: no sheet, Durum told")
            << ScoringKey(kTwoBooklets) << QStringList{u"001AABCDEABCD"_s, u"004 EDCBABADC"_s}
            << QString() << 1 << QStringList{u"Kitapçık türü boş"_s}
            << u"Öğrenci No 004   Puanlanmadı: Kitapçık türü boş"_s;
        QTest::newRow("a short record: no sheet")
            << ScoringKey(kOneBooklet) << QStringList{u"001AABCDEABCD"_s, u"002AAB"_s} << QString()
            << 1 << QStringList{u"Kayıt kısa: 6 karakter, düzen 13 karakter bekliyor"_s}
            << u"Öğrenci No 002   Puanlanmadı: Kayıt kısa: 6 karakter, düzen 13 karakter "
               u"bekliyor"_s;
    }

    void answerSheets() {
        QFETCH(QByteArray, key);
        QFETCH(QStringList, records);
        QFETCH(QString, separator);
        QFETCH(int, student);
        QString error;
        // The separator is passed on; an empty one leaves records read by fixed columns.
        const ScoreResults results = ScoreRecords(key, records, &error, separator);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const AnswerSheet sheet = StudentAnswerSheet(results, static_cast<std::size_t>(student));
        // The record number counts from 1, one past the student's index.
        QCOMPARE(sheet.student.record, student + 1);
        QStringList lines;
        if (sheet.ok())
            for (const SheetTest& t : sheet.tests) lines << SheetLine(t);
        else
            lines << MessageText(sheet.refusal, kMessageTurkish);
        QTEST(lines, "sheet");
        QTEST(SheetHeading(sheet, kMessageTurkish), "heading");
        if (!sheet.ok()) {
            QVERIFY(sheet.tests.empty());
            // An unscored sheet still gives the totals' header row.
            QCOMPARE(SheetTotalsRows(sheet).size(), 1);  // the header only
            return;
        }
        // The totals are the scores of the results' row, the tests and their sum.
        const StudentRow& row = results.students[static_cast<std::size_t>(student)];
        const QList<QStringList> totals = SheetTotalsRows(sheet);
        // The header, one row per test, and the total row.
        QCOMPARE(totals.size(), static_cast<qsizetype>(row.tests.size()) + 2);
        QCOMPARE(totals.first(), (QStringList{u"Test"_s, u"D"_s, u"Y"_s, u"B"_s, u"Net"_s}));
        for (std::size_t t = 0; t < row.tests.size(); ++t) {
            const TestScore& score = row.tests[t];
            QCOMPARE(totals[static_cast<qsizetype>(t) + 1],
                     (QStringList{sheet.tests[t].name, QString::number(score.correct),
                                  QString::number(score.wrong), QString::number(score.blank),
                                  FormatDecimal(score.net, 2, DecimalMark::Comma)}));
        }
        QCOMPARE(totals.last().first(), u"Toplam Net"_s);
        QCOMPARE(totals.last().last(), FormatDecimal(row.totalNet, 2, DecimalMark::Comma));
    }

    // Random sheets of two booklets: each answer judged here, from the record and the key
    // alone, agrees with the sheet, and the sheet's counts with the student's D, Y and B.
    void answerSheetsAgreeWithScores() {
        // The B keys are the A keys read in B's order, so the same knowledge scores the same under
        // either booklet.
        const QString keyA1 = u"ABCDE"_s, keyB1 = u"EDCBA"_s;  // B asks A's 5, 4, 3, 2, 1
        const QString keyA2 = u"ABCD"_s, keyB2 = u"BADC"_s;    // B asks A's 2, 1, 4, 3
        // "?" is no answer letter and "*" a multiple mark, so every outcome is drawn.
        const QString letters = u"ABCDE *?"_s;
        QRandomGenerator random(28);
        QStringList records;
        for (int r = 0; r < 300; ++r) {
            QString record = u"%1"_s.arg(r, 3, 10, QChar(u'0'));
            record += random.bounded(2) == 0 ? u'A' : u'B';
            for (int q = 0; q < 9; ++q) record += letters[random.bounded(letters.size())];
            records << record;
        }
        // Run twice: once with the default rule, which counts a cancelled question correct, and
        // once with it removed.
        for (const bool removed : {false, true}) {
            const ScoreResults results = ScoreRecords(
                ScoringKey(kTwoBookletsCancelled,
                           removed ? u"\"cancelledCountAs\": \"removed\""_s : QString()),
                records);
            QCOMPARE(results.students.size(), std::size_t(300));
            for (std::size_t s = 0; s < results.students.size(); ++s) {
                const QString& record = records[static_cast<qsizetype>(s)];
                // Character 3 is the booklet letter, after the three-digit number. T1's answers
                // follow at 4 to 8 and T2's at 9 to 12.
                const bool b = record[3] == u'B';
                const AnswerSheet sheet = StudentAnswerSheet(results, s);
                QVERIFY(sheet.ok());
                QCOMPARE(sheet.booklet, QString(record[3]));
                QCOMPARE(sheet.tests.size(), std::size_t(2));
                for (int t = 0; t < 2; ++t) {
                    const QString key = t == 0 ? (b ? keyB1 : keyA1) : (b ? keyB2 : keyA2);
                    const QString answers = t == 0 ? record.mid(4, 5) : record.mid(9, 4);
                    const SheetTest& test = sheet.tests[static_cast<std::size_t>(t)];
                    QCOMPARE(test.answers.size(), static_cast<std::size_t>(key.size()));
                    for (int q = 0; q < key.size(); ++q) {
                        const SheetAnswer& a = test.answers[static_cast<std::size_t>(q)];
                        // Under booklet B, T1 runs backwards (q = 0 asks A's 5). In T2, q ^ 1
                        // swaps places 0↔1 and 2↔3, matching the order [2, 1, 4, 3].
                        const int inA = !b ? q + 1 : t == 0 ? 5 - q : (q ^ 1) + 1;
                        QCOMPARE(a.questionInA, inA);
                        QCOMPARE(a.key, key[q]);
                        QCOMPARE(a.answer, answers[q]);
                        // Only T1's A question 2 is cancelled, and it is cancelled whatever was
                        // marked. Any other mark that is not the key and not blank, "*" and "?"
                        // included, is wrong.
                        const AnswerOutcome expected = t == 0 && inA == 2 ? AnswerOutcome::Cancelled
                                                       : answers[q] == key[q] ? AnswerOutcome::Right
                                                       : answers[q] == u' '   ? AnswerOutcome::Blank
                                                                            : AnswerOutcome::Wrong;
                        QCOMPARE(a.outcome, expected);
                        QCOMPARE(a.multiple, answers[q] == u'*');
                    }
                    const TestScore& score = results.students[s].tests[static_cast<std::size_t>(t)];
                    // SheetCounts counts a cancelled answer as right exactly when the rule does
                    // not remove it.
                    QCOMPARE(SheetCounts(test, !removed),
                             u"%1/%2/%3"_s.arg(score.correct).arg(score.wrong).arg(score.blank));
                }
            }
        }
        // Past the students, or results without the answers kept: refused, never guessed.
        ScoreResults results = ScoreRecords(ScoringKey(kOneBooklet), {u"001AABCDEABCD"_s});
        // Index 1 is past the single student.
        QVERIFY(!StudentAnswerSheet(results, 1).ok());
        // Dropping one answer character makes the kept answers shorter than the layout, and the
        // sheet is refused for that.
        results.students[0].answers.chop(1);
        QCOMPARE(StudentAnswerSheet(results, 0).refusal.code, MessageCode::SheetNoAnswers);
    }

    // What the reading of a data file met is told in either language, the record named.
    void notesInEitherLanguage() {
        // Each note holds a record number, a message and a student number. Record 0 gives a note
        // without "Kayıt", and an empty student number leaves out the "(Öğrenci No …)" part.
        const QList<ScoreNote> notes = {
            {2, {MessageCode::ScoreShortRecord, {u"8"_s, u"13"_s}}, {}},
            {4, {MessageCode::ScoreNotALetter, {u"T1"_s, u"?"_s}}, u"2024000104"_s},
            {0, {MessageCode::ScoreTornTail, {u"7"_s}}, {}}};
        QCOMPARE(NoteTexts(notes, kMessageTurkish),
                 (QStringList{u"Kayıt 2: Kayıt kısa: 8 karakter, düzen 13 karakter bekliyor"_s,
                              u"Kayıt 4 (Öğrenci No 2024000104): \"?\", \"T1\" alanının "
                              u"harflerinden biri değil (harfler yazıldığı gibi sayılır: \"b\", "
                              u"\"B\" değildir); yanlış sayıldı"_s,
                              u"Dosyanın sonundaki 7 bayt satır sonu olmadan kesilmiş bir kayıt; "
                              u"okunmadı"_s}));
        QCOMPARE(
            NoteTexts(notes, kMessageEnglish),
            (QStringList{u"Record 2: Short record: 8 characters, the layout expects 13"_s,
                         u"Record 4 (student number 2024000104): \"?\" is not one of the letters "
                         u"of the field \"T1\" (letters count as written: \"b\" is not \"B\"); "
                         u"counted wrong"_s,
                         u"The last 7 bytes of the file are a record cut off without a line "
                         u"end; not read"_s}));
    }
};

// No QApplication is built; only QCoreApplication runs, since nothing here shows a window.
QTEST_GUILESS_MAIN(ScoringTest)
#include "test_scoring.moc"
