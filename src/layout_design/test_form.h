#pragma once

#include <QString>

namespace varmok {

// Prints the empty form of the layout file `layoutPath` as a PDF through the form printer, on
// A4 or US Letter, and keeps the form geometry beside the layout (`NAME.geometry`, the file
// `print --geometry` reads and a scanned stack takes as `form.geometry`). Empty on success,
// else why not; the PDF is never the layout or its geometry. Needs a QGuiApplication for the texts.
QString PrintTestForm(const QString& layoutPath, const QString& pdfPath, bool letter);

// The test form proposed for a layout: NAME.pdf beside NAME.fmt.
QString TestFormPathFor(const QString& layoutPath);
// The name the operator gave for the test form, with ".pdf" added when it has no suffix.
QString TestFormPathFrom(const QString& chosen);

// Where the geometry of a layout's printed form is kept.
QString GeometryPathFor(const QString& layoutPath);

}  // namespace varmok
