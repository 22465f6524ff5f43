/*
 * Turns page files into 8-bit grey images for reading, telling PNG, JPEG, TIFF and PDF apart by
 * their first bytes, while the suffix only decides which folder entries are listed. Multi-page
 * files are listed as "name#n" entries, which SplitPageName turns back into a name and a
 * zero-based page. PageLoader keeps one TIFF open, so loading several pages of the same file reads
 * it once. Every failure becomes a LoadedPage holding an error text and a status. Pixel and byte
 * limits are checked before decoding. The free PagesOf and LoadPage make a fresh loader on each
 * call, so they keep nothing open between calls.
 */
#include "page_images.h"

#include "device/simulated_reader.h"
#include "device/status_table.h"
#include "file_safety/safe_file.h"
#include "layout/folder_names.h"
#include "messages/english_text.h"
#include "page_files/pdf_pages.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr double kMmPerInch = 25.4;
// PDF pages are drawn at 200 dpi unless a coarser scale is asked for.
constexpr double kPdfPixelsPerMm = 200 / kMmPerInch;
// Enough of a file's start to tell its format.
constexpr qsizetype kHeadBytes = 1024;

enum class PageFileType { Other, Raster, Tiff, Pdf };

// The suffix is compared in lower case, so "Scan.JPG" counts as a raster page.
PageFileType TypeOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"png"_s || suffix == u"jpg"_s || suffix == u"jpeg"_s)
        return PageFileType::Raster;
    if (suffix == u"tif"_s || suffix == u"tiff"_s) return PageFileType::Tiff;
    if (suffix == u"pdf"_s) return PageFileType::Pdf;
    return PageFileType::Other;
}

// Scanners do not always record their resolution, so it is told from the page's size: the
// nearer of A4 and Letter by the ratio of the sides.
double PixelsPerMmOfPage(int width, int height) {
    // Example: a 2480 x 3508 scan has a side ratio of 1.4145, nearer A4 (1.4143) than Letter
    // (1.2941), so it gets 3508 / 297 = 11.81 pixels per mm, which is 300 dpi.
    const double longSide = std::max(width, height);
    // Holding the short side at 1 or more keeps an empty image from dividing by zero.
    const double shortSide = std::max(1, std::min(width, height));
    const double ratio = longSide / shortSide;
    constexpr double a4Ratio = 297.0 / 210.0;
    constexpr double letterRatio = 279.4 / 215.9;
    return std::abs(ratio - a4Ratio) <= std::abs(ratio - letterRatio) ? longSide / 297.0
                                                                      : longSide / 279.4;
}

// The JPEG scale denominator that decodes at the smallest scale still fine enough.
int JpegDenominator(double minPixelsPerMm, int width, int height) {
    // A minimum of zero or less means the full resolution is wanted.
    if (minPixelsPerMm <= 0) return 1;
    const double full = PixelsPerMmOfPage(width, height);
    // The coarsest scale is tried first. Example: at 11.81 px/mm full and a minimum of 4, the /8
    // scale gives 1.48 and /4 gives 2.95, both too coarse, while /2 gives 5.9, so 2 is chosen.
    for (int denominator : {8, 4, 2})
        if (full / denominator >= minPixelsPerMm) return denominator;
    return 1;
}

