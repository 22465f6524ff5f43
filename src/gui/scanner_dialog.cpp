/*
 * Builds a dialog in which the operator picks a scanner device and its source, resolution and
 * duplex setting. The devices come from the caller. Each time the device changes, ShowOffer asks
 * the describe callback what that device offers and refills the source and resolution lists,
 * keeping the wanted values where it can. choice() reads the controls back into a ScannerChoice.
 */
#include "gui/scanner_dialog.h"

#include "messages/message.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace varmok::gui {

using namespace Qt::Literals::StringLiterals;

ScannerDialog::ScannerDialog(const QList<ScannerDevice>& devices, const ScannerChoice& current,
                             bool english, Describe describe, QWidget* parent)
    : QDialog(parent), language_(MessageLanguage(english)), describe_(std::move(describe)) {
    setWindowTitle(Text(MessageCode::ScannerTitle));
    setObjectName(u"ScannerDialog"_s);
    device_ = new QComboBox(this);
    device_->setObjectName(u"ScannerDevice"_s);
    // This entry's data is empty, so picking it makes choice() return an empty device.
    device_->addItem(Text(MessageCode::NoScannerMarkReader), QString());
    // Each found device is shown by vendor, model and name, and keyed by its name.
    for (const ScannerDevice& d : devices)
        device_->addItem(u"%1 %2 (%3)"_s.arg(d.vendor, d.model, d.name), d.name);
    // A device chosen before that is not found now is still offered.
    if (!current.device.isEmpty() && device_->findData(current.device) < 0)
        device_->addItem(current.device, current.device);
    source_ = new QComboBox(this);
    source_->setObjectName(u"ScannerSource"_s);
    resolution_ = new QComboBox(this);
    resolution_->setObjectName(u"ScannerResolution"_s);
    duplex_ = new QCheckBox(Text(MessageCode::ScannerBothSides), this);
    duplex_->setObjectName(u"ScannerDuplex"_s);
    problem_ = new QLabel(this);
    problem_->setObjectName(u"ScannerProblem"_s);
    problem_->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(Text(MessageCode::ScannerDeviceLabel), device_);
    form->addRow(Text(MessageCode::ScannerSourceLabel), source_);
    form->addRow(Text(MessageCode::ScannerResolutionLabel), resolution_);
    form->addRow(QString(), duplex_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);

    // std::max turns a miss (-1) into index 0, the entry with no scanner.
    device_->setCurrentIndex(std::max(0, int(device_->findData(current.device))));
    // This first fill runs before the signal below is connected and uses `current`, not what the
    // newly built controls would report.
    ShowOffer(current);
    // Later device changes pass choice(), so the operator's source, resolution and duplex carry
    // over to the new device where it offers them.
    connect(device_, &QComboBox::currentIndexChanged, this, [this] { ShowOffer(choice()); });
}

QString ScannerDialog::Text(MessageCode code) const { return MessageText({code, {}}, language_); }

// Describe is called only for a non-empty device and only when one was given. When it is not
// called or returns false, the offer stays empty: the lists hold only the automatic source and the
// wanted resolution, and both lists are disabled.
void ScannerDialog::ShowOffer(const ScannerChoice& wanted) {
    const QString device = device_->currentData().toString();
    ScannerOffer offer;
    QString error;
    const bool described =
        !device.isEmpty() && describe_ && describe_(device, offer, error, language_);
    // `error` starts empty, so the label is cleared when the entry with no scanner is picked.
    problem_->setText(error);
    source_->clear();
    source_->addItem(Text(MessageCode::ScannerFeederAutomatic), QString());
    for (const QString& s : offer.sources) source_->addItem(s, s);
    source_->setCurrentIndex(std::max(0, int(source_->findData(wanted.source))));
    resolution_->clear();
    QList<int> resolutions = offer.resolutions;
    // The wanted resolution is always listed, so the selection below finds it. For example, an
    // offer of 150 and 300 with 200 wanted lists 150, 200, 300 and selects 200.
    if (!resolutions.contains(wanted.resolution)) resolutions.append(wanted.resolution);
    std::sort(resolutions.begin(), resolutions.end());
    for (int dpi : resolutions) resolution_->addItem(QString::number(dpi), dpi);
    resolution_->setCurrentIndex(int(resolution_->findData(wanted.resolution)));
    // The box stays ticked only when duplex was wanted and the device offers it.
    duplex_->setChecked(wanted.duplex && offer.duplex);
    duplex_->setEnabled(offer.duplex);
    source_->setEnabled(described);
    resolution_->setEnabled(described);
}

ScannerChoice ScannerDialog::choice() const {
    ScannerChoice c;
    c.device = device_->currentData().toString();
    c.source = source_->currentData().toString();
    // 200 is used when the resolution list has no current entry.
    c.resolution = resolution_->currentData().isValid() ? resolution_->currentData().toInt() : 200;
    c.duplex = duplex_->isChecked();
    return c;
}

}  // namespace varmok::gui
