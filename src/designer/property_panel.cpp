/*
 * Shows the chosen field's properties and the layout header in the form's widgets, and writes
 * edits back to the session's document. Fill copies the document into the widgets with filling_
 * set, and each edit handler returns early while filling_ is set, so Fill's own setValue and
 * setText calls never write back. Field edits go through FieldEdited, which rebuilds the whole
 * field from the widgets for one SetField. Header edits go through HeaderEdited and SetHeader. The
 * back and UTF-8 checks call the session directly. The session's signals call Fill and
 * ApplyCaptions, so the panel follows every change.
 */
#include "property_panel.h"

#include "designer_captions.h"
#include "layout/mark_matrix.h"
#include "layout_design/designer_session.h"
#include "layout_design/field_types.h"
#include "range_spin_box.h"
#include "ui_property_panel.h"

#include <QSignalBlocker>

#include <algorithm>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// Direction letters in the order of the direction box's entries. Fill uses a letter's index here
// as the box index.
const QString kDirections = u"YDK"_s;

// What a spin box holds when the user changed it; otherwise the value as it was, which the box
// may not be able to show (a rectangle reaching off the grid stays as written).
int Edited(const QSpinBox* box, int was) {
    // Example: a box ranged 1 to 48 with was = 60 shows 48. If it still shows 48, 60 is kept; if
    // the user set 30, 30 is returned.
    return box->value() == std::clamp(was, box->minimum(), box->maximum()) ? was : box->value();
}

}  // namespace

PropertyPanel::PropertyPanel(DesignerSession& session, QWidget* parent)
    : QWidget(parent), session_(session), ui_(std::make_unique<Ui::PropertyPanel>()) {
    ui_->setupUi(this);
    // Ranges are set before anything is filled, so Fill's setValue clamps to them. Edited then
    // keeps the written value.
    ui_->gapBox->setRange(0, 98);
    // x counts the mark matrix's lines and y its channels.
    for (QSpinBox* box : {ui_->x1Box, ui_->x2Box}) box->setRange(1, MarkMatrix::kLines);
    for (QSpinBox* box : {ui_->y1Box, ui_->y2Box}) box->setRange(1, MarkMatrix::kChannels);
    ui_->lineCountBox->setRange(1, MarkMatrix::kLines);
    ui_->thresholdBox->setRange(0, 255);
    // The code edit holds what follows the type letter in the type code, at most two characters.
    ui_->codeEdit->setMaxLength(2);
    // Long type meanings are cut in the closed box (the list shows them whole), so the panel
    // keeps to the dock's width.
    for (QComboBox* box : {ui_->typeBox, ui_->directionBox}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(16);
    }

    // Every field widget calls FieldEdited and every header widget calls HeaderEdited. Each
    // rebuilds the whole field or header from all the widgets at once.
    const auto field = [this] { FieldEdited(); };
    const auto header = [this] { HeaderEdited(); };
    connect(ui_->typeBox, &QComboBox::currentIndexChanged, this, field);
    connect(ui_->directionBox, &QComboBox::currentIndexChanged, this, field);
    connect(ui_->backCheck, &QCheckBox::toggled, this, [this](bool back) {
        if (!filling_) session_.SetSelectedBack(back);
    });
    // 0 leaves value 5 as the file has it: the title or 1 numbers the rows.
    ui_->firstQuestionBox->setSpecialValueText(u"—"_s);
    // A number out of a box's range is shown as such and never applied: the box shows the
    // value that holds again.
    const auto refill = [this] {
        if (!filling_) Fill();
    };
    for (RangeSpinBox* box :
         {ui_->gapBox, ui_->x1Box, ui_->x2Box, ui_->y1Box, ui_->y2Box, ui_->firstQuestionBox}) {
        // Spin boxes write back on committed rather than on every value change.
        connect(box, &RangeSpinBox::committed, this, field);
        connect(box, &RangeSpinBox::rejected, this, refill);
    }
    // Line edits write when editing finishes, that is when focus leaves or Return is pressed.
    for (QLineEdit* edit :
         {ui_->lettersEdit, ui_->codeEdit, ui_->labelEdit, ui_->highestEdit, ui_->titleEdit})
        connect(edit, &QLineEdit::editingFinished, this, field);
    for (RangeSpinBox* box : {ui_->lineCountBox, ui_->thresholdBox}) {
        connect(box, &RangeSpinBox::committed, this, header);
        connect(box, &RangeSpinBox::rejected, this, refill);
    }
    for (QLineEdit* edit : {ui_->multiMarkEdit, ui_->blankEdit})
        connect(edit, &QLineEdit::editingFinished, this, header);
    // The reversed check goes through HeaderEdited, whose filling_ check covers it. The UTF-8
    // check tests filling_ itself.
    connect(ui_->reversedCheck, &QCheckBox::toggled, this, header);
    connect(ui_->utf8Check, &QCheckBox::toggled, this, [this](bool utf8) {
        if (!filling_) session_.document().SetUtf8(utf8);
    });

    connect(&session, &DesignerSession::layoutChanged, this, &PropertyPanel::Fill);
    connect(&session, &DesignerSession::selectionChanged, this, &PropertyPanel::Fill);
    connect(&session, &DesignerSession::languageChanged, this, &PropertyPanel::ApplyCaptions);
    ApplyCaptions();
}

