/*
 * Decodes a PNG held in memory into an 8-bit grey page with libpng, refusing an image over a pixel
 * limit before any pixel buffer is made. DecodePng fills a PngJob that the library reaches through
 * its error and read pointers, and RunPng drives the library. Errors raised inside libpng come
 * back through OnPngError's long jump to the setjmp point in RunPng, not as return values.
 * Warnings count only once row data begins, and from then on they mark the image as damaged.
 */
#include "page_decoders.h"

#include "messages/english_text.h"

#include <csetjmp>
#include <cstring>
#include <vector>

#include <png.h>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// State shared between RunPng and the library callbacks. It lives outside RunPng's frame, so the
// long jump out of a library error skips no destructor there.
struct PngJob {
    const QByteArray* bytes = nullptr;
    std::int64_t maxPixels = 0;
    cv::Mat* grey = nullptr;
    // Read position in bytes. ReadBytes never lets it pass bytes->size(), so size minus offset
    // cannot wrap around.
    std::size_t offset = 0;
    bool inImageData = false;  // past the chunks before the image
    QString error;
    QString warning;
    bool tooLarge = false;
    // Set from the header before the size check, so that the too-large message can give the
    // image's size.
    int width = 0, height = 0;
    std::vector<png_byte> row;
};

// Keeps libpng's message and jumps back to RunPng's setjmp, because libpng requires an error
// callback not to return.
void OnPngError(png_structp png, png_const_charp message) {
    auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
    job->error = QString::fromLatin1(message);
    png_longjmp(png, 1);
}

// Warnings before the image data are about chunks the page does not need (colour profiles,
// texts); warnings in it mean the image is damaged. None reaches standard error.
void OnPngWarning(png_structp png, png_const_charp message) {
    auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
    if (job->inImageData && job->warning.isEmpty()) job->warning = QString::fromLatin1(message);
}

// Hands libpng the next `length` bytes. A request past the end raises a libpng error, which ends
// the decode as damaged.
void ReadBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
    const auto size = static_cast<std::size_t>(job->bytes->size());
    if (length > size - job->offset) png_error(png, "the file ends early");
    std::memcpy(data, job->bytes->constData() + job->offset, length);
    job->offset += length;
}

// One decoded row (grey or RGB, with or without alpha, 8 bits) into grey on white, only the
// columns from `first` on every `step`.
void RowToGrey(const png_byte* in, int channels, int width, int first, int step,
               unsigned char* out) {
    for (int x = first; x < width; x += step) {
        const png_byte* p = in + std::ptrdiff_t(x) * channels;
        int grey = channels >= 3 ? GreyOf(p[0], p[1], p[2]) : p[0];
        if (channels == 2) grey = OverWhite(grey, p[1]);
        if (channels == 4) grey = OverWhite(grey, p[3]);
        out[x] = static_cast<unsigned char>(grey);
    }
}

// Only plain data lives in this frame: the decoder's errors jump out of it.
bool RunPng(PngJob& job) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, OnPngError, OnPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // setjmp returns nonzero when a later library error jumps back here, so the structs are freed
    // and the decode fails.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return false;
    }
    png_set_read_fn(png, &job, ReadBytes);
    png_read_info(png, info);
    job.width = static_cast<int>(png_get_image_width(png, info));
    job.height = static_cast<int>(png_get_image_height(png, info));
    // The product is taken in 64 bits so that two large dimensions cannot overflow it. It is
    // checked before any row or page buffer is allocated.
    if (std::int64_t(png_get_image_width(png, info)) * png_get_image_height(png, info) >
        job.maxPixels) {
        job.tooLarge = true;
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // Palette, low-bit grey and transparency chunks become 8-bit channels, and strip_16 reduces
    // 16-bit samples to 8 bits. Each row therefore reaches RowToGrey with 1 to 4 bytes per pixel.
    png_set_expand(png);
    png_set_strip_16(png);
    // Returns 7 for an Adam7-interlaced image and 1 otherwise; each pass then reads every row
    // again.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const int channels = png_get_channels(png, info);
    job.row.assign(png_get_rowbytes(png, info), 0);
    job.grey->create(job.height, job.width, CV_8UC1);
    // The page starts white, and each pass writes only its own pixels into it.
    job.grey->setTo(255);
    // From here on, a warning means damaged image data and is kept.
    job.inImageData = true;
    const bool interlaced = passes > 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < job.height; ++y) {
            png_read_row(png, job.row.data(), nullptr);
            // An interlaced image brings some pixels of some rows in each pass.
            if (interlaced && !PNG_ROW_IN_INTERLACE_PASS(y, pass)) continue;
            const int first = interlaced ? PNG_PASS_START_COL(pass) : 0;
            // Example: pass 0 of Adam7 starts at column 0 with a shift of 3, so columns 0, 8, 16
            // and so on are taken from this row.
            const int step = interlaced ? 1 << PNG_PASS_COL_SHIFT(pass) : 1;
            RowToGrey(job.row.data(), channels, job.width, first, step,
                      job.grey->ptr<unsigned char>(y));
        }
    }
    // Reads the chunks after the image data; a warning raised there is still kept as damage.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

DecodedImage DecodePng(const QByteArray& bytes, std::int64_t maxPixels) {
    DecodedImage result;
    PngJob job;
    job.bytes = &bytes;
    job.maxPixels = maxPixels;
    job.grey = &result.grey;
    const bool decoded = RunPng(job);
    // A too-large image is reported first, then a libpng error, then the first warning in the
    // image data.
    if (job.tooLarge) {
        result.tooLarge = true;
        result.error = EnglishText(
            MessageCode::ImageLargerThanPage,
            {QString::number(job.width), QString::number(job.height), QString::number(maxPixels)});
    } else if (!decoded) {
        result.error = EnglishText(MessageCode::DamagedPng, {job.error});
    } else if (!job.warning.isEmpty()) {
        result.error = EnglishText(MessageCode::DamagedPng, {job.warning});
    }
    // Any error drops the partly filled page, so a caller gets either a whole image or none.
    if (!result.ok()) result.grey.release();
    return result;
}

}  // namespace varmok
