#pragma once

#include "device/operator.h"
#include "transcript.h"

#include <QStringList>

#include <cstdio>
#include <functional>

namespace varmok::cli {

// Answers the run's questions from an answers file (one answer per line: yes, no, cancel, ok,
// or "text:" and what is typed) or, without one, at the terminal. Running out of answers, or
// an answer that does not fit the question, gives up the run. Every question goes to the
// transcript with its answer.
class CliOperator : public Operator {
  public:
    CliOperator(Transcript& transcript, std::FILE* terminal)
        : transcript_(transcript), terminal_(terminal) {}
    // Empty on success, else why the file cannot be read.
    QString LoadAnswers(const QString& path);

    Answer AskYesNo(const QString& text, const QString& title, MessageIcon icon) override;
    Answer AskYesNoCancel(const QString& text, const QString& title, MessageIcon icon) override;
    void ShowMessage(const QString& text, const QString& title, MessageIcon icon) override;
    QString AskText(const QString& prompt, const QString& title,
                    const QString& defaultText) override;

    // A line added to the question about a sheet (where the picture of its page was written);
    // empty for none.
    std::function<QString()> sheetLine;

  private:
    QString WithSheetLine(const QString& text) const;
    QString NextAnswer(const QString& dialog, const QString& text, const QString& title,
                       const QString& defaultText);
    [[noreturn]] void GiveUp(const QString& reason);
    void Record(const QString& dialog, const QString& text, const QString& title,
                const QString& defaultText, const QString& answer);

    Transcript& transcript_;
    std::FILE* terminal_;
    bool fromFile_ = false;
    QStringList answers_;
    int used_ = 0;
};

}  // namespace varmok::cli
