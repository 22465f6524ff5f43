/*
 * Opens TIFF files with libtiff, from a file descriptor or from bytes in memory, and decodes one
 * page at a time into 8-bit grey. A TiffPages object owns one Handle, replaced on every Open, that
 * holds the open TIFF, the in-memory read position, and the first error and warning the library
 * reports through its per-file handlers. Read moves to the requested page and checks its size
 * before decoding, then converts it to grey band by band through libtiff's RGBA interface.
 * Warnings are watched only during that conversion, and any error or watched warning drops the
 * page.
 */
#include "tiff_pages.h"

#include "file_safety/safe_file.h"
#include "messages/english_text.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include <tiffio.h>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

namespace {

// Far beyond what one strip or tile of a page needs; a file that asks for more is damaged.
constexpr tmsize_t kMaxSingleAllocation = tmsize_t(256) << 20;
// Rows turned to grey at a time, so that no colour copy of the whole page is made.
constexpr std::uint32_t kBandRows = 64;

// libtiff hands messages over as printf formats; a message longer than 511 characters is cut
// short.
QString Format(const char* format, va_list args) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    return QString::fromLocal8Bit(text);
}

// Read position over a byte array for the client-open callbacks. The array is not copied, so it
// has to outlive the open TIFF.
struct Memory {
    const QByteArray* bytes = nullptr;
    toff_t offset = 0;
};

// Copies up to `size` bytes from the position. At or past the end, `left` is 0, so it copies
// nothing and returns 0.
tmsize_t MemoryRead(thandle_t h, void* data, tmsize_t size) {
    auto* m = static_cast<Memory*>(h);
    const auto total = static_cast<toff_t>(m->bytes->size());
    const toff_t left = m->offset < total ? total - m->offset : 0;
    const auto n = static_cast<toff_t>(size) < left ? static_cast<toff_t>(size) : left;
    std::memcpy(data, m->bytes->constData() + m->offset, n);
    m->offset += n;
    return static_cast<tmsize_t>(n);
}
// The file is opened with "r" only, and returning -1 reports any write as failed.
tmsize_t MemoryWrite(thandle_t, void*, tmsize_t) { return -1; }
// Sets the position from the start, the current position or the end, with no bounds check. A
// position beyond the data only makes the next read return nothing.
toff_t MemorySeek(thandle_t h, toff_t offset, int whence) {
    auto* m = static_cast<Memory*>(h);
    const auto total = static_cast<toff_t>(m->bytes->size());
    toff_t base = 0;
    if (whence == SEEK_CUR) base = m->offset;
    if (whence == SEEK_END) base = total;
    m->offset = base + offset;
    return m->offset;
}
int MemoryClose(thandle_t) { return 0; }
toff_t MemorySize(thandle_t h) {
    return static_cast<toff_t>(static_cast<Memory*>(h)->bytes->size());
}
// Reports no mapping, so libtiff reads through MemoryRead.
int NoMap(thandle_t, void**, toff_t*) { return 0; }
void NoUnmap(thandle_t, void*, toff_t) {}

}  // namespace

// Everything tied to one open file; destroying it closes the TIFF.
struct TiffPages::Handle {
    TIFF* tiff = nullptr;
    Memory memory;
    QString error;    // the first error of the library since it was cleared
    QString warning;  // the first warning
    bool watchWarnings = false;
    // Page count, -1 until count() first walks the pages.
    int count = -1;

    // Keeps only the first error since Read cleared it. Returning 1 tells libtiff the message was
    // handled, so it does not reach the global handlers.
    static int OnError(TIFF*, void* self, const char*, const char* format, va_list args) {
        auto* h = static_cast<Handle*>(self);
        if (h->error.isEmpty()) h->error = Format(format, args);
        return 1;
    }
    // Same as for errors, but a warning is kept only while watchWarnings is set.
    static int OnWarning(TIFF*, void* self, const char*, const char* format, va_list args) {
        auto* h = static_cast<Handle*>(self);
        if (h->watchWarnings && h->warning.isEmpty()) h->warning = Format(format, args);
        return 1;
    }
    // Options for one open: the allocation cap and both handlers, bound to this Handle. The caller
    // frees them after the open call.
    TIFFOpenOptions* Options() {
        TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
        TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMaxSingleAllocation);
        TIFFOpenOptionsSetErrorHandlerExtR(options, OnError, this);
        TIFFOpenOptionsSetWarningHandlerExtR(options, OnWarning, this);
        return options;
    }
    ~Handle() {
        if (tiff) TIFFClose(tiff);
    }
};

TiffPages::TiffPages() = default;
TiffPages::~TiffPages() = default;

bool TiffPages::isOpen() const { return handle_ && handle_->tiff; }

QString TiffPages::Open(const QString& path) {
    // A fresh Handle closes any file opened before, and clears its count and messages.
    handle_ = std::make_unique<Handle>();
    path_ = path;
    QString error;
    const int fd = OpenPlainFile(path, O_RDONLY, true, error);
    if (fd < 0) return error;
    TIFFOpenOptions* options = handle_->Options();
    // "m": no memory map, which a file cut short while it is read would turn into a crash.
    handle_->tiff = TIFFFdOpenExt(fd, QFile::encodeName(path).constData(), "rm", options);
    TIFFOpenOptionsFree(options);
    // On failure the descriptor is closed here, and the text carries the first libtiff error.
    if (!handle_->tiff) {
        ::close(fd);
        return EnglishText(MessageCode::NotReadableTiff, {handle_->error});
    }
    return {};
}