PropertyPanel::~PropertyPanel() = default;

void PropertyPanel::ApplyCaptions() {
    const bool en = session_.english();
    // Each label is captioned by its object name, except typeMeaning, whose text Fill writes.
    for (QLabel* label : findChildren<QLabel*>())
        if (label != ui_->typeMeaning) label->setText(DesignerCaption(label->objectName(), en));
    ui_->fieldGroup->setTitle(DesignerCaption(u"fieldGroup", en));
    for (RangeSpinBox* box : findChildren<RangeSpinBox*>())
        box->SetOutOfRangeText(DesignerCaption(u"outOfRange", en));
    ui_->headerGroup->setTitle(DesignerCaption(u"headerGroup", en));
    // Both lists are rebuilt in the new language. filling_ and the blockers stop clearing and
    // refilling from writing a blank or first entry into the field. The old filling_ is restored,
    // and Fill then reselects each current entry.
    const bool was = filling_;
    filling_ = true;
    {
        const QSignalBlocker blockType(ui_->typeBox);
        const QSignalBlocker blockDirection(ui_->directionBox);
        ui_->typeBox->clear();
        // Each entry's data is its type letter, and a space letter shows as "·". Fill and
        // FieldEdited match on this data, never on the text.
        for (const FieldType& t : FieldTypes())
            ui_->typeBox->addItem(
                u"%1 — %2"_s.arg(t.letter == u' ' ? u"·"_s : QString(t.letter), t.Meaning(en)),
                QString(t.letter));
        ui_->directionBox->clear();
        for (QChar d : kDirections) ui_->directionBox->addItem(DirectionMeaning(d, en), QString(d));
    }
    filling_ = was;
    Fill();
}

void PropertyPanel::Fill() {
    // filling_ stays set for the whole fill, so the toggled and committed signals that the fill
    // causes are ignored.
    filling_ = true;
    const EditedLayout& edited = session_.document().edited();
    const int i = session_.selected();
    // Field numbers start at 1. Zero or less means no field is chosen, and the group is disabled.
    ui_->fieldGroup->setEnabled(i >= 1);
    // Several fields chosen have no one value to show: the panel says how many instead.
    ui_->fieldGroup->setVisible(session_.selection().size() <= 1);
    const bool en = session_.english();
    if (i >= 1 && i <= session_.document().fieldCount()) {
        const EditedField& f = edited.field(i);
        // A field with no type code shows as the space type. FieldTypeOf gives the entry the list
        // shows for a letter, and that entry's data is looked up.
        const QChar letter = f.typeCode.isEmpty() ? QChar(u' ') : f.typeCode[0];
        int typeIndex = ui_->typeBox->findData(QString(FieldTypeOf(letter).letter));
        ui_->typeBox->setCurrentIndex(typeIndex);
        ui_->directionBox->setCurrentIndex(kDirections.indexOf(f.direction));
        ui_->gapBox->setValue(f.gap);
        ui_->lettersEdit->setText(f.alphabet);
        ui_->codeEdit->setText(f.typeCode.mid(1));
        ui_->labelEdit->setText(f.label);
        ui_->highestEdit->setText(f.highest());
        ui_->titleEdit->setText(f.title());
        ui_->x1Box->setValue(f.x1);
        ui_->x2Box->setValue(f.x2);
        ui_->y1Box->setValue(f.y1);
        ui_->y2Box->setValue(f.y2);
        ui_->backCheck->setChecked(edited.IsBack(i));
        bool numbered = false;
        // A question text holding a positive number shows that number. Anything else shows 0, the
        // "—" special value. Example: " 12 " shows 12, and "Name" shows —.
        const int first = f.questionText.trimmed().toInt(&numbered);
        ui_->firstQuestionBox->setValue(numbered && first > 0 ? first : 0);
        ui_->typeMeaning->setText(u"%1: %2"_s.arg(i).arg(FieldTypeOf(letter).Meaning(en)));
    } else if (session_.selection().size() > 1) {
        ui_->typeMeaning->setText(
            DesignerCaption(u"fieldsChosen", en, {QString::number(session_.selection().size())}));
    } else {
        ui_->typeMeaning->setText(DesignerCaption(u"noField", en));
    }
    ui_->lineCountBox->setValue(edited.header.lineCount);
    ui_->thresholdBox->setValue(edited.header.threshold);
    ui_->multiMarkEdit->setText(edited.header.multiMarkText);
    ui_->blankEdit->setText(edited.header.blankText);
    ui_->reversedCheck->setChecked(edited.header.reversed);
    ui_->utf8Check->setChecked(edited.utf8);
    filling_ = false;
}

