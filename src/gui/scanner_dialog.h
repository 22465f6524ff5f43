#pragma once

#include "messages/message.h"
#include "scanner/sane_session.h"
#include "scanner/scanner_choice.h"
#include "scanner/scanner_setup.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;

namespace varmok::gui {

// The scanner the operator reads with: device, source, resolution and both sides. Shows what
// it is given; what a device offers comes from `describe`, which words why it cannot tell in the
// dialog's language.
class ScannerDialog : public QDialog {
    Q_OBJECT

  public:
    using Describe = std::function<bool(const QString& device, ScannerOffer& offer, QString& error,
                                        int language)>;

    ScannerDialog(const QList<ScannerDevice>& devices, const ScannerChoice& current, bool english,
                  Describe describe, QWidget* parent = nullptr);

    // What the operator chose; an empty device: no scanner, the reader as before.
    ScannerChoice choice() const;

    QComboBox* deviceBox() const { return device_; }
    QComboBox* sourceBox() const { return source_; }
    QComboBox* resolutionBox() const { return resolution_; }
    QCheckBox* duplexBox() const { return duplex_; }
    QLabel* problemLabel() const { return problem_; }

  private:
    void ShowOffer(const ScannerChoice& wanted);
    QString Text(MessageCode code) const;

    int language_;
    Describe describe_;
    QComboBox* device_;
    QComboBox* source_;
    QComboBox* resolution_;
    QCheckBox* duplex_;
    QLabel* problem_;
};

}  // namespace varmok::gui
