#pragma once

#include "messages/qt_language.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QDockWidget;
class QLabel;
class QListWidget;
class QMenu;
class QTextBrowser;
class QPlainTextEdit;
class QPushButton;

namespace varmok {

class DesignerSession;
class PropertyPanel;
class SheetView;

// The designer's window: the sheet, the properties, the field list in record order, the
// findings, the record columns and the result of "try it". Questions go through `Ask`, which a
// test replaces.
class DesignerWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit DesignerWindow(DesignerSession& session, QWidget* parent = nullptr);

    SheetView* sheetView() const { return sheet_; }
    PropertyPanel* propertyPanel() const { return panel_; }
    QListWidget* fieldList() const { return fields_; }
    QListWidget* findingsList() const { return findings_; }
    QPlainTextEdit* tryText() const { return try_; }
    QLabel* recordLabel() const { return record_; }

    // Yes/no questions; the window asks with a message box unless a test set another.
    std::function<bool(const QString& text)> ask;
    // What to do with unsaved changes before they would be lost.
    enum class Unsaved { Save, Discard, Cancel };
    std::function<Unsaved(const QString& text)> askUnsaved;
    // File names; a file dialog unless a test set another. Empty: cancelled.
    std::function<QString(bool save, const QString& filter)> chooseFile;
    // "Repeat block": the copies and their step; false when cancelled. A dialog unless a test
    // set another.
    std::function<bool(int& copies, int& step, bool& down)> askRepeat;

    // F1: the README's designer section in a window of its own, made at the first F1.
    QTextBrowser* helpText() const { return helpText_; }

    bool SaveTo(const QString& path);
    bool OpenFile(const QString& path);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildActions();
    void ApplyCaptions();
    void RefreshPanels();
    void Save();
    void SaveAs();
    void Open();
    void PrintForm();
    void RunWizard();
    void Copy();
    void Paste();
    void Repeat();
    void ShowHelp();
    void ShowAbout();
    bool MayDiscard();

    DesignerSession& session_;
    QtLanguage qtLanguage_;
    SheetView* sheet_ = nullptr;
    PropertyPanel* panel_ = nullptr;
    QListWidget* fields_ = nullptr;
    QListWidget* findings_ = nullptr;
    QPlainTextEdit* try_ = nullptr;
    QLabel* record_ = nullptr;
    QPushButton* up_ = nullptr;
    QPushButton* down_ = nullptr;
    QDockWidget* propertiesDock_ = nullptr;
    QDockWidget* fieldsDock_ = nullptr;
    QDockWidget* findingsDock_ = nullptr;
    QDockWidget* tryDock_ = nullptr;
    QList<std::pair<QAction*, QString>> actions_;
    QList<std::pair<QMenu*, QString>> menus_;
    QTextBrowser* helpText_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* tryAction_ = nullptr;
};

}  // namespace varmok
