#pragma once

#include "layout/form_layout.h"

#include <QString>

#include <vector>

namespace varmok {

// The answers a layout is made from.
struct WizardTest {
    QString name;
    int questions = 0;
};

struct WizardAnswers {
    int numberDigits = 0;  // student number, one channel per digit, 0 for none
    int nameLetters = 0;   // name, one channel per letter, 0 for none
    QString bookletTypes;  // one bubble per letter, empty for none
    std::vector<WizardTest> tests;
    QString choices = QStringLiteral("ABCDE");
    int timingLines = 0;  // 0: the fewest lines the fields fit in
};

struct WizardResult {
    FormLayout layout;
    QString error;  // why the answers give no layout, in the operator's language
    bool ok() const { return error.isEmpty(); }
};

// A layout holding, in record order, the student number, the name, the booklet type and the
// tests (a test longer than the sheet continues in the next column, as a field of its own,
// whose value 5 says the number of its first question), placed on the grid of timing lines x
// 48 channels. The tests start on line 2, under a line kept for their names. Refused, with the
// reason, when the answers make no sense or the fields do not fit.
WizardResult MakeWizardLayout(const WizardAnswers& answers, bool english = false);

// "NAME:COUNT,NAME:COUNT" as the command line takes it; false and `error` on a bad list.
bool ParseWizardTests(const QString& text, std::vector<WizardTest>& tests, QString& error,
                      bool english = false);

}  // namespace varmok
