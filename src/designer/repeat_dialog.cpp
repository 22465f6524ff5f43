/*
 * Builds a form of copies, direction and step, and reads the three answers back from its widgets.
 * The session supplies only the language and the proposed step for each direction.
 */
#include "repeat_dialog.h"

#include "designer_captions.h"
#include "layout/mark_matrix.h"
#include "layout_design/designer_session.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

RepeatDialog::RepeatDialog(const DesignerSession& session, QWidget* parent) : QDialog(parent) {
    setObjectName(u"repeatDialog"_s);
    const bool en = session.english();
    setWindowTitle(DesignerCaption(u"repeat", en).remove(u'…'));
    auto* form = new QFormLayout(this);
    copiesBox = new QSpinBox;
    copiesBox->setObjectName(u"repeatCopies"_s);
    copiesBox->setRange(1, 99);
    directionBox = new QComboBox;
    directionBox->setObjectName(u"repeatDirection"_s);
    // A column of questions is most often repeated beside itself.
    directionBox->addItem(DesignerCaption(u"repeatRight", en), false);
    // The item data is what down() returns: false for the first item (right), true for the second
    // (down).
    directionBox->addItem(DesignerCaption(u"repeatDown", en), true);
    stepBox = new QSpinBox;
    stepBox->setObjectName(u"repeatStep"_s);
    stepBox->setRange(1, MarkMatrix::kLines);
    // Set here by hand because the direction signal is connected only afterwards, so no change of
    // index has reached the lambda yet.
    stepBox->setValue(session.RepeatStepFor(false));
    connect(directionBox, &QComboBox::currentIndexChanged, this,
            [this, &session] { stepBox->setValue(session.RepeatStepFor(down())); });
    form->addRow(DesignerCaption(u"repeatCopies", en), copiesBox);
    form->addRow(DesignerCaption(u"repeatWhere", en), directionBox);
    form->addRow(DesignerCaption(u"repeatStep", en), stepBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &RepeatDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &RepeatDialog::reject);
    form->addRow(buttons);
}

int RepeatDialog::copies() const { return copiesBox->value(); }
int RepeatDialog::step() const { return stepBox->value(); }
bool RepeatDialog::down() const { return directionBox->currentData().toBool(); }

}  // namespace varmok
