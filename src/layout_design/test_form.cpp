/*
 * Derives the files kept beside a layout and prints its empty test form. PrintTestForm refuses a
 * PDF path equal to the layout or its geometry file, then prints on the chosen paper. Only after a
 * successful print does it save that paper's geometry beside the layout. It returns an empty
 * string on success, or else the first error.
 */
#include "test_form.h"

#include "form_printing/form_output.h"
#include "forms/form_geometry.h"

#include "file_safety/safe_file.h"

#include <QDir>
#include <QFileInfo>

namespace varmok {

QString GeometryPathFor(const QString& layoutPath) {
    const QFileInfo info(layoutPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".geometry"));
}

QString TestFormPathFor(const QString& layoutPath) {
    const QFileInfo info(layoutPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
}

QString TestFormPathFrom(const QString& chosen) {
    // An empty name, or one with any suffix, is returned as given.
    if (chosen.isEmpty() || !QFileInfo(chosen).suffix().isEmpty()) return chosen;
    return chosen + QStringLiteral(".pdf");
}

QString PrintTestForm(const QString& layoutPath, const QString& pdfPath, bool letter) {
    // Neither the layout nor the form description beside it is ever written over by the PDF.
    if (QString why = OutputIsInputReason(pdfPath, {layoutPath, GeometryPathFor(layoutPath)}, true);
        !why.isEmpty())
        return why;
    PrintJob job;
    job.layoutPath = layoutPath;
    job.geometry = letter ? FormGeometry::Letter() : FormGeometry::A4();
    const PrintResult printed = PrintFormsToPdf(job, pdfPath);
    if (!printed.ok()) return printed.error;
    return SaveFormGeometry(job.geometry, GeometryPathFor(layoutPath));
}

}  // namespace varmok
