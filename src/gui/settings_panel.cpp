/*
 * Shows a SettingsModel as a panel of radio buttons, check boxes, line edits and an editable list,
 * each tied to a model member by a member pointer in one of three binding tables. A change to a
 * control writes to the model, through a model method when the member has rules of its own.
 * SyncFromModel then writes the model back into the controls, and syncing_ stops those writes from
 * coming back in as new changes. Open and Close set the model's panel state before they sync. Tab
 * handling walks the panel's focus chain, so focus cycles inside the open panel.
 */
#include "settings_panel.h"

#include "ui_settings_panel.h"

#include "gui/widget_captions.h"
#include "settings/app_settings.h"
#include "settings/settings_model.h"

#include <QPalette>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace varmok {

namespace {

// The panel's place on the main window, 360 and 240 twips at 15 twips a pixel.
constexpr QPoint kPanelPosition{24, 16};

// A radio button can be cleared only while it does not keep its group exclusive.
void SetRadio(QRadioButton* button, bool checked) {
    // Returning early when nothing changes means no toggled signal is emitted.
    if (button->isChecked() == checked) return;
    if (checked) {
        // Checking needs no workaround, because auto-exclusivity clears the group's other buttons.
        button->setChecked(true);
        return;
    }
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    // Puts back the exclusivity the button had before.
    button->setAutoExclusive(exclusive);
}

// Setting an unchanged text would move the operator's cursor.
void SetText(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) edit->setText(text);
}

}  // namespace

SettingsPanel::SettingsPanel(SettingsModel& model, AppSettings& settings, QWidget* parent)
    : QGroupBox(parent), model_(model), settings_(settings), ui_(new Ui::SettingsPanel) {
    ui_->setupUi(this);
    QPalette teal = palette();
    teal.setColor(QPalette::Window,
                  QColor(kPanelColour.red, kPanelColour.green, kPanelColour.blue));
    teal.setColor(QPalette::WindowText, Qt::black);
    setPalette(teal);
    // A group box paints no background without autofill, so without this the panel colour would
    // not show behind the groups.
    for (QGroupBox* group : findChildren<QGroupBox*>()) group->setAutoFillBackground(true);
    // The Nanhao brand is reached only through the settings file.
    ui_->Option2_8->setVisible(false);
    // The binding tables must be filled before SyncFromModel, which walks them to fill the
    // controls.
    BindControls();
    SyncFromModel();
}

SettingsPanel::~SettingsPanel() = default;

void SettingsPanel::BindControls() {
    using M = SettingsModel;
    // Several buttons share one optional group member, and each stands for one value. A group
    // holding no value matches none of its buttons.
    options_ = {
        {ui_->Option1_0, &M::port, kPortCom1},
        {ui_->Option1_1, &M::port, kPortCom2},
        {ui_->Option1_2, &M::port, kPortUsb},
        {ui_->Option1_3, &M::port, kPortUsb731},
        {ui_->Option2_0, &M::serialSpeed, 0},
        {ui_->Option2_1, &M::serialSpeed, 1},
        {ui_->Option2_2, &M::twoOutputTrays, kAnswerYes},
        {ui_->Option2_3, &M::twoOutputTrays, kAnswerNo},
        {ui_->Option2_4, &M::doubleSidedMachine, kAnswerYes},
        {ui_->Option2_5, &M::doubleSidedMachine, kAnswerNo},
        {ui_->Option2_6, &M::doubleSidedSheet, kAnswerYes},
        {ui_->Option2_7, &M::doubleSidedSheet, kAnswerNo},
        {ui_->Option2_8, &M::brand, kBrandNanhao},
        {ui_->Option2_9, &M::brand, kBrandSekonic},
        {ui_->Option3_0, &M::nanhaoSpeed, kNanhaoSpeedFast},
        {ui_->Option3_1, &M::nanhaoSpeed, kNanhaoSpeedNormal},
        {ui_->Option4_0, &M::language, kLanguageTurkish},
        {ui_->Option4_1, &M::language, kLanguageEnglish},
    };
    boxes_ = {
        {ui_->Check1, &M::densityCheck},        {ui_->Check2, &M::stopOnError},
        {ui_->Check3, &M::barcodePresent},      {ui_->Check4, &M::printerEnabled},
        {ui_->Check5_0, &M::imprintSequenceNo}, {ui_->Check5_1, &M::imprintReadMark},
        {ui_->Check5_2, &M::imprintDateTime},   {ui_->Check5_3, &M::imprintNotReadMark},
        {ui_->Check5_4, &M::imprintFileName},   {ui_->Check7, &M::sr410Mode},
        {ui_->Check8, &M::useOtherTempFile},    {ui_->Check9, &M::separatorEnabled},
        {ui_->Check11, &M::utf8Output},
    };
    texts_ = {
        {ui_->Text1, &M::extension},    {ui_->Text2, &M::formWait},
        {ui_->Text3, &M::densityLimit}, {ui_->Text5, &M::printPosition},
        {ui_->Text9, &M::readingLine},  {ui_->Text10, &M::separator},
        {ui_->Text11, &M::portGroup},   {ui_->Text12, &M::imprintText},
    };

    for (const OptionBinding& binding : options_) {
        // Only the button turning on acts; the one turning off in the same change does nothing, so
        // each selection writes the model once.
        connect(binding.button, &QRadioButton::toggled, this, [this, binding](bool on) {
            if (on && !syncing_) OptionSelected(binding);
        });
    }
    for (const BoxBinding& binding : boxes_) {
        connect(binding.box, &QCheckBox::toggled, this, [this, binding](bool ticked) {
            // Toggles caused by SyncFromModel are ignored here, because the model already holds
            // those values.
            if (syncing_) return;
            // The density and separator boxes carry rules of their own.
            if (binding.flag == &SettingsModel::densityCheck)
                model_.SetDensityCheck(ticked);
            else if (binding.flag == &SettingsModel::separatorEnabled)
                model_.SetSeparatorEnabled(ticked);
            else
                model_.*binding.flag = ticked;
            ModelChanged();
        });
    }
    for (const TextBinding& binding : texts_) {
        connect(binding.edit, &QLineEdit::textChanged, this, [this, binding](const QString& text) {
            if (syncing_) return;
            if (binding.text == &SettingsModel::extension)
                model_.SetExtension(text);
            else
                model_.*binding.text = text;
            ModelChanged();
        });
    }
    // Edits in this list write the model without a resync.
    connect(ui_->Combo3, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (syncing_) return;
        model_.starSetting = text;
    });
    // The panel saves nothing itself; the click goes to the owner as saveRequested.
    connect(ui_->Command4, &QPushButton::clicked, this, &SettingsPanel::saveRequested);
}

