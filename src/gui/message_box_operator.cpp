#include "gui/message_box_operator.h"

#include <QInputDialog>
#include <QMessageBox>

namespace varmok::gui {

namespace {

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
                                QMessageBox::StandardButton defaultButton) {
    QMessageBox box(BoxIcon(icon), title, ShownText(text), buttons, owner);
    box.setDefaultButton(defaultButton);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    auto* clicked = box.clickedButton();
    return clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
}

}  // namespace

QString ShownText(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

Answer MessageBoxOperator::AskYesNo(const QString& text, const QString& title, MessageIcon icon) {
    const auto b =
        Ask(owner_, text, title, icon, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    return b == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

Answer MessageBoxOperator::AskYesNoCancel(const QString& text, const QString& title,
                                          MessageIcon icon) {
    const auto b = Ask(owner_, text, title, icon,
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (b == QMessageBox::Yes) return Answer::Yes;
    if (b == QMessageBox::No) return Answer::No;
    return Answer::Cancel;
}

void MessageBoxOperator::ShowMessage(const QString& text, const QString& title, MessageIcon icon) {
    Ask(owner_, text, title, icon, QMessageBox::Ok, QMessageBox::Ok);
}

QString MessageBoxOperator::AskText(const QString& prompt, const QString& title,
                                    const QString& defaultText) {
    QInputDialog box(owner_);
    box.setWindowTitle(title);
    box.setLabelText(ShownText(prompt));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(defaultText);
    if (box.exec() != QDialog::Accepted) return {};
    return box.textValue();
}

}  // namespace varmok::gui
