#include "pdf_pages.h"

#include "messages/english_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <sys/prctl.h>
#include <unistd.h>
#include <csignal>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kHelperName = u"varmok-pdf-page"_s;

QString HelperPath() {
    // Beside the program, or in the package's libexec folder beside its bin folder; in the
    // build tree where it was built.
    if (QCoreApplication::instance()) {
        const QDir programs(QCoreApplication::applicationDirPath());
        for (const QString& path : {programs.filePath(kHelperName),
                                    programs.filePath(u"../libexec/varmok/"_s + kHelperName)})
            if (QFileInfo(path).isExecutable()) return QDir::cleanPath(path);
    }
#ifdef VARMOK_PDF_HELPER
    const QString built = QStringLiteral(VARMOK_PDF_HELPER);
    if (QFileInfo(built).isExecutable()) return built;
#endif
    return {};
}

struct HelperOutput {
    QByteArray out;
    QString error;
};

HelperOutput RunHelper(const QStringList& arguments) {
    HelperOutput result;
    const QString helper = HelperPath();
    if (helper.isEmpty()) {
        result.error = EnglishText(MessageCode::PdfRendererMissing, {kHelperName});
        return result;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // The helper dies with the program however the program ends (a kill, a timeout of whoever
    // started it): a renderer spinning on a hostile file must not go on alone. Set between
    // fork and exec, and kept across exec; a program already gone before it was set shows as
    // a parent other than ours.
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(127);
    });
    process.start(helper, arguments);
    if (!process.waitForStarted()) {
        result.error = EnglishText(MessageCode::PdfRendererNotStarted, {process.errorString()});
        return result;
    }
    process.closeWriteChannel();
    const int seconds = PdfTimeLimitSeconds();
    if (!process.waitForFinished(seconds * 1000)) {
        process.kill();
        process.waitForFinished();
        result.error = EnglishText(MessageCode::PdfRendererTooSlow, {QString::number(seconds)});
        return result;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString reason = QString::fromUtf8(process.readAllStandardError()).trimmed();
        result.error = reason.isEmpty() ? EnglishText(MessageCode::PdfRendererFailed) : reason;
        return result;
    }
    result.out = process.readAllStandardOutput();
    return result;
}

}  // namespace

int PdfTimeLimitSeconds() {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("VARMOK_PDF_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : 30;
}

int PdfPageCount(const QString& path, QString& error) {
    const HelperOutput run = RunHelper({u"count"_s, path});
    if (!run.error.isEmpty()) {
        error = run.error;
        return 0;
    }
    bool ok = false;
    const int count = run.out.trimmed().toInt(&ok);
    if (!ok || count < 0) {
        error = EnglishText(MessageCode::PdfRendererNoCount);
        return 0;
    }
    return count;
}

DecodedImage RenderPdfPage(const QString& path, int page, double pixelsPerMm,
                           std::int64_t maxPixels) {
    DecodedImage result;
    const HelperOutput run =
        RunHelper({u"render"_s, path, QString::number(page), QString::number(pixelsPerMm, 'g', 10),
                   QString::number(maxPixels)});
    if (!run.error.isEmpty()) {
        result.error = run.error;
        return result;
    }
    // "W H\n" and the rows, or "too-large W H\n".
    const qsizetype end = run.out.indexOf('\n');
    const QList<QByteArray> head = run.out.left(std::max<qsizetype>(end, 0)).split(' ');
    if (head.size() == 3 && head[0] == "too-large") {
        result.tooLarge = true;
        result.error = EnglishText(MessageCode::PdfPageLargerThanPage,
                                   {QString::fromLatin1(head[1]), QString::fromLatin1(head[2]),
                                    QString::number(maxPixels)});
        return result;
    }
    bool wOk = false, hOk = false;
    const int width = head.size() == 2 ? head[0].toInt(&wOk) : 0;
    const int height = head.size() == 2 ? head[1].toInt(&hOk) : 0;
    if (!wOk || !hOk || width <= 0 || height <= 0 ||
        run.out.size() - end - 1 != qsizetype(width) * height) {
        result.error = EnglishText(MessageCode::PdfRendererNoPage);
        return result;
    }
    result.grey =
        cv::Mat(height, width, CV_8UC1, const_cast<char*>(run.out.constData() + end + 1)).clone();
    return result;
}

}  // namespace varmok
