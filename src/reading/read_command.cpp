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

QString LayoutFaultsText(bool english, const QString& layoutPath,
                         const std::vector<LayoutFinding>& findings) {
    constexpr int kShown = 10;
    QStringList lines;
    int errors = 0;
    for (const LayoutFinding& finding : findings) {
        if (!finding.isError()) continue;
        if (++errors <= kShown) lines.append(finding.Text(english));
    }
    if (errors == 0) return {};
    if (errors > kShown)
        lines.append(english ? u"... and %1 more errors"_s.arg(errors - kShown)
                             : u"... ve %1 hata daha"_s.arg(errors - kShown));
    const QString head =
        english ? u"The layout file %1 has errors; nothing can be read with it:"_s.arg(layoutPath)
                : u"%1 form dosyasında hatalar var; bu formla okuma yapılamaz:"_s.arg(layoutPath);
    return head + u"\r"_s + lines.join(u"\r"_s);
}

QString DataFilePathWithExtension(const QString& chosen, const QString& dataExtension) {
    const QString suffix = u"."_s + dataExtension;
    if (chosen.right(4).compare(suffix, Qt::CaseInsensitive) == 0) return chosen;
    return chosen + suffix;
}

}  // namespace varmok
