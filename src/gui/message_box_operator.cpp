/*
 * Turns the run's questions into modal Qt boxes over the owner window. The yes/no questions and
 * plain messages share Ask, which maps the icon, turns carriage returns into line feeds through
 * ShownText, and adds a QuestionSheetView at the right when sheetInQuestion yields a sheet.
 * Sheet() calls that callback once for each question, just before the box is built. The answer
 * comes from the standard button clicked. A box closed without a button reads as No, or as Cancel
 * where Cancel is offered. AskText uses a QInputDialog instead, with its line edit widened to the
 * default text and the sheet placed above the prompt.
 */
#include "gui/message_box_operator.h"

#include "gui/question_sheet_view.h"

#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

namespace varmok::gui {

namespace {

// Exclamation has no Qt icon of that name, so it maps to Warning. The return after the switch
// covers a value outside the enum.
QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None:
            return QMessageBox::NoIcon;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// The first button is the default one, as the questions are worded for it.
QMessageBox::StandardButton Ask(QWidget* owner, const QString& text, const QString& title,
                                MessageIcon icon, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton,
                                const std::optional<QuestionSheet>& sheet) {
    QMessageBox box(BoxIcon(icon), title, ShownText(text), buttons, owner);
    box.setDefaultButton(defaultButton);
    box.setTextFormat(Qt::PlainText);
    // The cast and the null check guard against a layout of another kind and against a question
    // about no sheet. Placed at column columnCount(), the view opens a new last column that spans
    // every existing row.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()); grid && sheet) {
        // A column of its own at the right, the height of the box.
        grid->addWidget(new QuestionSheetView(*sheet, &box), 0, grid->columnCount(),
                        grid->rowCount(), 1);
    }
    box.exec();
    // clickedButton is null when the box closes without any button being taken, and that case
    // becomes NoButton.
    auto* clicked = box.clickedButton();
    return clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
}

}  // namespace

// With no callback set, every question is asked without a sheet.
std::optional<QuestionSheet> MessageBoxOperator::Sheet() const {
    return sheetInQuestion ? sheetInQuestion() : std::nullopt;
}

// "\r\n" is replaced first so that the pair becomes one line break. For example, "a\r\nb\rc"
// becomes "a\nb\nc". Replacing the lone '\r' first would give "a\n\nb", an empty line between.
QString ShownText(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

Answer MessageBoxOperator::AskYesNo(const QString& text, const QString& title, MessageIcon icon) {
    const auto b = Ask(owner_, text, title, icon, QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::Yes, Sheet());
    // Anything but Yes, including a box closed without a button, is No.
    return b == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

Answer MessageBoxOperator::AskYesNoCancel(const QString& text, const QString& title,
                                          MessageIcon icon) {
    const auto b =
        Ask(owner_, text, title, icon, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
            QMessageBox::Yes, Sheet());
    if (b == QMessageBox::Yes) return Answer::Yes;
    if (b == QMessageBox::No) return Answer::No;
    // Cancel also covers a box closed without a button.
    return Answer::Cancel;
}

void MessageBoxOperator::ShowMessage(const QString& text, const QString& title, MessageIcon icon) {
    Ask(owner_, text, title, icon, QMessageBox::Ok, QMessageBox::Ok, Sheet());
}

QString MessageBoxOperator::AskText(const QString& prompt, const QString& title,
                                    const QString& defaultText) {
    QInputDialog box(owner_);
    box.setWindowTitle(title);
    box.setLabelText(ShownText(prompt));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(defaultText);
    if (auto* edit = box.findChild<QLineEdit*>()) {
        // The whole value in view, a field of forty characters as much as one of four.
        const QFontMetrics metrics(edit->font());
        // The width is counted in 'W', a wide letter, with at least 8 characters plus 2 to spare.
        // A 3-character default gives 10 W's, and a 40-character one gives 42.
        const int chars = int(std::max<qsizetype>(defaultText.size(), 8)) + 2;
        edit->setMinimumWidth(metrics.horizontalAdvance(QString(chars, u'W')));
    }
    if (const std::optional<QuestionSheet> sheet = Sheet()) {
        // The box lays itself out on first asking.
        (void)box.sizeHint();
        // Inserted at index 0, the sheet sits above the prompt label and the edit.
        if (auto* column = qobject_cast<QVBoxLayout*>(box.layout()))
            column->insertWidget(0, new QuestionSheetView(*sheet, &box));
    }
    // A cancel and an accepted empty entry both return an empty string.
    if (box.exec() != QDialog::Accepted) return {};
    return box.textValue();
}

}  // namespace varmok::gui
