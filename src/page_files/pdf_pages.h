#pragma once

#include "page_files/page_decoders.h"

#include <QString>

#include <cstdint>

namespace varmok {

// PDF pages are counted and rendered by a helper program (varmok-pdf-page, beside the
// program): a PDF whose page tree runs in a circle, or whose drawing never ends, makes the
// renderer spin for good, and in a process of its own that is stopped after a time limit it
// cannot take the run with it. It also runs under a memory limit of its own.

// The page count of a PDF file; 0 with `error` when it cannot be told.
int PdfPageCount(const QString& path, QString& error);

// Page `page` (from 0) rendered at `pixelsPerMm`, in grey on white paper.
DecodedImage RenderPdfPage(const QString& path, int page, double pixelsPerMm,
                           std::int64_t maxPixels);

// Seconds the helper may take for one file or page (VARMOK_PDF_SECONDS, else 30).
int PdfTimeLimitSeconds();

}  // namespace varmok
