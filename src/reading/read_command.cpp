/*
 * Small helpers for the Read command: the layout file's path, operator texts in English or
 * Turkish, and the data file name with its extension.
 */
#include "reading/read_command.h"

#include "messages/message.h"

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
    return MessageText({MessageCode::LayoutWithoutFields, {layoutPath}}, MessageLanguage(english));
}

QString LayoutFaultsText(bool english, const QString& layoutPath,
                         const std::vector<LayoutFinding>& findings) {
    // At most ten error texts are listed and warnings are skipped; with 13 errors, for example, 10
    // are shown plus one line about 3 more.
    constexpr int kShown = 10;
    QStringList lines;
    int errors = 0;
    for (const LayoutFinding& finding : findings) {
        if (!finding.isError()) continue;
        if (++errors <= kShown) lines.append(finding.Text(english));
    }
    if (errors == 0) return {};
    const int language = MessageLanguage(english);
    if (errors > kShown)
        lines.append(MessageText(
            {MessageCode::MoreLayoutErrors, {QString::number(errors - kShown)}}, language));
    const QString head = MessageText({MessageCode::LayoutWithErrors, {layoutPath}}, language);
    // The head and the findings are joined by CR alone.
    return head + u"\r"_s + lines.join(u"\r"_s);
}

QString DataFilePathWithExtension(const QString& chosen, const QString& dataExtension) {
    const QString suffix = u"."_s + dataExtension;
    // Only the last four characters are compared, which matches a three-letter extension: with
    // "dat", "x.DAT" stays as it is, while "x.data" becomes "x.data.dat".
    if (chosen.right(4).compare(suffix, Qt::CaseInsensitive) == 0) return chosen;
    return chosen + suffix;
}

}  // namespace varmok
