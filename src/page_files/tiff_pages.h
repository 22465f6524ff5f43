#pragma once

#include "page_files/page_decoders.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

namespace varmok {

// The pages of one TIFF file, with libtiff, kept open so that a multi-page file is read in
// one pass: the next page is found from the one before, never by walking the file from its
// start again. Messages of the library never reach standard error; a warning while a page's
// image data is decoded makes that page unreadable.
class TiffPages {
  public:
    TiffPages();
    ~TiffPages();
    TiffPages(const TiffPages&) = delete;
    TiffPages& operator=(const TiffPages&) = delete;

    // Opens a plain file, or bytes in memory (kept alive by the caller); an error text, empty
    // when open.
    QString Open(const QString& path);
    QString Open(const QByteArray& bytes);
    bool isOpen() const;
    const QString& path() const { return path_; }

    // How many pages the file holds; at least 1 for a file that opened.
    int count();
    // Page `page` (from 0) in grey.
    DecodedImage Read(int page, std::int64_t maxPixels);

    struct Handle;

  private:
    QString path_;
    std::unique_ptr<Handle> handle_;
};

}  // namespace varmok
