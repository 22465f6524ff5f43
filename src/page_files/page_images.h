#pragma once

#include "page_files/tiff_pages.h"

#include <QString>
#include <QStringList>

#include <opencv2/core.hpp>

#include <cstdint>

namespace varmok {

// A stack of scanned pages: image files (PNG, JPEG, TIFF, PDF) of a folder, each page one side
// of a sheet.

// Limits no page of a form reaches: an A4 page at 800 dpi holds 62 million pixels. A page file
// beyond them is refused before it is decoded, with its own status.
inline constexpr std::int64_t kMaxPagePixels = 64'000'000;
// Single-page files (PNG, JPEG) are read whole.
inline constexpr std::int64_t kMaxPageFileBytes = std::int64_t(256) << 20;
// A file with more pages is refused whole rather than read in part.
inline constexpr int kMaxPagesPerFile = 100'000;

// Whether the file name ends in an image type the page reader takes.
bool IsPageImageName(const QString& fileName);

// The entries of the folder named as page files, sorted by name: entries of every kind, so
// that one that is no readable file (a folder, a pipe, a link to nothing, a name that is no
// valid text) is told when it is fed instead of being passed over. The "._" files other
// systems leave beside each file are left out. False with an error text when the folder cannot
// be listed.
bool ListPageFiles(const QString& folder, QStringList& files, QString& error);

// A page name split into its file name and its page index (from 0).
struct PageName {
    QString file;
    int page = 0;
};
PageName SplitPageName(const QString& name);

struct LoadedPage {
    cv::Mat grey;            // 8-bit, white paper high
    double pixelsPerMm = 0;  // as far as the file and the page size tell
    QString error;           // why the page could not be loaded; empty when it was
    // The reader status of a page that could not be loaded: the extract error, or the page
    // too large.
    std::uint32_t status = 0;
    bool reduced = false;  // decoded at a reduced scale; a finer one is there
    bool ok() const { return error.isEmpty(); }
};

// Loads pages of page files. It keeps the last TIFF file open, so that the pages of a
// multi-page file are read one after the other in one pass.
class PageLoader {
  public:
    // The page names of one page image file: the file name for a one-page file, "NAME#N" (N
    // from 1) for each page of a multi-page TIFF or PDF. A file whose pages cannot be counted
    // is one page, reported when it is fed.
    QStringList PagesOf(const QString& path);

    // Loads one page in grey. Large scans are decoded at a reduced scale (JPEG decoders do that
    // almost for free) as long as at least `minPixelsPerMm` remain; 0 keeps the full scale.
    LoadedPage Load(const QString& path, int page, double minPixelsPerMm);

  private:
    TiffPages* Tiff(const QString& path, QString& error);
    TiffPages tiff_;
};

// PageLoader's, for one file.
QStringList PagesOf(const QString& path);
LoadedPage LoadPage(const QString& path, int page, double minPixelsPerMm);

// A page from the bytes of a PNG, JPEG or TIFF file (PDF files are rendered from their file
// only), under `maxPixels`.
LoadedPage DecodePageBytes(const QByteArray& bytes, int page, double minPixelsPerMm,
                           std::int64_t maxPixels = kMaxPagePixels);

}  // namespace varmok
