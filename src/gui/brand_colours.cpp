#include "brand_colours.h"

#include "settings/settings_model.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace varmok {

namespace {

const QStringList kBrandControls = {u"Label2_0"_s, u"Label2_1"_s, u"Label2_2"_s, u"Label2_3"_s,
                                    u"Label5"_s,   u"Label12"_s,  u"Label13"_s,  u"Label14"_s,
                                    u"Frame14"_s,  u"Check6"_s};

void Paint(QWidget* widget, const QColor& background, bool lightText) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    // Dark text would vanish on the dark brand colours.
    if (lightText) palette.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
    // A check box fills its background in the button colour unless told otherwise.
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
}

}  // namespace

void ApplyBrandColours(QWidget* root, const SettingsModel& model) {
    const Rgb rgb = model.BrandColour();
    const QColor colour(rgb.red, rgb.green, rgb.blue);
    Paint(root, colour, false);
    for (const QString& name : kBrandControls) {
        if (auto* widget = root->findChild<QWidget*>(name)) Paint(widget, colour, true);
    }
}

}  // namespace varmok
