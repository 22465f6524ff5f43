#pragma once

#include "gui/question_sheet.h"

#include <QWidget>

namespace varmok::gui {

// The sheet beside a question: its lines over its marks, scrolled to the field in question.
class QuestionSheetView : public QWidget {
    Q_OBJECT

  public:
    QuestionSheetView(const QuestionSheet& sheet, QWidget* parent = nullptr);
};

}  // namespace varmok::gui
