#include "page_decoders.h"

#include "messages/english_text.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// Far beyond what the largest page at the pixel limit needs (a progressive colour JPEG keeps
// all its coefficients); more makes the decoder stop with an error.
constexpr long kMaxDecoderMemory = 768L << 20;

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
    char warning[JMSG_LENGTH_MAX] = {};
};

void OnError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    info->err->format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings (level -1) are counted and the first kept; trace messages are dropped. Nothing
// reaches standard error.
void OnMessage(j_common_ptr info, int level) {
    if (level >= 0) return;
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    if (info->err->num_warnings++ == 0) info->err->format_message(info, errors->warning);
}

struct JpegJob {
    const QByteArray* bytes = nullptr;
    std::int64_t maxPixels = 0;
    const JpegScaleChoice* scale = nullptr;
    cv::Mat* grey = nullptr;
    JpegErrors errors{};
    std::vector<unsigned char> cmyk;  // a row of a CMYK page
    bool tooLarge = false;
    bool reduced = false;
    int width = 0, height = 0;
};

// Only plain data lives in this frame: the decoder's errors jump out of it.
bool RunJpeg(JpegJob& job) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&job.errors.manager);
    job.errors.manager.error_exit = OnError;
    job.errors.manager.emit_message = OnMessage;
    if (setjmp(job.errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = kMaxDecoderMemory;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(job.bytes->constData()),
                 static_cast<unsigned long>(job.bytes->size()));
    jpeg_read_header(&info, TRUE);
    job.width = static_cast<int>(info.image_width);
    job.height = static_cast<int>(info.image_height);
    if (std::int64_t(info.image_width) * info.image_height > job.maxPixels) {
        job.tooLarge = true;
        jpeg_destroy_decompress(&info);
        return false;
    }
    const int denominator = (*job.scale)(job.width, job.height);
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned>(denominator);
    job.reduced = denominator > 1;
    // Colour scans keep their brightness; CMYK cannot be turned to grey by the decoder.
    if (info.jpeg_color_space != JCS_CMYK && info.jpeg_color_space != JCS_YCCK)
        info.out_color_space = JCS_GRAYSCALE;
    else
        info.out_color_space = JCS_CMYK;
    jpeg_start_decompress(&info);
    const int components = info.output_components;
    job.grey->create(static_cast<int>(info.output_height), static_cast<int>(info.output_width),
                     CV_8UC1);
    std::vector<unsigned char>& cmyk = job.cmyk;
    cmyk.resize(components == 4 ? std::size_t(info.output_width) * 4 : 0);
    while (info.output_scanline < info.output_height) {
        unsigned char* out = job.grey->ptr<unsigned char>(static_cast<int>(info.output_scanline));
        JSAMPROW row = components == 4 ? cmyk.data() : out;
        jpeg_read_scanlines(&info, &row, 1);
        if (components == 4) {
            // Adobe's CMYK is stored inverted: each value is how much paper shows through.
            for (JDIMENSION x = 0; x < info.output_width; ++x) {
                const unsigned char* p = &cmyk[std::size_t(x) * 4];
                out[x] = static_cast<unsigned char>(
                    GreyOf(p[0] * p[3] / 255, p[1] * p[3] / 255, p[2] * p[3] / 255));
            }
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

DecodedImage DecodeJpeg(const QByteArray& bytes, std::int64_t maxPixels,
                        const JpegScaleChoice& scale) {
    DecodedImage result;
    JpegJob job;
    job.bytes = &bytes;
    job.maxPixels = maxPixels;
    job.scale = &scale;
    job.grey = &result.grey;
    const bool decoded = RunJpeg(job);
    if (job.tooLarge) {
        result.tooLarge = true;
        result.error = EnglishText(
            MessageCode::ImageLargerThanPage,
            {QString::number(job.width), QString::number(job.height), QString::number(maxPixels)});
    } else if (!decoded) {
        result.error =
            EnglishText(MessageCode::DamagedJpeg, {QString::fromLocal8Bit(job.errors.message)});
    } else if (job.errors.manager.num_warnings > 0) {
        result.error =
            EnglishText(MessageCode::DamagedJpeg, {QString::fromLocal8Bit(job.errors.warning)});
    }
    if (!result.ok()) result.grey.release();
    result.reduced = job.reduced;
    return result;
}

}  // namespace varmok
