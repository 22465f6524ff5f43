/*
 * Renders and saves the picture of one unreadable scanned page per sheet, caching the result so
 * that repeated questions about the sheet reuse it.
 */
#include "page_pictures.h"

#include "cli_output.h"
#include "render/page_findings_view.h"

#include <QDir>
#include <QImageWriter>

namespace varmok::cli {

using namespace Qt::Literals::StringLiterals;

QString PagePictures::For(const SheetInQuestion* sheet) {
    if (!sheet || !sheet->page || sheet->page->isNull()) return {};
    // Every question about one sheet names the same picture.
    if (sheet->count == written_) return path_;
    // The sheet is marked as handled and the path cleared before writing, so a failed write is not
    // retried for the same sheet and later questions about it get an empty path.
    written_ = sheet->count;
    path_.clear();
    const QImage picture =
        RenderPageFindings(*sheet->page, MessageText({MessageCode::FoundOnPage, {}}, language_),
                           MessageText({MessageCode::ExpectedOnPage, {}}, language_));
    const QString path =
        QDir(folder_).filePath(u"sheet-%1.png"_s.arg(sheet->count, 4, 10, QLatin1Char('0')));
    QImageWriter writer(path, "png");
    if (!QDir().mkpath(folder_) || !writer.write(picture)) {
        PrintError(
            u"cannot write the picture of the page %1: %2"_s.arg(path, writer.errorString()));
        return {};
    }
    path_ = path;
    return path_;
}

}  // namespace varmok::cli
