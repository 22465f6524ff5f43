#pragma once

#include <QString>

namespace varmok {

// The program title shown in the title bar of questions and messages unless another is given.
inline const QString kProgramTitle = QStringLiteral("Okuma Programı");

enum class Answer { Yes, No, Cancel, Ok };

// Thrown by an operator that can give no more answers (an answers file used up); the run
// engine closes its files and ends the run.
struct OperatorGaveUp {
    QString reason;
};
enum class MessageIcon { None, Question, Exclamation, Critical, Information };

// The questions the core asks the operator. The windowed front end answers with message and
// input boxes, the command line from a terminal or an answers file, tests from a script.
class Operator {
  public:
    virtual ~Operator() = default;
    // Returns Yes or No.
    virtual Answer AskYesNo(const QString& text, const QString& title, MessageIcon icon) = 0;
    // Returns Yes, No or Cancel.
    virtual Answer AskYesNoCancel(const QString& text, const QString& title, MessageIcon icon) = 0;
    // A message with an OK button.
    virtual void ShowMessage(const QString& text, const QString& title, MessageIcon icon) = 0;
    // An input box; a cancelled box gives an empty text.
    virtual QString AskText(const QString& prompt, const QString& title,
                            const QString& defaultText) = 0;
};

}  // namespace varmok
