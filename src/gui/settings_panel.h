#pragma once

#include <QGroupBox>

#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace Ui {
class SettingsPanel;
}

namespace varmok {

struct AppSettings;
struct SettingsModel;

// The settings panel `Frame4`: shows the settings model and hands every change of its controls
// to the model, whose rules then come back to the controls. It holds no rule of its own.
class SettingsPanel : public QGroupBox {
    Q_OBJECT

  public:
    SettingsPanel(SettingsModel& model, AppSettings& settings, QWidget* parent = nullptr);
    ~SettingsPanel() override;

    // Applies the rules for the current values, moves the panel to its place and shows it.
    void Open();
    // Shows the state saving left behind and hides the panel.
    void Close();
    // Brings every control into step with the model: selections, ticks, texts, enabled states,
    // which groups are shown and whether the panel itself is.
    void SyncFromModel();
    // The panel's captions in the language of the settings record.
    void ApplyCaptions();
    // Gives the input focus to the panel's first control, so that keys reach the panel.
    void FocusFirstControl();
    // The controls Tab stops at, in order: of a group of options only the selected one.
    QList<QWidget*> TabStops() const;

  protected:
    // Tab and Shift+Tab go round the panel's own controls while it is open.
    bool focusNextPrevChild(bool next) override;

  signals:
    // "Tamam": the owner saves the settings and closes the panel.
    void saveRequested();

  private:
    struct OptionBinding {
        QRadioButton* button;
        std::optional<int> SettingsModel::*group;
        int option;
    };
    struct BoxBinding {
        QCheckBox* box;
        bool SettingsModel::*flag;
    };
    struct TextBinding {
        QLineEdit* edit;
        QString SettingsModel::*text;
    };

    void BindControls();
    void OptionSelected(const OptionBinding& binding);
    void ModelChanged();

    SettingsModel& model_;
    AppSettings& settings_;
    std::unique_ptr<Ui::SettingsPanel> ui_;
    std::vector<OptionBinding> options_;
    std::vector<BoxBinding> boxes_;
    std::vector<TextBinding> texts_;
    bool syncing_ = false;
};

}  // namespace varmok
