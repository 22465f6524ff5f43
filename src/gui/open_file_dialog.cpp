/*
 * OpenFileDialog hands each request to its chooser, which is Qt's non-native dialog unless
 * SetChooser replaces it. It keeps the last non-empty path chosen. ShowOpen starts in that path's
 * folder when the caller gives no start folder. FitColumns sizes the dialog and the columns of its
 * lists.
 */
#include "gui/open_file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace varmok::gui {

void FitColumns(QFileDialog& dialog) {
    // Names take the room that is left; size, kind and date are as wide as what they show.
    dialog.resize(std::max(dialog.width(), 760), std::max(dialog.height(), 460));
    for (QTreeView* view : dialog.findChildren<QTreeView*>()) {
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        header->setMinimumSectionSize(60);
        // Column 0 holds the names. Every other column fits its contents. With the last-section
        // stretch turned off, only the name column takes up the slack.
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

OpenFileDialog::OpenFileDialog() : chooser_(&OpenFileDialog::ChooseWithDialog) {}

QString OpenFileDialog::ShowOpen(QWidget* owner, const QString& title, const QString& initDir,
                                 const QStringList& filters) {
    Request request{title, initDir, filters};
    // A start folder given by the caller wins. Otherwise a remembered "/data/exam1.dat" starts the
    // dialog in "/data".
    if (request.startFolder.isEmpty() && !remembered_.isEmpty())
        request.startFolder = QFileInfo(remembered_).absolutePath();
    // A cancel, or a name of blanks only, trims to empty and leaves the remembered path unchanged.
    QString chosen = chooser_(owner, request).trimmed();
    if (!chosen.isEmpty()) remembered_ = chosen;
    return chosen;
}

QString OpenFileDialog::ChooseWithDialog(QWidget* owner, const Request& request) {
    QFileDialog dialog(owner, request.title, request.startFolder);
    dialog.setObjectName(u"OpenFileDialog"_s);
    // The non-native dialog is the one whose QTreeView children FitColumns can find and size.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    FitColumns(dialog);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    // Only the first selected path is returned.
    return files.isEmpty() ? QString() : files.first();
}

QStringList DataFileFilters() {
    return {u"Veri Dosyaları (*.dat *.txt)"_s, u"Metin Dosyaları (*.txt)"_s, u"Tüm Dosyalar (*)"_s};
}

}  // namespace varmok::gui
