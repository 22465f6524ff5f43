/*
 * Builds the dialog for the exam a station joins: a check box and three text fields filled from an
 * ExamIni, and a label for the exam's progress. The constructor lays these out and starts a
 * half-second timer whose ticks call Refresh. Refresh asks the progress callback and renders its
 * answer together with the values now in the fields. ini() reads the fields back on request; the
 * dialog keeps nothing of its own.
 */
#include "gui/exam_dialog.h"

#include "exam_database/exam_progress_text.h"
#include "messages/message.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace varmok::gui {

using namespace Qt::Literals::StringLiterals;

ExamDialog::ExamDialog(const ExamIni& ini, int language,
                       std::function<std::optional<StationProgress>()> progress, QWidget* parent)
    : QDialog(parent), language_(language), progress_(std::move(progress)) {
    // Every caption here is a message with no arguments, in the dialog's language.
    auto text = [language](MessageCode code) { return MessageText({code, {}}, language); };
    setWindowTitle(text(MessageCode::ExamDialogTitle));
    setObjectName(u"ExamDialog"_s);
    enabled_ = new QCheckBox(text(MessageCode::ExamDialogJoin), this);
    enabled_->setObjectName(u"ExamEnabled"_s);
    enabled_->setChecked(ini.enabled);
    uri_ = new QLineEdit(ini.join.uri, this);
    uri_->setObjectName(u"ExamUri"_s);
    uri_->setPlaceholderText(u"postgresql://sunucu/sinav"_s);
    uri_->setMinimumWidth(360);
    exam_ = new QLineEdit(ini.join.exam, this);
    exam_->setObjectName(u"ExamName"_s);
    station_ = new QLineEdit(ini.join.station, this);
    station_->setObjectName(u"ExamStation"_s);
    auto* note = new QLabel(text(MessageCode::ExamDialogPasswordNote), this);
    note->setWordWrap(true);
    progressLabel_ = new QLabel(this);
    progressLabel_->setObjectName(u"ExamProgress"_s);
    // Plain text keeps the progress text from being read as markup.
    progressLabel_->setTextFormat(Qt::PlainText);
    progressLabel_->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(text(MessageCode::ExamDialogAddress), uri_);
    form->addRow(text(MessageCode::ExamDialogExam), exam_);
    form->addRow(text(MessageCode::ExamDialogStation), station_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(enabled_);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(progressLabel_);
    layout->addWidget(buttons);

    // The timer is a child of the dialog and goes with it; Refresh also runs once here so the
    // label is filled before the first tick.
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &ExamDialog::Refresh);
    timer_->start(500);
    Refresh();
}

ExamIni ExamDialog::ini() const {
    ExamIni ini;
    ini.enabled = enabled_->isChecked();
    // Values are trimmed, so spaces around what was typed never reach the caller.
    ini.join = {uri_->text().trimmed(), exam_->text().trimmed(), station_->text().trimmed()};
    return ini;
}

void ExamDialog::Refresh() {
    // An empty callback and an empty result both clear the label. The text is built from the
    // fields as they are now, so an edit shows up on the next tick, half a second later at most.
    const std::optional<StationProgress> progress = progress_ ? progress_() : std::nullopt;
    progressLabel_->setText(progress ? ExamProgressText(ini().join, *progress, language_)
                                     : QString());
}

}  // namespace varmok::gui