void PropertyPanel::FieldEdited() {
    const int i = session_.selected();
    // Edits are ignored while filling and when no single valid field is chosen.
    if (filling_ || i < 1 || i > session_.document().fieldCount()) return;
    EditedField f = session_.document().edited().field(i);
    // A letter the list shows under another entry (an own letter, a lower-case one, none at
    // all) stays as written until another type is chosen.
    const QString chosen = ui_->typeBox->currentData().toString();
    const QString written = f.typeCode.left(1);
    const QChar shownFor = written.isEmpty() ? QChar(u' ') : written[0];
    // Example: a field written "x" that the list shows under FieldTypeOf('x')'s entry keeps "x"
    // while that entry stays chosen. Choosing another entry writes that entry's letter.
    const QString letter = chosen == QString(FieldTypeOf(shownFor).letter) ? written : chosen;
    f.typeCode = letter + ui_->codeEdit->text();
    // A field that had no code and still has none keeps an empty code rather than a lone space.
    if (f.typeCode == u" "_s && written.isEmpty() && ui_->codeEdit->text().isEmpty())
        f.typeCode.clear();
    const QString direction = ui_->directionBox->currentData().toString();
    // An entry without data leaves the direction as it was.
    if (!direction.isEmpty()) f.direction = direction[0];
    f.gap = Edited(ui_->gapBox, f.gap);
    f.alphabet = ui_->lettersEdit->text();
    f.label = ui_->labelEdit->text();
    f.SetTitle(ui_->titleEdit->text());
    f.SetHighest(ui_->highestEdit->text());
    f.x1 = Edited(ui_->x1Box, f.x1);
    f.x2 = Edited(ui_->x2Box, f.x2);
    f.y1 = Edited(ui_->y1Box, f.y1);
    f.y2 = Edited(ui_->y2Box, f.y2);
    bool numbered = false;
    const int wasFirst = f.questionText.trimmed().toInt(&numbered);
    const int first = ui_->firstQuestionBox->value();
    // questionText is touched only when the box differs from what the text reads as, so a
    // non-numeric text survives other edits. Example: "Name" reads as 0; the box at — leaves it;
    // the box set to 5 writes "5".
    if (first != (numbered && wasFirst > 0 ? wasFirst : 0))
        f.questionText = first > 0 ? QString::number(first) : u"0"_s;
    session_.document().SetField(i, f);
}

void PropertyPanel::HeaderEdited() {
    // Rebuilds the whole header from its widgets for one SetHeader. A line count or threshold the
    // boxes cannot show is kept unless the user changed it.
    if (filling_) return;
    EditedHeader h = session_.document().edited().header;
    h.lineCount = Edited(ui_->lineCountBox, h.lineCount);
    h.threshold = Edited(ui_->thresholdBox, h.threshold);
    h.multiMarkText = ui_->multiMarkEdit->text();
    h.blankText = ui_->blankEdit->text();
    h.reversed = ui_->reversedCheck->isChecked();
    session_.document().SetHeader(h);
}

}  // namespace varmok