QString TiffPages::Open(const QByteArray& bytes) {
    handle_ = std::make_unique<Handle>();
    path_.clear();
    // Only the address of `bytes` is kept, and MemoryRead reads from it for as long as the file is
    // open.
    handle_->memory.bytes = &bytes;
    TIFFOpenOptions* options = handle_->Options();
    handle_->tiff = TIFFClientOpenExt("page", "rm", &handle_->memory, MemoryRead, MemoryWrite,
                                      MemorySeek, MemoryClose, MemorySize, NoMap, NoUnmap, options);
    TIFFOpenOptionsFree(options);
    if (!handle_->tiff) return EnglishText(MessageCode::NotReadableTiff, {handle_->error});
    return {};
}

int TiffPages::count() {
    if (!isOpen()) return 0;
    // Counted once per Open and cached; a count of zero directories is reported as one page.
    if (handle_->count < 0) {
        // Counting walks the chain of pages once (libtiff stops at a loop in it) and leaves
        // the page in hand as it was.
        handle_->count = std::max<int>(1, static_cast<int>(TIFFNumberOfDirectories(handle_->tiff)));
    }
    return handle_->count;
}

DecodedImage TiffPages::Read(int page, std::int64_t maxPixels) {
    DecodedImage result;
    if (!isOpen()) {
        result.error = EnglishText(MessageCode::TiffNotOpen);
        return result;
    }
    TIFF* tiff = handle_->tiff;
    // Messages are kept per page, cleared here so that one page's error does not mark the next.
    handle_->error.clear();
    handle_->warning.clear();
    handle_->watchWarnings = false;
    // Going to the next page follows the chain one step, while any other page seeks through
    // TIFFSetDirectory. Example: after page 2, asking for 3 reads the next directory, and asking
    // for 0 sets directory 0.
    const auto current = static_cast<int>(TIFFCurrentDirectory(tiff));
    bool found = true;
    if (page == current + 1)
        found = TIFFReadDirectory(tiff) == 1;
    else if (page != current)
        found = page >= 0 && TIFFSetDirectory(tiff, static_cast<tdir_t>(page)) == 1;
    if (!found) {
        result.error =
            EnglishText(MessageCode::TiffHasNoPage, {QString::number(page + 1), handle_->error});
        return result;
    }
    std::uint32_t width = 0, height = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    // Checked in 64 bits before any pixel buffer is made. Example: 20000 x 4000 = 80,000,000 is
    // refused under a limit of 64,000,000.
    if (std::int64_t(width) * height > maxPixels) {
        result.tooLarge = true;
        result.error = EnglishText(
            MessageCode::ImageLargerThanPage,
            {QString::number(width), QString::number(height), QString::number(maxPixels)});
        return result;
    }
    char message[1024] = {};
    TIFFRGBAImage image;
    // A zero size, or a format the RGBA interface cannot decode, counts as damage. Passing 1 as
    // Begin's stop flag makes it give up at the first error.
    if (width == 0 || height == 0 || !TIFFRGBAImageOK(tiff, message) ||
        !TIFFRGBAImageBegin(&image, tiff, 1, message)) {
        result.error = EnglishText(MessageCode::DamagedTiff, {QString::fromLocal8Bit(message)});
        return result;
    }
    // Asks for rows top-down whatever the file's orientation, so band rows map straight onto grey
    // rows.
    image.req_orientation = ORIENTATION_TOPLEFT;
    // From here, warnings concern the pixel data and mark the page as damaged.
    handle_->watchWarnings = true;
    result.grey.create(static_cast<int>(height), static_cast<int>(width), CV_8UC1);
    // Holds 64 rows of packed RGBA. For a width of 5000 pixels that is 320,000 words, about 1.3
    // MB, however tall the page is.
    std::vector<std::uint32_t> band(std::size_t(width) * kBandRows);
    bool ok = true;
    for (std::uint32_t y = 0; ok && y < height; y += kBandRows) {
        // The last band is shorter. Example: 3508 rows give 54 full bands of 64 (3456 rows) and a
        // last one of 52.
        const std::uint32_t rows = std::min(kBandRows, height - y);
        image.row_offset = static_cast<int>(y);
        image.col_offset = 0;
        ok = TIFFRGBAImageGet(&image, band.data(), width, rows) == 1;
        for (std::uint32_t r = 0; ok && r < rows; ++r) {
            const std::uint32_t* in = &band[std::size_t(r) * width];
            auto* out = result.grey.ptr<unsigned char>(static_cast<int>(y + r));
            for (std::uint32_t x = 0; x < width; ++x) {
                const std::uint32_t p = in[x];
                // Premultiplied by alpha already: the uncovered part is paper.
                const int a = static_cast<int>(TIFFGetA(p));
                const int grey =
                    GreyOf(static_cast<int>(TIFFGetR(p)), static_cast<int>(TIFFGetG(p)),
                           static_cast<int>(TIFFGetB(p)));
                // Adding the uncovered part, 255 - a, lays the premultiplied colour on white. A
                // fully transparent pixel (0,0,0,0) becomes 255, and an opaque one keeps its grey;
                // min keeps the sum within a byte.
                out[x] = static_cast<unsigned char>(std::min(255, grey + 255 - a));
            }
        }
    }
    // Releases what Begin set up, also after a failed band.
    TIFFRGBAImageEnd(&image);
    handle_->watchWarnings = false;
    // A library error counts even when every band call returned success, and the error text is
    // used before the warning.
    if (!ok || !handle_->error.isEmpty())
        result.error = EnglishText(MessageCode::DamagedTiff, {handle_->error});
    else if (!handle_->warning.isEmpty())
        result.error = EnglishText(MessageCode::DamagedTiff, {handle_->warning});
    // A damaged page is dropped whole rather than returned partly filled.
    if (!result.ok()) result.grey.release();
    return result;
}

}  // namespace varmok