// The first bytes of a plain file; empty with `error` when it is none.
QByteArray ReadHead(const QString& path, QString& error) {
    const int fd = OpenPlainFile(path, O_RDONLY, true, error);
    if (fd < 0) return {};
    QByteArray head(kHeadBytes, Qt::Uninitialized);
    qsizetype got = 0;
    // read may return fewer bytes than asked, so it loops. An interrupted read is retried. End of
    // file or an error stops the loop, so a file under 1024 bytes gives a shorter head.
    while (got < head.size()) {
        const ssize_t n = ::read(fd, head.data() + got, std::size_t(head.size() - got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += n;
    }
    ::close(fd);
    // Only the bytes actually read stay, so the uninitialised tail is never matched against a
    // signature.
    head.truncate(got);
    return head;
}

QString PageText(const QString& what, int page) {
    // Page is zero-based: the first page is named by the file alone, and page 2 is shown as page
    // 3.
    return page > 0 ? EnglishText(MessageCode::PageOfFile, {QString::number(page + 1), what})
                    : what;
}

LoadedPage Unreadable(const QString& error,
                      std::uint32_t status = SimulatedReader::kUnreadableSheet) {
    LoadedPage result;
    result.error = error;
    result.status = status;
    return result;
}

// tooLarge is checked before ok(), because a too large image also carries an error. An empty image
// with no error is still unreadable.
LoadedPage FromDecoded(DecodedImage decoded, const QString& what, int page) {
    if (decoded.tooLarge)
        return Unreadable(
            EnglishText(MessageCode::PageFileTooLarge, {PageText(what, page), decoded.error}),
            kStatusPageTooLarge);
    if (!decoded.ok() || decoded.grey.empty())
        return Unreadable(
            EnglishText(MessageCode::NotReadableImage, {PageText(what, page), decoded.error}));
    LoadedPage result;
    result.grey = std::move(decoded.grey);
    result.reduced = decoded.reduced;
    // The resolution is guessed from the decoded size, so a JPEG decoded at half scale gets half
    // the pixels per mm.
    result.pixelsPerMm = PixelsPerMmOfPage(result.grey.cols, result.grey.rows);
    return result;
}

// A PNG or JPEG page from its bytes.
LoadedPage DecodeRaster(const QByteArray& bytes, PageFormat format, const QString& what,
                        double minPixelsPerMm, std::int64_t maxPixels) {
    // DecodeJpeg calls this once it has read the header, and the image size is known.
    const JpegScaleChoice scale = [minPixelsPerMm](int width, int height) {
        return JpegDenominator(minPixelsPerMm, width, height);
    };
    // Raster files have one page, hence page 0. Any format but PNG is decoded as JPEG.
    return FromDecoded(format == PageFormat::Png ? DecodePng(bytes, maxPixels)
                                                 : DecodeJpeg(bytes, maxPixels, scale),
                       what, 0);
}

LoadedPage NotAnImage(const QString& what) {
    return Unreadable(EnglishText(MessageCode::NoImageData, {what}));
}

}  // namespace

PageFormat FormatOfBytes(const QByteArray& head) {
    if (head.startsWith("\x89PNG\r\n\x1a\n")) return PageFormat::Png;
    if (head.startsWith("\xff\xd8\xff")) return PageFormat::Jpeg;
    // The length 4 is given explicitly because these signatures hold a zero byte that would end a
    // C string.
    if (head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4)) ||
        head.startsWith(QByteArray("II+\0", 4)) || head.startsWith(QByteArray("MM\0+", 4)))
        return PageFormat::Tiff;
    // PDF readers look for the header anywhere in the first kilobyte.
    if (head.left(kHeadBytes).contains("%PDF-")) return PageFormat::Pdf;
    return PageFormat::Unknown;
}

bool IsPageImageName(const QString& fileName) { return TypeOf(fileName) != PageFileType::Other; }

PageName SplitPageName(const QString& name) {
    // The last '#' is used, and one at the start never splits. "scan#3" gives ("scan", 2), while
    // "scan#0" or "scan#x" keep the whole name with page 0.
    const qsizetype hash = name.lastIndexOf(u'#');
    if (hash > 0) {
        bool ok = false;
        const int page = name.mid(hash + 1).toInt(&ok);
        if (ok && page >= 1) return {name.left(hash), page - 1};
    }
    return {name, 0};
}

bool ListPageFiles(const QString& folder, QStringList& files, QString& error) {
    if (!QFileInfo(folder).isDir()) {
        error = EnglishText(MessageCode::StackFolderMissing, {folder});
        return false;
    }
    QStringList names;
    if (!ListFolderNames(folder, names, error)) return false;
    for (const QString& name : names)
        if (IsPageImageName(name) && !name.startsWith(u"._"_s)) files.append(name);
    // New names are appended to whatever files already holds, and the whole list is sorted by code
    // unit, so "page10" sorts before "page2".
    std::sort(files.begin(), files.end());
    return true;
}

TiffPages* PageLoader::Tiff(const QString& path, QString& error) {
    // Only a request for the same path reuses the open file. Any other path replaces it.
    if (tiff_.isOpen() && tiff_.path() == path) return &tiff_;
    error = tiff_.Open(path);
    return error.isEmpty() ? &tiff_ : nullptr;
}

QStringList PageLoader::PagesOf(const QString& path) {
    const QString file = QFileInfo(path).fileName();
    // A path that is not a plain file is listed as one entry, so Load reports why it cannot be
    // read.
    if (!NotPlainFileReason(path, true).isEmpty() || !QFileInfo(path).isFile()) return {file};
    QString error;
    int count = 1;
    // A head that could not be read is empty, gives Unknown, and the count stays 1.
    const PageFormat format = FormatOfBytes(ReadHead(path, error));
    if (format == PageFormat::Tiff) {
        if (TiffPages* tiff = Tiff(path, error)) count = tiff->count();
    } else if (format == PageFormat::Pdf) {
        count = PdfPageCount(path, error);
    }
    // A file of too many pages is refused whole when it is fed.
    if (count <= 1 || count > kMaxPagesPerFile) return {file};
    QStringList pages;
    pages.reserve(count);
    for (int p = 1; p <= count; ++p) pages.append(file + u'#' + QString::number(p));
    return pages;
}

