#pragma once

#include "messages/message.h"
#include "scoring/scoring_plan.h"

#include <QString>
#include <QStringList>

#include <limits>
#include <vector>

namespace varmok {

inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

struct TestScore {
    int correct = 0;  // D
    int wrong = 0;    // Y
    int blank = 0;    // B
    double net = 0;
};

// One record of the data file.
struct StudentRow {
    int record = 0;  // 1-based line of the data file
    QString number;
    QString name;
    QString booklet;
    bool scored = false;
    Message status;  // Durum: why the record was not scored; none when it was
    std::vector<TestScore> tests;
    double totalNet = 0;
    double score = 0;  // Puan
    int rank = 0;      // Sıra, 0 when not scored
    // Of a scored record: every test's answers, one character a question in the student's
    // booklet order, the tests one after another; kept for the student's answer sheet.
    QString answers;
};

// One question of a test, in booklet A's numbering.
struct ItemRow {
    int question = 0;  // 1-based
    QChar key;
    bool cancelled = false;
    double p = kNoValue;            // share of scored students who answered it correctly
    double r = kNoValue;            // corrected point-biserial correlation
    std::vector<int> choices;       // by letter of the test's alphabet
    std::vector<int> wrongChoices;  // the same letters, where they were not the student's key
    int blank = 0;
    int multiple = 0;
    int other = 0;  // characters that are neither a letter, blank nor a multiple mark
    int correct = 0;
    bool negativeR = false;
    int beatingLetter = -1;  // index of a wrong letter chosen more often than the key, else -1
};

struct TestResults {
    QString name;
    QString alphabet;  // the letters answers are counted by
    int questions = 0;
    int students = 0;  // scored
    double mean = kNoValue;
    double sd = kNoValue;  // sample standard deviation of the nets
    double median = kNoValue;
    double kr20 = kNoValue;
    std::vector<double> nets;  // of the scored students, in record order
    std::vector<ItemRow> items;
};

// What reading the data file met, for the operator: of one record, or of the file (record 0).
struct ScoreNote {
    int record = 0;
    Message what;
    QString number;  // the record's student number, when it has one
};

struct ScoreResults {
    std::vector<StudentRow> students;  // in data-file order
    std::vector<TestResults> tests;
    QList<ScoreNote> notes;
    int scored = 0;
    QString separator;  // the one the records were cut at
    ScoringPlan plan;   // the key the records were scored by, fitted to the layout
};

}  // namespace varmok
