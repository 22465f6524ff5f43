#include "gui/open_file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace varmok::gui {

OpenFileDialog::OpenFileDialog() : chooser_(&OpenFileDialog::ChooseWithDialog) {}

QString OpenFileDialog::ShowOpen(QWidget* owner, const QString& title, const QString& initDir,
                                 const QStringList& filters) {
    Request request{title, initDir, filters};
    if (request.startFolder.isEmpty() && !remembered_.isEmpty())
        request.startFolder = QFileInfo(remembered_).absolutePath();
    QString chosen = chooser_(owner, request).trimmed();
    if (!chosen.isEmpty()) remembered_ = chosen;
    return chosen;
}

QString OpenFileDialog::ChooseWithDialog(QWidget* owner, const Request& request) {
    QFileDialog dialog(owner, request.title, request.startFolder);
    dialog.setObjectName(u"OpenFileDialog"_s);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

QStringList DataFileFilters() {
    return {u"Veri Dosyaları (*.dat *.txt)"_s, u"Metin Dosyaları (*.txt)"_s, u"Tüm Dosyalar (*)"_s};
}

}  // namespace varmok::gui
