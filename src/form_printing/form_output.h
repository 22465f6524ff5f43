#pragma once

#include "forms/form_geometry.h"
#include "forms/form_page.h"
#include "layout/form_layout.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace varmok {

// Everything here draws text and so needs a QGuiApplication (the offscreen platform will do).

// What to print: the empty form of a layout, or one filled form per non-empty line of a values
// file (UTF-8, the format synth reads), solid or in pencil.
struct PrintJob {
    QString layoutPath;
    FormGeometry geometry = FormGeometry::A4();
    QString valuesPath;                       // empty: the empty form
    std::optional<std::uint32_t> pencilSeed;  // marks as a hand with a pencil makes them
    // Called after each filled sheet with the number of sheets done; may be empty.
    std::function<void(int)> progress;
};

struct PrintResult {
    int sheets = 0;  // filled forms; 0 for the empty form
    int pages = 0;
    QStringList warnings;      // parts of the layout left off the form
    QString error;             // names the file and, for a values line, its number
    bool writeFailed = false;  // the error is the output's, not the input's
    bool ok() const { return error.isEmpty(); }
};

// Writes every page into one PDF at the geometry's page size.
PrintResult PrintFormsToPdf(const PrintJob& job, const QString& pdfPath);
// Writes every page as a PNG of `dpi` dots per inch into `dir` (made when missing; it must hold
// no PNG files yet): 00001-1.png, 00001-2.png (front, back), 00002-1.png, ...; the empty form
// as form-1.png, form-2.png. File-name order is feeding order.
PrintResult PrintFormsToPngs(const PrintJob& job, const QString& dir, double dpi);

struct RenderedForms {
    QList<QImage> pages;    // front and back of each sheet in turn
    QList<FormPage> drawn;  // what each page carries (side, barcode, marks), index for index
    QStringList warnings;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The pages of the forms drawn as images of `dpi` dots per inch, without files: the empty form
// when `valuesLines` is empty, else one form per line. `name` is printed at the top.
RenderedForms RenderForms(const FormLayout& layout, const FormGeometry& geometry,
                          const QStringList& valuesLines, std::optional<std::uint32_t> pencilSeed,
                          double dpi, const QString& name = QString());

}  // namespace varmok
