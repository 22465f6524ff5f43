#pragma once

#include <QString>
#include <QStringView>

class QWidget;

namespace varmok {

// The object name of a control of the window design: an index joins the name with an
// underscore, "Option2(7)" -> "Option2_7".
QString ObjectNameOf(QStringView control);

// The caption a widget shows: a group's title, a button's or label's text, a window's title.
QString WidgetCaption(const QWidget* widget);
void SetWidgetCaption(QWidget* widget, const QString& caption);

// Sets the caption of every control of the caption table found in `root` (`root` included) for
// `language`; controls that `root` does not hold are passed over. Any language other than
// Turkish or English changes nothing.
void ApplyCaptionsTo(QWidget* root, int language);

// The widget in `root` (or `root` itself) that stands for `control`, nothing when there is none.
QWidget* FindControl(QWidget* root, QStringView control);

}  // namespace varmok
