#pragma once

#include "exam_database/exam_ini.h"
#include "exam_database/exam_station.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace varmok::gui {

// The exam a station joins: the three values kept in exam.ini, and the exam's progress while
// the dialog is open. It only shows and hands back; keeping and sending live elsewhere.
class ExamDialog : public QDialog {
    Q_OBJECT

  public:
    // `progress` gives the station's progress now; empty when the station joins no exam.
    ExamDialog(const ExamIni& ini, int language,
               std::function<std::optional<StationProgress>()> progress, QWidget* parent);

    ExamIni ini() const;

  private:
    void Refresh();

    int language_;
    std::function<std::optional<StationProgress>()> progress_;
    QCheckBox* enabled_;
    QLineEdit* uri_;
    QLineEdit* exam_;
    QLineEdit* station_;
    QLabel* progressLabel_;
    QTimer* timer_;
};

}  // namespace varmok::gui
