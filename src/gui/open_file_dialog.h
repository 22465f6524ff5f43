#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QFileDialog;
class QWidget;

namespace varmok::gui {

// The open-file dialog of the Read command. It remembers the path chosen last and starts
// there when no start folder is given. The operator may type the name of a file that does not
// exist yet: a new data file is chosen the same way.
class OpenFileDialog {
  public:
    struct Request {
        QString title;
        QString startFolder;  // empty: the dialog's default
        QStringList filters;  // "Description (*.a *.b)"
    };
    // Shows the dialog; the chosen path, or empty when cancelled.
    using Chooser = std::function<QString(QWidget* owner, const Request& request)>;

    OpenFileDialog();

    QString ShowOpen(QWidget* owner, const QString& title, const QString& initDir,
                     const QStringList& filters);

    const QString& rememberedPath() const { return remembered_; }
    void SetChooser(Chooser chooser) { chooser_ = std::move(chooser); }

    // The real dialog: Qt's own, so that it looks and behaves the same everywhere.
    static QString ChooseWithDialog(QWidget* owner, const Request& request);

  private:
    Chooser chooser_;
    QString remembered_;
};

inline const QString kOpenDialogTitle = QStringLiteral("Dosya Aç");

// The filters the Read command offers for data files.
QStringList DataFileFilters();

// Widens the dialog's list so that every column shows whole: the name takes what is left.
void FitColumns(QFileDialog& dialog);

}  // namespace varmok::gui
