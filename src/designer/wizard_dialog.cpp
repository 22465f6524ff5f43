/*
 * Collects the wizard's answers in a form and, on OK, builds a layout from them. The dialog closes
 * only when the tests parse and MakeWizardLayout succeeds. Otherwise the reason is shown in
 * errorLabel and the dialog stays open for another try. The finished layout is kept in result_,
 * which callers read through layout() after acceptance.
 */
#include "wizard_dialog.h"

#include "designer_captions.h"
#include "forms/form_geometry.h"
#include "layout_design/layout_wizard.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

WizardDialog::WizardDialog(bool english, QWidget* parent) : QDialog(parent), english_(english) {
    setObjectName(u"wizardDialog"_s);
    setWindowTitle(DesignerCaption(u"wizard", english).remove(u'…'));
    auto* form = new QFormLayout(this);
    numberBox = new QSpinBox;
    numberBox->setRange(0, 20);
    numberBox->setValue(10);
    nameBox = new QSpinBox;
    nameBox->setRange(0, 40);
    nameBox->setValue(20);
    bookletsEdit = new QLineEdit(u"AB"_s);
    testsEdit = new QLineEdit(DesignerCaption(u"wizardTestsExample", english));
    choicesEdit = new QLineEdit(u"ABCDE"_s);
    linesBox = new QSpinBox;
    // Zero, the minimum, shows the special text in place of a number. value() still returns 0, and
    // that is what reaches timingLines.
    linesBox->setRange(0, 155);
    // The whole page with bubbles of the usual size; the fewest lines that fit stay a choice.
    linesBox->setSpecialValueText(DesignerCaption(u"wizardFewest", english));
    // A default above 155 would be clamped by the box to 155.
    linesBox->setValue(FormGeometry::A4().FullPitchLineCount());
    errorLabel = new QLabel;
    errorLabel->setObjectName(u"wizardError"_s);
    errorLabel->setWordWrap(true);
    form->addRow(DesignerCaption(u"wizardNumber", english), numberBox);
    form->addRow(DesignerCaption(u"wizardName", english), nameBox);
    form->addRow(DesignerCaption(u"wizardBooklets", english), bookletsEdit);
    form->addRow(DesignerCaption(u"wizardTests", english), testsEdit);
    form->addRow(DesignerCaption(u"wizardChoices", english), choicesEdit);
    form->addRow(DesignerCaption(u"wizardLines", english), linesBox);
    form->addRow(errorLabel);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &WizardDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &WizardDialog::reject);
    form->addRow(buttons);
}

void WizardDialog::accept() {
    WizardAnswers answers;
    answers.numberDigits = numberBox->value();
    answers.nameLetters = nameBox->value();
    answers.bookletTypes = bookletsEdit->text();
    answers.choices = choicesEdit->text();
    answers.timingLines = linesBox->value();
    QString error;
    // answers.tests is filled only by this parse. A parse error stops before the wizard runs and
    // leaves the dialog open with the message shown.
    if (!ParseWizardTests(testsEdit->text(), answers.tests, error, english_)) {
        errorLabel->setText(error);
        return;
    }
    const WizardResult made = MakeWizardLayout(answers, english_);
    if (!made.ok()) {
        errorLabel->setText(made.error);
        return;
    }
    // result_ changes only on success, so after a failed try layout() still returns whatever it
    // held before.
    result_ = EditedFromLayout(made.layout);
    QDialog::accept();
}

}  // namespace varmok
