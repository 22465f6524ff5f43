#include "test_form.h"

#include "form_printing/form_output.h"
#include "forms/form_geometry.h"

#include <QDir>
#include <QFileInfo>

namespace varmok {

QString GeometryPathFor(const QString& layoutPath) {
    const QFileInfo info(layoutPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".geometry"));
}

QString PrintTestForm(const QString& layoutPath, const QString& pdfPath, bool letter) {
    PrintJob job;
    job.layoutPath = layoutPath;
    job.geometry = letter ? FormGeometry::Letter() : FormGeometry::A4();
    const PrintResult printed = PrintFormsToPdf(job, pdfPath);
    if (!printed.ok()) return printed.error;
    return SaveFormGeometry(job.geometry, GeometryPathFor(layoutPath));
}

}  // namespace varmok
