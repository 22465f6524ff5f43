/*
 * Scans one page through a SANE device and returns it as an 8-bit grey image, or as a status, a
 * scan phase and an error text. AcquirePage runs one sane_start, parameter query and read loop per
 * frame until the device marks the last frame. Each frame is validated, read in chunks under a
 * size cap, and cut into whole lines. A single RGB or grey frame becomes the grey page at once;
 * separate red, green and blue frames are collected and merged once the last frame has come. The
 * `stop` flag is checked before each frame and before each read, so a request to stop ends the
 * scan within one chunk.
 */
#include "scanner/page_acquisition.h"

#include "messages/english_text.h"
#include "scanner/sane_status_text.h"

#include <opencv2/imgproc.hpp>

#include <array>
#include <cstring>
#include <vector>

namespace varmok {

namespace {

// `what` words what failed, with a hole for SANE's words of the status.
AcquiredPage Fault(SANE_Status status, ScanPhase phase, MessageCode what) {
    AcquiredPage page;
    page.status = status;
    page.phase = phase;
    page.error = EnglishText(what, {SaneStatusText(status)});
    return page;
}

AcquiredPage Cancelled(SANE_Handle handle) {
    // The device's scan is cancelled before the page is reported, so no frame is left half read on
    // the handle.
    sane_cancel(handle);
    AcquiredPage page;
    page.status = SANE_STATUS_CANCELLED;
    page.phase = ScanPhase::Read;
    page.error = EnglishText(MessageCode::ScanCancelled);
    return page;
}

AcquiredPage NoImage(const QString& why) {
    AcquiredPage page;
    // A device that delivered data the page cannot be built from is reported with the end-of-file
    // status, in the read phase.
    page.status = SANE_STATUS_EOF;
    page.phase = ScanPhase::Read;
    page.error = why;
    return page;
}

// One sample plane (grey, or one colour) of `lines` x `pixels`, 8-bit.
cv::Mat Plane(const std::vector<SANE_Byte>& data, const SANE_Parameters& p, int lines, int channels,
              int channel) {
    cv::Mat plane(lines, p.pixels_per_line, CV_8UC1);
    for (int y = 0; y < lines; ++y) {
        const SANE_Byte* row = data.data() + std::size_t(y) * std::size_t(p.bytes_per_line);
        auto* out = plane.ptr<std::uint8_t>(y);
        for (int x = 0; x < p.pixels_per_line; ++x) {
            // The samples of one pixel sit side by side: with three channels, pixel 10's blue
            // (channel 2) is sample 32.
            const std::size_t sample =
                std::size_t(x) * std::size_t(channels) + std::size_t(channel);
            // Depth 1 packs eight samples per byte, the first in the top bit: sample 10 is bit 5
            // of byte 1.
            if (p.depth == 1) {
                // A set bit is black.
                const bool black = (row[sample / 8] >> (7 - sample % 8)) & 1;
                out[x] = black ? 0 : 255;
            } else if (p.depth == 16) {
                std::uint16_t value = 0;
                std::memcpy(&value, row + sample * 2, 2);
                // Only the high byte of a 16-bit sample is kept, so 0xABCD becomes 0xAB.
                out[x] = std::uint8_t(value >> 8);
            } else {
                out[x] = row[sample];
            }
        }
    }
    return plane;
}

}  // namespace

AcquiredPage AcquirePage(SANE_Handle handle, const std::atomic<bool>& stop) {
    std::array<cv::Mat, 3> colours;  // red, green, blue frames of a three-pass scanner
    cv::Mat grey;
    std::vector<SANE_Byte> data;
    bool lastFrame = false;
    // Only a failure of the first sane_start counts as the start phase; later frames fail in the
    // read phase.
    bool firstFrame = true;
    while (!lastFrame) {
        if (stop) return Cancelled(handle);
        const SANE_Status started = sane_start(handle);
        if (started != SANE_STATUS_GOOD)
            return Fault(started, firstFrame ? ScanPhase::Start : ScanPhase::Read,
                         MessageCode::ScanNotStarted);
        firstFrame = false;
        SANE_Parameters p{};
        const SANE_Status params = sane_get_parameters(handle, &p);
        if (params != SANE_STATUS_GOOD)
            return Fault(params, ScanPhase::Read, MessageCode::NoScanSize);
        if (p.bytes_per_line <= 0 || p.pixels_per_line <= 0 ||
            (p.depth != 1 && p.depth != 8 && p.depth != 16))
            return NoImage(
                EnglishText(MessageCode::ScanFrameUnread,
                            {QString::number(p.depth), QString::number(p.pixels_per_line)}));
        const int channels = p.format == SANE_FRAME_RGB ? 3 : 1;
        if (p.format != SANE_FRAME_GRAY && p.format != SANE_FRAME_RGB &&
            p.format != SANE_FRAME_RED && p.format != SANE_FRAME_GREEN &&
            p.format != SANE_FRAME_BLUE)
            return NoImage(EnglishText(MessageCode::ScanFrameTypeUnread));
        // Every line must hold its samples: 2550 RGB pixels at depth 8 need 61200 bits, so at
        // least 7650 bytes per line.
        if (qint64(p.pixels_per_line) * channels * p.depth > qint64(p.bytes_per_line) * 8)
            return NoImage(EnglishText(MessageCode::ScanLinesTooShort));
        data.clear();
        // With a known line count, an oversized page is refused before any read; otherwise the cap
        // in the read loop catches it.
        if (p.lines > 0) {
            const qint64 expected = qint64(p.lines) * p.bytes_per_line;
            if (expected > kMaxPageBytes)
                return NoImage(EnglishText(MessageCode::ScannedPageTooLarge));
            data.reserve(std::size_t(expected));
        }
        std::array<SANE_Byte, 64 * 1024> buffer{};
        for (;;) {
            if (stop) return Cancelled(handle);
            SANE_Int length = 0;
            const SANE_Status read =
                sane_read(handle, buffer.data(), SANE_Int(buffer.size()), &length);
            // End of file ends only this frame; the outer loop decides whether another frame
            // follows.
            if (read == SANE_STATUS_EOF) break;
            if (read != SANE_STATUS_GOOD)
                return Fault(read, ScanPhase::Read, MessageCode::ScanStopped);
            // A read that delivered no bytes is tried again, still checking `stop`.
            if (length <= 0) continue;
            if (qint64(data.size()) + length > kMaxPageBytes)
                return NoImage(EnglishText(MessageCode::ScannedPageTooLarge));
            data.insert(data.end(), buffer.begin(), buffer.begin() + length);
        }
        // A hand scanner does not know its lines beforehand; whole lines count.
        const int lines = int(qint64(data.size()) / p.bytes_per_line);
        // A partial last line is dropped: 10000 bytes at 3000 bytes per line make 3 lines.
        if (lines <= 0) return NoImage(EnglishText(MessageCode::ScanDeliveredNothing));
        if (p.format == SANE_FRAME_RGB) {
            cv::Mat rgb;
            cv::merge(std::vector<cv::Mat>{Plane(data, p, lines, 3, 0), Plane(data, p, lines, 3, 1),
                                           Plane(data, p, lines, 3, 2)},
                      rgb);
            cv::cvtColor(rgb, grey, cv::COLOR_RGB2GRAY);
        } else if (p.format == SANE_FRAME_GRAY) {
            grey = Plane(data, p, lines, 1, 0);
        } else {
            colours[p.format == SANE_FRAME_RED     ? 0
                    : p.format == SANE_FRAME_GREEN ? 1
                                                   : 2] = Plane(data, p, lines, 1, 0);
        }
        // Without the last-frame mark, the loop calls sane_start again for the next frame.
        lastFrame = p.last_frame != 0;
    }
    if (grey.empty()) {
        // Separate colour frames; one that never came, or of another size, spoils the page.
        for (const cv::Mat& c : colours) {
            // All three colour frames are compared with the red one's size, which cv::merge needs.
            if (c.empty() || c.size() != colours[0].size())
                return NoImage(EnglishText(MessageCode::ScanColourIncomplete));
        }
        cv::Mat rgb;
        cv::merge(std::vector<cv::Mat>(colours.begin(), colours.end()), rgb);
        cv::cvtColor(rgb, grey, cv::COLOR_RGB2GRAY);
    }
    AcquiredPage page;
    page.grey = std::move(grey);
    return page;
}

}  // namespace varmok
