#include "reading/read_command.h"

#include <QDir>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

QString LayoutFilePath(const QString& programFolder, const QString& layoutName) {
    return QDir(programFolder).filePath(layoutName + u".fmt"_s);
}

QString LayoutMissingText(bool english) {
    return english
               ? u"File not found. Please select another one or create a new one"_s
               : u"Dosya bulunamadı. Lütfen başka dosya ismi girin ya da yeni form hazırlayınız."_s;
}

QString LayoutWithoutFieldsText(bool english, const QString& layoutPath) {
    return english
               ? u"The layout file %1 defines no fields; nothing can be read with it."_s.arg(
                     layoutPath)
               : u"%1 form dosyasında hiç alan yok; bu formla okuma yapılamaz."_s.arg(layoutPath);
}

QString DataFilePathWithExtension(const QString& chosen, const QString& dataExtension) {
    const QString suffix = u"."_s + dataExtension;
    if (chosen.right(4).compare(suffix, Qt::CaseInsensitive) == 0) return chosen;
    return chosen + suffix;
}

}  // namespace varmok
