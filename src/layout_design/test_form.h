#pragma once

#include <QString>

namespace varmok {

// Prints the empty form of the layout file `layoutPath` as a PDF through the form printer, on
// A4 or US Letter, and keeps the form geometry beside the layout (`NAME.geometry`, the file
// `print --geometry` reads and a scanned stack takes as `form.geometry`). Empty on success,
// else why not. Needs a QGuiApplication for the texts.
QString PrintTestForm(const QString& layoutPath, const QString& pdfPath, bool letter);

// Where the geometry of a layout's printed form is kept.
QString GeometryPathFor(const QString& layoutPath);

}  // namespace varmok
