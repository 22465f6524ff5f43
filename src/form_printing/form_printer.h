#pragma once

#include "forms/form_geometry.h"
#include "forms/form_page.h"
#include "layout/field_bubbles.h"
#include "layout/form_layout.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace varmok {

class SheetSynthesizer;

// Draws the forms of a layout on a FormGeometry: the timing track (one mark per timing line the
// layout expects), the orientation mark, every bubble of every marked field with its letter
// inside, field titles and question numbers where free positions leave room for them, and the
// barcode field's value as a Code 128 symbol in the barcode area. Back-side ("/") fields go on
// a second page with the same track. Bubbles, letters and texts are printed in a light red that
// a black-and-white scan drops; the track, the orientation mark, the barcode and the marks are
// black or pencil grey.
//
// Texts need fonts: a QGuiApplication (the offscreen platform will do) must exist before a
// printer is made.
//
// The bubbles are where FieldBubbles puts them, and the marks of a values line come from
// SheetSynthesizer, so that a printed form and a synthesized sheet file of the same line put the
// same marks on the same positions.
class FormPrinter {
  public:
    // The layout must outlive the printer. `name` is printed at the top of each page.
    FormPrinter(const FormLayout& layout, const FormGeometry& geometry, const QString& name);
    ~FormPrinter();

    // Why the layout cannot be printed on this geometry; empty when it can.
    const QString& error() const { return error_; }
    // Parts of the layout left off the form (bubbles beyond the last timing line).
    const QStringList& warnings() const { return warnings_; }
    const FormGeometry& geometry() const { return geometry_; }
    int lineCount() const { return lineCount_; }
    bool hasBackSide() const { return hasBack_; }
    int pagesPerSheet() const { return hasBack_ ? 2 : 1; }

    // The empty form: one page, two with back-side fields.
    QList<FormPage> EmptyForm() const;
    // The form filled with one line of a values file (the format synth reads), as sheet number
    // `sheet`; marks are printed solid, or drawn by `pencil` when given. False with `error`
    // when the line cannot be marked.
    bool FilledForm(const QString& valuesLine, int sheet, class PencilHand* pencil,
                    QList<FormPage>& pages, QString& error);

    // Draws a page on a painter whose units are millimetres from the page's top left corner.
    void Paint(QPainter& painter, const FormPage& page) const;

  private:
    struct PrintedBubble {
        int line = 0;
        int channel = 0;
        QString letter;
    };
    struct Text {
        QRectF rect;  // millimetres
        QString text;
        double size = 0;  // letter height, millimetres
        int align = 0;    // Qt::Alignment
    };
    struct Side {
        std::vector<PrintedBubble> bubbles;
        std::vector<Text> texts;
        std::vector<std::vector<bool>> taken;  // [line 0..lineCount+1][channel 0..49]
    };

    void PlanFields();
    // The title over (or under) the field of `groups`; `span` also holds the further columns
    // of its test, whose `range` of questions follows the name. False when there is no room.
    bool PlaceTitle(Side& side, const QString& name, const QString& range,
                    const FieldBubbles::Groups& groups, const FieldBubbles::Groups& span);
    // Numbers the rows from `firstNumber` when each group is a question on a line of its own;
    // false when the field is not one of questions.
    bool PlaceNumbers(Side& side, const FieldBubbles::Groups& groups, int firstNumber);
    QRectF CellRun(int line, int firstChannel, int lastChannel) const;
    bool RowUsable(int line) const;
    void PaintBubbles(QPainter& painter, const Side& side) const;
    void PaintBarcode(QPainter& painter, const FormPage& page) const;
    void PaintMark(QPainter& painter, const PageMark& mark) const;

    const FormLayout& layout_;
    FormGeometry geometry_;
    QString name_;
    std::optional<FieldBubbles> bubbles_;
    std::unique_ptr<SheetSynthesizer> synth_;
    QString error_;
    QStringList warnings_;
    int lineCount_ = 0;
    bool hasBack_ = false;
    int barcodeField_ = 0;  // the first barcode field; 0 when there is none
    Side sides_[2];
};

// A page drawn as an image of `dpi` dots per inch, white paper, RGB.
QImage RenderFormPage(const FormPrinter& printer, const FormPage& page, double dpi);

}  // namespace varmok
