/*
 * Finds and loads the pages a stack is fed from: PNG, JPEG, TIFF and PDF files in a folder. Each
 * multi-page file is expanded into one name per page with a "#n" suffix. SplitPageName turns such
 * a name back into a file and a zero-based page index for LoadPage. LoadPage returns an 8-bit grey
 * cv::Mat with its pixels per millimetre, or an error text. Resolution is inferred from the page's
 * aspect ratio for raster files, while PDF pages are rendered at a resolution chosen from the
 * caller's minimum. When a minimum is given, JPEGs may be decoded at reduced scale.
 */
#include "page_images.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPdfDocument>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr double kMmPerInch = 25.4;
// An A3 page at 600 dpi, with room to spare.
constexpr double kMaxPagePixels = 120e6;

enum class PageFileType { Other, Raster, Tiff, Pdf };

// Decided by suffix alone, ignoring case; the file's contents are not looked at.
PageFileType TypeOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"png"_s || suffix == u"jpg"_s || suffix == u"jpeg"_s)
        return PageFileType::Raster;
    if (suffix == u"tif"_s || suffix == u"tiff"_s) return PageFileType::Tiff;
    if (suffix == u"pdf"_s) return PageFileType::Pdf;
    return PageFileType::Other;
}

bool IsJpeg(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == u"jpg"_s || suffix == u"jpeg"_s;
}

// Scanners do not always record their resolution, so it is told from the page's size: the
// nearer of A4 and Letter by the ratio of the sides.
double PixelsPerMmOfPage(int width, int height) {
    const double longSide = std::max(width, height);
    // Kept at least 1 so that an empty image does not divide by zero.
    const double shortSide = std::max(1, std::min(width, height));
    const double ratio = longSide / shortSide;
    constexpr double a4Ratio = 297.0 / 210.0;
    constexpr double letterRatio = 279.4 / 215.9;
    // A 2480 x 3508 scan has ratio 1.4145, nearer A4 (1.4143) than Letter (1.294), so it gives
    // 3508 / 297 = 11.81 px/mm.
    return std::abs(ratio - a4Ratio) <= std::abs(ratio - letterRatio) ? longSide / 297.0
                                                                      : longSide / 279.4;
}

int PdfPageCount(const QString& path) {
    QPdfDocument document;
    // An unloadable PDF counts 0 pages, which PagesOf treats as a single page.
    if (document.load(path) != QPdfDocument::Error::None) return 0;
    return document.pageCount();
}

LoadedPage LoadPdfPage(const QString& path, int page, double minPixelsPerMm) {
    LoadedPage result;
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None) {
        result.error = u"%1 is not a readable PDF file"_s.arg(path);
        return result;
    }
    // `page` is zero-based; the messages show it plus one.
    if (page < 0 || page >= document.pageCount()) {
        result.error = u"%1 has no page %2"_s.arg(path).arg(page + 1);
        return result;
    }
    // Rendered only as finely as the marks need.
    const double pixelsPerMm =
        minPixelsPerMm > 0 ? std::max(minPixelsPerMm, 4.0) : 200 / kMmPerInch;
    // Without a minimum the page is drawn at 200 dpi, and a minimum below 4 is raised to 4. At 4
    // px/mm an A4 width of 595 points gives 595 / 72 * 25.4 * 4 = 840 pixels.
    const QSizeF points = document.pagePointSize(page);
    const QSize size(
        std::max(1, int(std::lround(points.width() / 72 * kMmPerInch * pixelsPerMm))),
        std::max(1, int(std::lround(points.height() / 72 * kMmPerInch * pixelsPerMm))));
    // A page the size of a poster is no form; it would only eat the memory.
    if (double(size.width()) * size.height() > kMaxPagePixels) {
        result.error = u"page %1 of %2 is too large for a form"_s.arg(page + 1).arg(path);
        return result;
    }
    QImage image = document.render(page, size);
    if (image.isNull()) {
        result.error = u"page %1 of %2 cannot be rendered"_s.arg(page + 1).arg(path);
        return result;
    }
    // PDF pages are transparent where nothing is drawn: paper is white.
    QImage paper(image.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    {
        // Premultiplied, so adding 255 - alpha to each channel lays the pixel over white:
        // transparent (0,0,0,0) becomes 255, and an opaque pixel is unchanged.
        QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < argb.height(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            auto* to = reinterpret_cast<QRgb*>(paper.scanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                const QRgb p = from[x];
                const int a = qAlpha(p);
                to[x] = qRgb(qRed(p) + 255 - a, qGreen(p) + 255 - a, qBlue(p) + 255 - a);
            }
        }
    }
    const QImage grey = paper.convertToFormat(QImage::Format_Grayscale8);
    // Cloned because the Mat only borrows the QImage's buffer, which is freed when `grey` goes out
    // of scope.
    result.grey =
        cv::Mat(grey.height(), grey.width(), CV_8UC1, const_cast<uchar*>(grey.constBits()),
                static_cast<std::size_t>(grey.bytesPerLine()))
            .clone();
    result.pixelsPerMm = pixelsPerMm;
    return result;
}

