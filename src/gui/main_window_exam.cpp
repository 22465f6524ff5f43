// The exam database from the window: joining the exam of exam.ini and the exam dialog.
#include "exam_database/exam_ini.h"
#include "exam_database/pg_connection.h"
#include "gui/exam_dialog.h"
#include "gui/main_window.h"
#include "messages/message.h"

using namespace Qt::Literals::StringLiterals;

namespace varmok::gui {

void MainWindow::JoinExam() {
    const ExamIni ini = LoadExamIni(home_);
    exam_.reset();
    if (!ini.enabled || ini.join.uri.isEmpty() || ini.join.exam.isEmpty()) return;
    // Told on the sending thread; shown on the window's, once, in the language of the moment.
    exam_ = std::make_unique<ExamStation>(ini.join, [this](const Message& notice) {
        QMetaObject::invokeMethod(
            this,
            [this, notice] {
                const int language = settings_.Language;
                ShowNotice(MessageText(notice, language) + u' ' +
                               MessageText({MessageCode::ExamGoesOnWithFile, {}}, language),
                           QString());
            },
            Qt::QueuedConnection);
    });
}

void MainWindow::ExamCommand() {
    // Not modal: it shows the progress while a run goes on beside it.
    if (examDialog_) {
        examDialog_->raise();
        examDialog_->activateWindow();
        return;
    }
    examDialog_ = new ExamDialog(
        LoadExamIni(home_), settings_.Language,
        [this]() -> std::optional<StationProgress> {
            if (!exam_) return std::nullopt;
            return exam_->progress();
        },
        this);
    examDialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(examDialog_, &QDialog::accepted, this, [this] { KeepExam(examDialog_->ini()); });
    examDialog_->show();
}

void MainWindow::KeepExam(const ExamIni& ini) {
    if (UriHoldsPassword(ini.join.uri)) {
        ShowNotice(MessageText({MessageCode::ExamPasswordInUri, {}}, settings_.Language), {});
        return;
    }
    if (const QString error = SaveExamIni(home_, ini, settings_.Language); !error.isEmpty()) {
        ShowNotice(error, ExamIniPath(home_));
        return;
    }
    // A run under way keeps the station it started with; the new one follows the run.
    if (running_)
        joinExamAfterRun_ = true;
    else
        JoinExam();
}

}  // namespace varmok::gui
