#pragma once

#include "messages/message.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <vector>

namespace varmok {

// What a cancelled question does to every scored student.
enum class CancelledRule { CountAsCorrect, Removed };

// One test of an answer key, as the key file writes it.
struct TestKey {
    QString name;
    QString field;  // the layout field holding the answers, by label or title
    double weight = 1;
    std::map<QString, QString> keys;  // booklet type -> key in its own question order
    std::map<QString, std::vector<int>>
        order;                   // booklet type -> booklet A's number of each question
    std::vector<int> cancelled;  // booklet A's numbers
};

// An answer key file: which fields say who the student is and which booklet they had, how nets
// and scores are counted, and the key of each test.
struct AnswerKey {
    QString numberField;
    QString nameField;
    QString bookletField;
    double wrongPerCorrect = 0;  // 0: wrong answers take nothing off
    CancelledRule cancelledRule = CancelledRule::CountAsCorrect;
    double base = 0;
    std::vector<TestKey> tests;
};

struct AnswerKeyResult {
    AnswerKey key;
    Message error;  // none when the key was read
    bool ok() const { return error.isEmpty(); }
};

// Reads the JSON text of a key file; an error names the test (or the member) at fault.
AnswerKeyResult ParseAnswerKey(const QByteArray& json);

struct AnswerKeyFile {
    AnswerKey key;
    QString error;  // empty when the key was read; else why, the file named
    bool ok() const { return error.isEmpty(); }
};

// Reads a key file (a plain file of at most a few MB); its error in `language`.
AnswerKeyFile LoadAnswerKey(const QString& path, int language = kMessageEnglish);

}  // namespace varmok
