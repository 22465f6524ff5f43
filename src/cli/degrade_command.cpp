/*
 * Runs the degrade command: makes scanner-like images from a printed page image, or from each page
 * of a PDF, and writes them to one file or, one file per page, into a folder. All numeric options
 * are checked against their ranges in one table before any file is touched. After that the input
 * path is checked and its pages listed. Each page is loaded at the source resolution, degraded
 * with its own seed and written out. A failure stops the command at that page.
 */
#include "cli_output.h"
#include "commands.h"
#include "file_safety/safe_file.h"
#include "page_files/page_images.h"
#include "test_sheets/page_degrader.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <opencv2/imgcodecs.hpp>

#include <vector>

namespace varmok::cli {

namespace {

using namespace Qt::Literals::StringLiterals;

// Printed pages are rendered this finely before the scanner's resolution is applied.
constexpr double kSourcePixelsPerMm = 300 / 25.4;

// One numeric option: its name without dashes, where its value is stored, and the inclusive range
// the value must fall in.
struct NumberOption {
    const char* name;
    double* value;
    double low;
    double high;
};

// imwrite picks the file type from the path's suffix. The JPEG quality is passed only for jpg and
// jpeg, so other types use OpenCV's own settings.
bool WritePage(const cv::Mat& scan, const QString& path, int quality) {
    std::vector<int> params;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"jpg"_s || suffix == u"jpeg"_s) params = {cv::IMWRITE_JPEG_QUALITY, quality};
    // imwrite can throw cv::Exception, for example for a suffix it has no writer for. The catch
    // turns that into the same false as a failed write.
    try {
        return cv::imwrite(path.toStdString(), scan, params);
    } catch (const cv::Exception&) {
        return false;
    }
}

}  // namespace

CommandHelp DegradeCommandHelp() {
    return {u"degrade"_s,
            u"--in P --out P|DIR/ [--dpi N] [--bw] [--rotate DEG] [--shift-x MM]\n"
            "[--shift-y MM] [--scale PCT] [--blur MM] [--noise N] [--quality N]\n"
            "[--upside-down] [--slip PCT] [--perspective PCT] [--curl MM] [--turn90]\n"
            "[--seed N] [--format jpg|png|tif]"_s,
            u"Makes scanner-like pages of printed ones, to test reading scans."_s,
            {
                {u"in"_s, u"Printed page image or PDF of forms."_s, u"file"_s},
                {u"out"_s, u"Scan to write; a folder takes one file per page."_s, u"path"_s},
                {u"format"_s, u"File type of the pages written into a folder (jpg)."_s, u"type"_s},
                {u"dpi"_s, u"Scanner resolution (200)."_s, u"n"_s},
                {u"bw"_s, u"Black and white instead of grey."_s},
                {u"rotate"_s, u"Turn in degrees, clockwise."_s, u"deg"_s},
                {u"shift-x"_s, u"Shift to the right in mm."_s, u"mm"_s},
                {u"shift-y"_s, u"Shift down in mm."_s, u"mm"_s},
                {u"scale"_s, u"Scale in percent."_s, u"pct"_s},
                {u"blur"_s, u"Blur sigma in mm."_s, u"mm"_s},
                {u"noise"_s, u"Noise sigma in grey levels."_s, u"n"_s},
                {u"quality"_s, u"JPEG quality (90)."_s, u"n"_s},
                {u"upside-down"_s, u"Turn the page by 180 degrees."_s},
                {u"slip"_s, u"Feeder slip: the lower half stretched along the feed, in percent."_s,
                 u"pct"_s},
                {u"perspective"_s,
                 u"Perspective: the top edge narrower than the bottom, in percent of the width."_s,
                 u"pct"_s},
                {u"curl"_s, u"Curl: the middle of the right edge bowed inwards, in mm."_s, u"mm"_s},
                {u"turn90"_s, u"Turn the page a quarter clockwise (landscape scan)."_s},
                {u"seed"_s, u"Seed of the noise."_s, u"n"_s},
            }};
}

