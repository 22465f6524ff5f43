/*
 * Connects the caption table to live widgets. A control name is mapped to an object name and
 * looked up under a root widget. The caption is read or written through the property that fits the
 * widget's type: a group box title, button or label text, or otherwise the window title.
 * ApplyCaptionsTo hands ApplyCaptions a callback that performs that lookup and write for each
 * entry.
 */
#include "widget_captions.h"

#include "settings/captions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace varmok {

QString ObjectNameOf(QStringView control) {
    QString name = control.toString();
    const qsizetype open = name.indexOf(u'(');
    if (open < 0 || !name.endsWith(u')')) return name;
    // For "Option2(7)": open is 7 and the size is 10, so left gives "Option2" and mid(8, 1) gives
    // "7", producing "Option2_7".
    return name.left(open) + u'_' + name.mid(open + 1, name.size() - open - 2);
}

QString WidgetCaption(const QWidget* widget) {
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    return widget->windowTitle();
}

void SetWidgetCaption(QWidget* widget, const QString& caption) {
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(caption);
    else
        widget->setWindowTitle(caption);
}

QWidget* FindControl(QWidget* root, QStringView control) {
    const QString name = ObjectNameOf(control);
    // findChild searches only descendants, so the root is checked first to let it carry a caption
    // too.
    if (root->objectName() == name) return root;
    return root->findChild<QWidget*>(name);
}

void ApplyCaptionsTo(QWidget* root, int language) {
    ApplyCaptions(language, [root](const QString& control, const QString& caption) {
        // Entries whose control is not found are skipped silently.
        if (QWidget* widget = FindControl(root, control)) SetWidgetCaption(widget, caption);
    });
}

}  // namespace varmok
