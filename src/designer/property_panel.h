#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class PropertyPanel;
}

namespace varmok {

class DesignerSession;

// The chosen field's properties and the header, in plain words; every edit goes to the
// session's layout as one undoable change.
class PropertyPanel : public QWidget {
    Q_OBJECT
  public:
    explicit PropertyPanel(DesignerSession& session, QWidget* parent = nullptr);
    ~PropertyPanel() override;

  public slots:
    void Fill();
    void ApplyCaptions();

  private:
    void FieldEdited();
    void HeaderEdited();

    DesignerSession& session_;
    std::unique_ptr<Ui::PropertyPanel> ui_;
    bool filling_ = false;
};

}  // namespace varmok
