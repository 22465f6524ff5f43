#pragma once

#include "device/operator.h"
#include "gui/question_sheet.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace varmok::gui {

// Answers the run's questions with message and input boxes over the main window.
class MessageBoxOperator : public Operator {
  public:
    explicit MessageBoxOperator(QWidget* owner) : owner_(owner) {}

    Answer AskYesNo(const QString& text, const QString& title, MessageIcon icon) override;
    Answer AskYesNoCancel(const QString& text, const QString& title, MessageIcon icon) override;
    void ShowMessage(const QString& text, const QString& title, MessageIcon icon) override;
    QString AskText(const QString& prompt, const QString& title,
                    const QString& defaultText) override;

    // The sheet the question in hand is about, shown beside it; none for a question about no
    // sheet.
    std::function<std::optional<QuestionSheet>()> sheetInQuestion;

  private:
    std::optional<QuestionSheet> Sheet() const;

    QPointer<QWidget> owner_;
};

// The core joins the lines of its texts with a carriage return; a message box breaks lines at
// a line feed.
QString ShownText(QString text);

}  // namespace varmok::gui
