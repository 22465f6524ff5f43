#pragma once

#include "form_layout.h"

#include <QString>

#include <vector>

namespace varmok {

// What a printed form says about a field of questions: the number of its first row, and the
// test it belongs to. A test longer than the sheet's lines goes on in further fields, one per
// column; they count on from the field before them.
struct QuestionColumn {
    int firstQuestion = 1;   // the number printed beside the field's first row
    int testFirstField = 0;  // the field the test starts with; the field itself when it starts one
    int testLastField = 0;
    QString testName;  // the title without a question range
    int testFirstQuestion = 1;
    int testLastQuestion = 0;
};

// One entry per field, indexed 1..fieldCount (entry 0 is empty). A field's first question is
// value 5 when that is a whole number above 0 (what the designer and the wizard write),
// otherwise the first number of a range that ends its title and spans its rows ("Matematik
// 36-70"), otherwise 1. A field continues the one before it on the same side when both have
// the same test name and its first question follows the other's last.
std::vector<QuestionColumn> QuestionColumns(const FormLayout& layout);

}  // namespace varmok