int RunDegradeCommand(const QStringList& arguments) {
    QCommandLineParser parser;
    if (const auto done = ParseCommandLine(parser, arguments, DegradeCommandHelp())) return *done;
    if (!parser.isSet(u"in"_s) || !parser.isSet(u"out"_s)) {
        PrintError(u"degrade needs --in and --out"_s);
        return kBadInput;
    }
    Degradation d;
    // Kept as double so they fit the table's double pointers; they are converted to int and
    // std::uint64_t only where they are used.
    double quality = 90;
    double seed = 1;
    const NumberOption numbers[] = {
        {"dpi", &d.dpi, 50, 1200},
        {"rotate", &d.rotateDegrees, -45, 45},
        {"shift-x", &d.shiftXMm, -50, 50},
        {"shift-y", &d.shiftYMm, -50, 50},
        {"scale", &d.scalePercent, 50, 200},
        {"blur", &d.blurMm, 0, 5},
        {"noise", &d.noise, 0, 128},
        {"quality", &quality, 1, 100},
        {"seed", &seed, 0, 4294967295.0},
        {"slip", &d.slipPercent, -10, 10},
        {"perspective", &d.perspectivePercent, -10, 10},
        {"curl", &d.curlMm, -20, 20},
    };
    // An option that is not given keeps the Degradation default. A value that is not a number or
    // lies out of range ends the command, so "--rotate 50" prints "--rotate takes a number from
    // -45 to 45".
    for (const NumberOption& option : numbers) {
        const QString name = QString::fromLatin1(option.name);
        if (!parser.isSet(name)) continue;
        bool ok = false;
        const double value = parser.value(name).toDouble(&ok);
        if (!ok || value < option.low || value > option.high) {
            PrintError(
                u"--%1 takes a number from %2 to %3"_s.arg(name).arg(option.low).arg(option.high));
            return kBadInput;
        }
        *option.value = value;
    }
    d.blackAndWhite = parser.isSet(u"bw"_s);
    d.upsideDown = parser.isSet(u"upside-down"_s);
    d.turn90 = parser.isSet(u"turn90"_s);

    const QString in = parser.value(u"in"_s);
    // The path checks run in order, so only the first problem found is reported.
    if (const QString reason = NotPlainFileReason(in, true); !reason.isEmpty()) {
        PrintError(reason);
        return kBadInput;
    }
    if (!QFileInfo(in).isFile()) {
        PrintError(u"%1 does not exist"_s.arg(in));
        return kBadInput;
    }
    if (!IsPageImageName(in)) {
        PrintError(u"%1 is not a page image (PNG, JPEG, TIFF or PDF)"_s.arg(in));
        return kBadInput;
    }
    const QStringList pages = PagesOf(in);
    const QString out = parser.value(u"out"_s);
    // A path ending in '/' counts as a folder even when it does not exist yet; it is made further
    // down.
    const bool intoFolder = out.endsWith(u'/') || QFileInfo(out).isDir();
    // Applied only when writing a single file. Pages written into a folder get numbered names of
    // their own.
    if (const QString why = OutputIsInputReason(out, {in}, true); !intoFolder && !why.isEmpty()) {
        PrintError(why);
        return kBadInput;
    }
    // Several pages cannot share one output file, so a multi-page input needs a folder.
    if (!intoFolder && pages.size() > 1) {
        PrintError(u"%1 has %2 pages; --out must be a folder"_s.arg(in).arg(pages.size()));
        return kBadInput;
    }
    if (intoFolder) {
        if (const QString why = MakeFolders(out); !why.isEmpty()) {
            PrintError(u"cannot make the folder %1: %2"_s.arg(out, why));
            return kFailed;
        }
    }
    // Used only for the names inside a folder. A single --out file takes its type from its own
    // suffix.
    const QString format = parser.isSet(u"format"_s) ? parser.value(u"format"_s) : u"jpg"_s;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const PageName name = SplitPageName(pages[i]);
        const LoadedPage page = LoadPage(in, name.page, kSourcePixelsPerMm);
        if (!page.ok()) {
            PrintError(page.error);
            return kBadInput;
        }
        Degradation pageDegradation = d;
        // Each page gets the seed plus its index, so --seed 7 seeds the pages with 7, 8, 9 and so
        // on.
        pageDegradation.seed = static_cast<std::uint64_t>(seed) + static_cast<std::uint64_t>(i);
        const cv::Mat scan = DegradePage(page.grey, page.pixelsPerMm, pageDegradation);
        // Folder names are 1-based and padded to four digits: the first page written as jpg
        // becomes "0001.jpg".
        const QString path =
            intoFolder ? QDir(out).filePath(u"%1.%2"_s.arg(i + 1, 4, 10, QChar(u'0')).arg(format))
                       : out;
        // The int conversion truncates the quality, so --quality 85.7 writes at 85.
        if (!WritePage(scan, path, static_cast<int>(quality))) {
            PrintError(u"cannot write %1"_s.arg(path));
            // Pages written before the failure stay on disk.
            return kFailed;
        }
    }
    PrintLine(u"pages written: %1"_s.arg(pages.size()));
    return kOk;
}

}  // namespace varmok::cli