LoadedPage PageLoader::Load(const QString& path, int page, double minPixelsPerMm) {
    // A name that is no valid text cannot be opened by the name it was listed with.
    if (QFileInfo(path).fileName().contains(QChar::ReplacementCharacter))
        return Unreadable(EnglishText(MessageCode::PageNameNotUtf8, {path}));
    bool exists = false;
    if (const QString reason = NotPlainFileReason(path, true, Links::Follow, &exists);
        !reason.isEmpty())
        return Unreadable(reason);
    // An empty reason with exists false means the path is not there at all.
    if (!exists) return Unreadable(EnglishText(MessageCode::PageFileMissing, {path}));
    QString error;
    const QByteArray head = ReadHead(path, error);
    if (!error.isEmpty()) return Unreadable(error);
    switch (FormatOfBytes(head)) {
        case PageFormat::Pdf: {
            // With a minimum given, the page is drawn at no less than 4 px/mm. Otherwise it is
            // drawn at 200 dpi (7.87 px/mm). Example: a minimum of 3 draws at 4 and marks the page
            // reduced.
            const double pixelsPerMm =
                minPixelsPerMm > 0 ? std::max(minPixelsPerMm, 4.0) : kPdfPixelsPerMm;
            DecodedImage rendered = RenderPdfPage(path, page, pixelsPerMm, kMaxPagePixels);
            // A too large page is passed on, so FromDecoded gives it the too-large status.
            if (!rendered.ok() && !rendered.tooLarge)
                return Unreadable(EnglishText(MessageCode::NotReadablePdfPage,
                                              {PageText(path, page), rendered.error}));
            LoadedPage result = FromDecoded(std::move(rendered), path, page);
            // The drawing scale is known, so it replaces the A4/Letter guess that FromDecoded
            // made.
            result.pixelsPerMm = pixelsPerMm;
            result.reduced = pixelsPerMm < kPdfPixelsPerMm;
            return result;
        }
        case PageFormat::Tiff: {
            TiffPages* tiff = Tiff(path, error);
            if (!tiff) return Unreadable(EnglishText(MessageCode::NotReadableImage, {path, error}));
            // Refusing the file whole here matches PagesOf, which lists such a file as a single
            // entry.
            if (tiff->count() > kMaxPagesPerFile)
                return Unreadable(EnglishText(MessageCode::TooManyPages,
                                              {path, QString::number(kMaxPagesPerFile)}));
            return FromDecoded(tiff->Read(page, kMaxPagePixels), path, page);
        }
        case PageFormat::Png:
        case PageFormat::Jpeg: {
            // The size is checked before reading, so an oversized file is never read into memory.
            if (QFileInfo(path).size() > kMaxPageFileBytes)
                return Unreadable(EnglishText(MessageCode::PageFileTooManyBytes,
                                              {path, QString::number(kMaxPageFileBytes)}),
                                  kStatusPageTooLarge);
            const FileBytes bytes = ReadPlainFile(path, kMaxPageFileBytes, true);
            if (!bytes.ok()) return Unreadable(bytes.error);
            if (page > 0)
                return Unreadable(
                    EnglishText(MessageCode::NoSuchPage, {path, QString::number(page + 1)}));
            return DecodeRaster(bytes.bytes, FormatOfBytes(head), path, minPixelsPerMm,
                                kMaxPagePixels);
        }
        case PageFormat::Unknown:
            break;
    }
    return NotAnImage(path);
}

// A fresh loader is made here, so a TIFF opened for counting is closed afterwards.
QStringList PagesOf(const QString& path) { return PageLoader().PagesOf(path); }

LoadedPage LoadPage(const QString& path, int page, double minPixelsPerMm) {
    return PageLoader().Load(path, page, minPixelsPerMm);
}

LoadedPage DecodePageBytes(const QByteArray& bytes, int page, double minPixelsPerMm,
                           std::int64_t maxPixels) {
    const QString what = EnglishText(MessageCode::ThePageFile);
    switch (FormatOfBytes(bytes.left(kHeadBytes))) {
        case PageFormat::Png:
        case PageFormat::Jpeg:
            if (page > 0)
                return Unreadable(
                    EnglishText(MessageCode::PageFileHasNoPage, {QString::number(page + 1)}));
            return DecodeRaster(bytes, FormatOfBytes(bytes.left(kHeadBytes)), what, minPixelsPerMm,
                                maxPixels);
        case PageFormat::Tiff: {
            // A TIFF held in memory is opened for this call only and is not kept.
            TiffPages tiff;
            const QString error = tiff.Open(bytes);
            if (!error.isEmpty())
                return Unreadable(EnglishText(MessageCode::NotReadableImage, {what, error}));
            return FromDecoded(tiff.Read(page, maxPixels), what, page);
        }
        case PageFormat::Pdf:
            // PDF pages can only be drawn from a file path, never from bytes in memory.
            return Unreadable(EnglishText(MessageCode::PdfPagesFromFiles));
        case PageFormat::Unknown:
            break;
    }
    return NotAnImage(what);
}

}  // namespace varmok