// The IMREAD flag that decodes a JPEG at the smallest scale still fine enough.
int ReducedJpegFlag(const QString& path, double minPixelsPerMm) {
    if (minPixelsPerMm <= 0) return cv::IMREAD_GRAYSCALE;
    const QSize size = QImageReader(path).size();
    // An unreadable header means full scale, leaving the error to imread.
    if (!size.isValid()) return cv::IMREAD_GRAYSCALE;
    const double full = PixelsPerMmOfPage(size.width(), size.height());
    // A 2480 x 3508 JPEG is 11.81 px/mm, so a minimum of 2.5 allows a quarter (2.95) and a minimum
    // of 4 allows half (5.9).
    if (full / 4 >= minPixelsPerMm) return cv::IMREAD_REDUCED_GRAYSCALE_4;
    if (full / 2 >= minPixelsPerMm) return cv::IMREAD_REDUCED_GRAYSCALE_2;
    return cv::IMREAD_GRAYSCALE;
}

}  // namespace

bool IsPageImageName(const QString& fileName) { return TypeOf(fileName) != PageFileType::Other; }

PageName SplitPageName(const QString& name) {
    const qsizetype hash = name.lastIndexOf(u'#');
    // "scan.tif#3" gives scan.tif and page 2. A leading '#', "a#0" or "a#x" keeps the whole name
    // with page 0.
    if (hash > 0) {
        bool ok = false;
        const int page = name.mid(hash + 1).toInt(&ok);
        if (ok && page >= 1) return {name.left(hash), page - 1};
    }
    return {name, 0};
}

bool ListPageImages(const QString& folder, QStringList& pages, QString& error) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Readable | QDir::Hidden);
    while (it.hasNext()) {
        const QString name = it.nextFileInfo().fileName();
        if (IsPageImageName(name)) files.append(name);
    }
    // The check follows the listing: a missing folder only yields an empty iteration, so the error
    // is reported here.
    if (!QFileInfo(folder).isDir()) {
        error = u"the stack folder %1 does not exist"_s.arg(folder);
        return false;
    }
    // Sorted by name, so the pages feed in a fixed order whatever order the directory returns.
    std::sort(files.begin(), files.end());
    // PagesOf is given the full path but returns bare file names, so the list stays relative to
    // the folder.
    for (const QString& file : files) pages += PagesOf(QDir(folder).filePath(file));
    return true;
}

QStringList PagesOf(const QString& path) {
    const QString file = QFileInfo(path).fileName();
    int count = 1;
    // A file whose pages cannot be counted stays one page, reported unreadable when fed.
    if (TypeOf(file) == PageFileType::Tiff) {
        try {
            count = static_cast<int>(cv::imcount(path.toStdString(), cv::IMREAD_GRAYSCALE));
        } catch (const cv::Exception&) {
            count = 1;
        }
    } else if (TypeOf(file) == PageFileType::Pdf) {
        count = PdfPageCount(path);
    }
    // One page, or 0 from an unreadable PDF, keeps the bare name, which SplitPageName maps to page
    // 0.
    if (count <= 1) return {file};
    QStringList pages;
    for (int p = 1; p <= count; ++p) pages.append(file + u'#' + QString::number(p));
    return pages;
}

LoadedPage LoadPage(const QString& path, int page, double minPixelsPerMm) {
    LoadedPage result;
    if (!QFileInfo(path).isFile()) {
        result.error = u"%1 does not exist"_s.arg(path);
        return result;
    }
    const PageFileType type = TypeOf(path);
    if (type == PageFileType::Pdf) return LoadPdfPage(path, page, minPixelsPerMm);
    const std::string file = path.toStdString();
    try {
        // Page 0 of a TIFF goes through imread, which reads its first page.
        if (type == PageFileType::Tiff && page > 0) {
            std::vector<cv::Mat> pages;
            // Reads one page, starting at index `page`.
            if (cv::imreadmulti(file, pages, page, 1, cv::IMREAD_GRAYSCALE) && !pages.empty())
                result.grey = pages.front();
        } else {
            const int flags =
                IsJpeg(path) ? ReducedJpegFlag(path, minPixelsPerMm) : cv::IMREAD_GRAYSCALE;
            result.grey = cv::imread(file, flags);
        }
    } catch (const cv::Exception&) {
        result.grey.release();
    }
    // An empty result or anything but one 8-bit channel is refused in the same way as an
    // undecodable file.
    if (result.grey.empty() || result.grey.type() != CV_8UC1) {
        result.grey.release();
        result.error = page > 0 ? u"page %1 of %2 is not a readable image"_s.arg(page + 1).arg(path)
                                : u"%1 is not a readable image"_s.arg(path);
        return result;
    }
    // Inferred from the decoded size, so a JPEG decoded at half scale reports half the pixels per
    // millimetre.
    result.pixelsPerMm = PixelsPerMmOfPage(result.grey.cols, result.grey.rows);
    return result;
}

}  // namespace varmok
