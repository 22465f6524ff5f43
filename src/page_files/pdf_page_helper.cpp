// varmok-pdf-page: counts or renders the pages of one PDF file for the scanned-page reader, in
// a process of its own so that a file that makes the renderer spin or swell takes only this
// process with it.
//   varmok-pdf-page count FILE                       prints the page count
//   varmok-pdf-page render FILE PAGE PX_PER_MM MAX   prints "W H\n" and W x H grey bytes,
//                                                    or "too-large W H\n"
// A file that cannot be read exits 1 with the reason on standard error.
#include "messages/english_text.h"

#include <QCoreApplication>
#include <QImage>
#include <QPdfDocument>

#include <sys/resource.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

using namespace Qt::Literals::StringLiterals;
using varmok::EnglishText;
using varmok::MessageCode;

constexpr double kMmPerInch = 25.4;

int Fail(const QString& reason) {
    std::fprintf(stderr, "%s\n", reason.toUtf8().constData());
    return 1;
}

// Memory and processor time the helper may take; the program stops it sooner when it takes
// too long. Address sanitizers reserve more address space than any limit would allow.
void Limit() {
#if !defined(__SANITIZE_ADDRESS__) && !defined(VARMOK_SANITIZED)
    const rlimit memory{rlim_t(3) << 30, rlim_t(3) << 30};
    setrlimit(RLIMIT_AS, &memory);
#endif
    const rlimit seconds{300, 300};
    setrlimit(RLIMIT_CPU, &seconds);
}

bool WriteAll(const char* data, std::size_t size) {
    return std::fwrite(data, 1, size, stdout) == size && std::fflush(stdout) == 0;
}

}  // namespace

static int Run(int argc, char** argv) {
    Limit();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return Fail(u"usage: varmok-pdf-page count|render FILE ..."_s);
    const QString path = args[2];
    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None)
        return Fail(EnglishText(MessageCode::NotReadablePdfFile, {path}));
    if (args[1] == u"count"_s) {
        const QByteArray text = QByteArray::number(document.pageCount()) + '\n';
        return WriteAll(text.constData(), std::size_t(text.size())) ? 0 : 1;
    }
    if (args[1] != u"render"_s || args.size() != 6) return Fail(u"unknown command"_s);
    const int page = args[3].toInt();
    const double pixelsPerMm = args[4].toDouble();
    const qint64 maxPixels = args[5].toLongLong();
    if (page < 0 || page >= document.pageCount())
        return Fail(EnglishText(MessageCode::NoSuchPage, {path, QString::number(page + 1)}));
    if (!(pixelsPerMm > 0) || maxPixels <= 0) return Fail(u"bad scale"_s);
    const QSizeF points = document.pagePointSize(page);
    const double w = std::max(1.0, std::round(points.width() / 72 * kMmPerInch * pixelsPerMm));
    const double h = std::max(1.0, std::round(points.height() / 72 * kMmPerInch * pixelsPerMm));
    // A page the size of a poster is no form; it would only eat the memory.
    if (!(w * h <= double(maxPixels))) {
        const QByteArray text = "too-large " + QByteArray::number(w, 'f', 0) + ' ' +
                                QByteArray::number(h, 'f', 0) + '\n';
        return WriteAll(text.constData(), std::size_t(text.size())) ? 0 : 1;
    }
    const QSize size{static_cast<int>(w), static_cast<int>(h)};
    const QImage image = document.render(page, size);
    if (image.isNull())
        return Fail(
            EnglishText(MessageCode::PageCannotBeRendered, {QString::number(page + 1), path}));
    // PDF pages are transparent where nothing is drawn: paper is white.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage paper(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(paper.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = from[x];
            const int a = qAlpha(p);
            to[x] = qRgb(qRed(p) + 255 - a, qGreen(p) + 255 - a, qBlue(p) + 255 - a);
        }
    }
    const QImage grey = paper.convertToFormat(QImage::Format_Grayscale8);
    QByteArray out =
        QByteArray::number(grey.width()) + ' ' + QByteArray::number(grey.height()) + '\n';
    const qsizetype headSize = out.size();
    out.resize(headSize + qsizetype(grey.width()) * grey.height());
    for (int y = 0; y < grey.height(); ++y)
        std::memcpy(out.data() + headSize + qsizetype(y) * grey.width(), grey.constScanLine(y),
                    std::size_t(grey.width()));
    return WriteAll(out.constData(), std::size_t(out.size())) ? 0 : 1;
}

// Ends at once once the answer is written: nothing the libraries tidy up at exit matters to a
// process that lives for one page.
int main(int argc, char** argv) {
    const int code = Run(argc, argv);
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(code);
}
