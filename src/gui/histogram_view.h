#pragma once

#include "scoring/score_results.h"

#include <QWidget>

namespace varmok::gui {

// Shows the distribution of one test's nets, drawn as the report draws it.
class HistogramView : public QWidget {
    Q_OBJECT

  public:
    using QWidget::QWidget;
    void SetTest(const TestResults* test);
    const TestResults* test() const { return test_; }
    void SetLanguage(int language);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const TestResults* test_ = nullptr;
    int language_ = kMessageTurkish;
};

}  // namespace varmok::gui
