#pragma once

#include <QString>
#include <QStringList>

#include <opencv2/core.hpp>

namespace varmok {

// A stack of scanned pages: image files (PNG, JPEG, TIFF, PDF) of a folder, each page one side
// of a sheet.

// Whether the file name ends in an image type the page reader takes.
bool IsPageImageName(const QString& fileName);

// The pages of the folder in file-name order, one name per page: the file name for a one-page
// file, "NAME#N" (N from 1) for each page of a multi-page TIFF or PDF. False with an error text
// when the folder cannot be listed.
bool ListPageImages(const QString& folder, QStringList& pages, QString& error);
// The page names of one page image file, as ListPageImages names them.
QStringList PagesOf(const QString& path);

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
    bool ok() const { return error.isEmpty(); }
};

// Loads one page in grey. Large scans are decoded at a reduced scale (JPEG decoders do that
// almost for free) as long as at least `minPixelsPerMm` remain; 0 keeps the full scale.
LoadedPage LoadPage(const QString& path, int page, double minPixelsPerMm);

}  // namespace varmok
