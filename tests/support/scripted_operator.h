#pragma once

#include "device/operator.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace varmok::test {

// Plays back the answers a test gives, in order, and keeps every question asked so the test
// can check each text and title. Running out of answers answers No, Cancel or an empty text
// and is recorded as an unexpected question.
class ScriptedOperator : public Operator {
  public:
    struct Question {
        QString kind;  // "yesno", "yesnocancel", "ok", "input"
        QString text;
        QString title;
        QString defaultText;
        MessageIcon icon = MessageIcon::None;
        QString answer;  // "yes", "no", "cancel", or the typed text; empty for a message
    };

    QList<Answer> answers;
    QStringList texts;  // typed into input boxes, in order
    QList<Question> asked;
    int unexpected = 0;

    Answer AskYesNo(const QString& text, const QString& title, MessageIcon icon) override {
        asked.append({QStringLiteral("yesno"), text, title, {}, icon, {}});
        return Next(Answer::No);
    }
    Answer AskYesNoCancel(const QString& text, const QString& title, MessageIcon icon) override {
        asked.append({QStringLiteral("yesnocancel"), text, title, {}, icon, {}});
        return Next(Answer::Cancel);
    }
    void ShowMessage(const QString& text, const QString& title, MessageIcon icon) override {
        asked.append({QStringLiteral("ok"), text, title, {}, icon, {}});
    }
    QString AskText(const QString& prompt, const QString& title,
                    const QString& defaultText) override {
        asked.append({QStringLiteral("input"), prompt, title, defaultText, MessageIcon::None, {}});
        if (texts.isEmpty()) {
            ++unexpected;
            return {};
        }
        asked.last().answer = texts.first();
        return texts.takeFirst();
    }

  private:
    Answer Next(Answer whenNone) {
        Answer a = whenNone;
        if (answers.isEmpty())
            ++unexpected;
        else
            a = answers.takeFirst();
        asked.last().answer = a == Answer::Yes  ? QStringLiteral("yes")
                              : a == Answer::No ? QStringLiteral("no")
                                                : QStringLiteral("cancel");
        return a;
    }
};

}  // namespace varmok::test