void SettingsPanel::OptionSelected(const OptionBinding& binding) {
    // Brand and double-sided machine go through model methods, so their rules can change other
    // members before the resync. Every other group is written directly.
    if (binding.group == &SettingsModel::brand)
        model_.SelectBrand(binding.option);
    else if (binding.group == &SettingsModel::doubleSidedMachine)
        model_.SelectDoubleSidedMachine(binding.option);
    else
        model_.*binding.group = binding.option;
    ModelChanged();
}

void SettingsPanel::ModelChanged() { SyncFromModel(); }

void SettingsPanel::SyncFromModel() {
    // The setChecked and setText calls below emit toggled and textChanged. With syncing_ set for
    // the whole pass, those handlers return early.
    syncing_ = true;
    for (const OptionBinding& binding : options_) {
        // Clear first so that a group with no selection shows none.
        if (model_.*binding.group != binding.option) SetRadio(binding.button, false);
    }
    for (const OptionBinding& binding : options_) {
        if (model_.*binding.group == binding.option) SetRadio(binding.button, true);
    }
    for (const BoxBinding& binding : boxes_) binding.box->setChecked(model_.*binding.flag);
    for (const TextBinding& binding : texts_) SetText(binding.edit, model_.*binding.text);
    // Comparing first keeps a matching text from being reset on every sync.
    if (ui_->Combo3->currentText() != model_.starSetting) {
        // An editable list shows the text without selecting an entry of its own.
        ui_->Combo3->setCurrentIndex(-1);
        ui_->Combo3->setEditText(model_.starSetting);
    }

    // The enabled states come only from model flags, which the model's rules set.
    ui_->Label7->setEnabled(model_.densityLimitEnabled);
    ui_->Text3->setEnabled(model_.densityLimitEnabled);
    ui_->Text10->setEnabled(model_.separatorBoxEnabled);
    ui_->Check9->setEnabled(model_.separatorCheckEnabled);

    // Groups are looked up by object name, and a name with no matching child group box is skipped.
    for (const QString& group : PanelGroups()) {
        if (auto* widget = findChild<QGroupBox*>(group)) widget->setVisible(model_.IsShown(group));
    }
    // The panel's own visibility follows the model, which is how Close hides it.
    setVisible(model_.panelShown);
    syncing_ = false;
}

void SettingsPanel::Open() {
    // OpenPanel runs first so that the sync below reads the state it sets, including panelShown.
    model_.OpenPanel();
    move(kPanelPosition);
    SyncFromModel();
    // Raising keeps the panel above the main window's other children at its position.
    raise();
}

void SettingsPanel::Close() {
    // Only panelShown changes here; the sync then hides the panel.
    model_.panelShown = false;
    SyncFromModel();
}

void SettingsPanel::ApplyCaptions() { ApplyCaptionsTo(this, settings_.Language); }

QList<QWidget*> SettingsPanel::TabStops() const {
    QList<QWidget*> stops;
    // The focus chain holds the panel's controls in the order the form lays them out.
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        // The focus chain also runs through widgets outside the panel, which are skipped.
        if (!isAncestorOf(w)) continue;
        // Controls that cannot take Tab focus, or that are disabled or hidden within the panel,
        // are not stops.
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(this))
            continue;
        if (auto* radio = qobject_cast<QRadioButton*>(w); radio && !radio->isChecked()) {
            // A group with a selection is entered at its selected option; arrows move on.
            bool groupSelected = false;
            for (QRadioButton* sibling :
                 radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                groupSelected = groupSelected || (sibling->isChecked() && sibling->isVisible());
            if (groupSelected) continue;
        }
        stops.append(w);
    }
    return stops;
}

void SettingsPanel::FocusFirstControl() {
    const QList<QWidget*> stops = TabStops();
    if (!stops.isEmpty()) stops.first()->setFocus(Qt::TabFocusReason);
}

bool SettingsPanel::focusNextPrevChild(bool next) {
    // While the panel is hidden, Tab works as Qt normally handles it.
    if (!isVisible()) return QGroupBox::focusNextPrevChild(next);
    const QList<QWidget*> stops = TabStops();
    // With no stops, false is returned and the focus stays where it is.
    if (stops.isEmpty()) return false;
    QWidget* current = window()->focusWidget();
    // A focus inside a control (an editable list's line edit) counts as the control's.
    qsizetype at = -1;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        if (current && (stops[i] == current || stops[i]->isAncestorOf(current))) at = i;
    }
    const qsizetype count = stops.size();
    // With 4 stops, forward from 3 gives (3 + 1) % 4 = 0 and backward from 0 gives (0 + 3) % 4 =
    // 3. A focus outside the panel starts at the first stop, or at the last one going backward.
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    stops[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

}  // namespace varmok
