/*
 * Turns a print job into pages. RunJob loads the layout and builds a FormPrinter, then checks
 * every line of a values file once before anything is drawn. It then builds each sheet a second
 * time, with pencil marks when asked, and hands every page to a sink. The optional start callback
 * runs only once all input is known good, so output files and folders are created only then.
 * PrintFormsToPdf's sink paints onto one QPdfWriter over a QSaveFile that is committed at the end;
 * PrintFormsToPngs's sink saves each page as a file of its own. RenderForms draws into images in
 * memory from lines already given.
 */
#include "form_output.h"

#include "file_safety/safe_file.h"
#include "form_printer.h"
#include "layout/layout_loader.h"
#include "messages/english_text.h"
#include "test_sheets/pencil_hand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <memory>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// Dots per inch of the PDF; the painter is scaled by this over 25.4, so all drawing is in
// millimetres.
constexpr int kPdfResolution = 1200;
// Also the most non-empty values lines accepted. E.g. sheet 12, side 2 is named 00012-2.png.
constexpr int kMaxSheets = 99999;  // five-digit names keep file-name order
// Light compression: pages of flat colour shrink well at once, and stacks are written fast.
constexpr int kPngQuality = 80;

// Hands each page of a job to `page` (which returns an error, empty when the page was taken).
using PageSink = std::function<QString(const FormPrinter&, const FormPage&, int sheet, int side)>;

// A missing layout, a printer error or a bad values line leaves writeFailed false. A failure in
// start or in the page sink sets it, marking the fault as the output's.
PrintResult RunJob(const PrintJob& job, const PageSink& page,
                   const std::function<QString(const FormPrinter&)>& start = {}) {
    PrintResult result;
    if (!QFileInfo(job.layoutPath).isFile()) {
        result.error = EnglishText(MessageCode::NoSuchLayoutFile, {job.layoutPath});
        return result;
    }
    const auto layout = std::make_unique<FormLayout>(LoadLayout(job.layoutPath));
    FormPrinter printer(*layout, job.geometry, QFileInfo(job.layoutPath).completeBaseName());
    if (!printer.error().isEmpty()) {
        result.error = u"%1: %2"_s.arg(job.layoutPath, printer.error());
        return result;
    }
    result.warnings = printer.warnings();
    // Sides are numbered from 1 within a sheet. The first page the sink refuses stops the job with
    // its error.
    auto take = [&](const QList<FormPage>& pages, int sheet) {
        for (qsizetype s = 0; s < pages.size(); ++s) {
            if (QString problem = page(printer, pages[s], sheet, int(s) + 1); !problem.isEmpty()) {
                result.error = problem;
                result.writeFailed = true;
                return false;
            }
            ++result.pages;
        }
        return true;
    };

    // The empty form is sheet 0, and the progress callback is never called for it.
    if (job.valuesPath.isEmpty()) {
        if (start) {
            if (QString problem = start(printer); !problem.isEmpty()) {
                result.error = problem;
                result.writeFailed = true;
                return result;
            }
        }
        // take's result is not needed here, because a failure is already recorded in result.
        take(printer.EmptyForm(), 0);
        return result;
    }

    QFile values(job.valuesPath);
    if (!values.open(QIODevice::ReadOnly)) {
        result.error = u"%1: %2"_s.arg(job.valuesPath, values.errorString());
        return result;
    }
    // Every line is checked before anything is written, so a wrong values file leaves no
    // half-written output behind.
    struct Line {
        int number;
        QString text;
    };
    std::vector<Line> lines;
    QList<FormPage> pages;
    // Line numbers count empty lines too, so an error names the file's own line.
    for (int lineNo = 1; !values.atEnd(); ++lineNo) {
        QByteArray bytes = values.readLine();
        while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);
        // CR and LF were stripped above, so CRLF files read the same. A UTF-8 byte order mark is
        // dropped from the first line only.
        if (lineNo == 1 && bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
        if (bytes.isEmpty()) continue;
        // The limit is checked before a line is added: 99999 non-empty lines are accepted and the
        // next one is refused.
        if (int(lines.size()) == kMaxSheets) {
            result.error = EnglishText(MessageCode::ValuesTooManyLines,
                                       {job.valuesPath, QString::number(kMaxSheets)});
            return result;
        }
        QString error;
        lines.push_back({lineNo, QString::fromUtf8(bytes)});
        // The check pass builds each sheet without a pencil, and the pages it makes are
        // overwritten unused.
        if (!printer.FilledForm(lines.back().text, int(lines.size()), nullptr, pages, error)) {
            result.error = u"%1:%2: %3"_s.arg(job.valuesPath).arg(lineNo).arg(error);
            return result;
        }
    }
    if (lines.empty()) {
        result.error = EnglishText(MessageCode::ValuesEmpty, {job.valuesPath});
        return result;
    }
    if (start) {
        if (QString problem = start(printer); !problem.isEmpty()) {
            result.error = problem;
            result.writeFailed = true;
            return result;
        }
    }
    // The pencil is made only after the check pass, so only the drawing pass uses it.
    std::unique_ptr<PencilHand> pencil;
    if (job.pencilSeed) pencil = std::make_unique<PencilHand>(*job.pencilSeed);
    for (const Line& line : lines) {
        QString error;
        // sheets + 1 is the line's place among the non-empty lines, the same number the check pass
        // gave it.
        if (!printer.FilledForm(line.text, result.sheets + 1, pencil.get(), pages, error)) {
            result.error = u"%1:%2: %3"_s.arg(job.valuesPath).arg(line.number).arg(error);
            return result;
        }
        if (!take(pages, result.sheets + 1)) return result;
        ++result.sheets;
        if (job.progress) job.progress(result.sheets);
    }
    return result;
}

}  // namespace

PrintResult PrintFormsToPdf(const PrintJob& job, const QString& pdfPath) {
    if (QString why = OutputIsInputReason(pdfPath, {job.layoutPath, job.valuesPath}, true);
        !why.isEmpty()) {
        PrintResult refused;
        refused.error = why;
        return refused;
    }
    // The file is opened only inside start, so a job that fails on its input creates no file.
    // Without commit, QSaveFile discards its temporary file when destroyed.
    QSaveFile file(pdfPath);
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    bool first = true;
    // The page is the geometry's size in millimetres with no margins. The painter is scaled from
    // dots to millimetres, 1200 / 25.4 ≈ 47.24 dots per millimetre.
    auto start = [&](const FormPrinter& printer) -> QString {
        if (!file.open(QIODevice::WriteOnly)) return u"%1: %2"_s.arg(pdfPath, file.errorString());
        writer = std::make_unique<QPdfWriter>(&file);
        const FormGeometry& g = printer.geometry();
        writer->setPageLayout(
            QPageLayout(QPageSize(QSizeF(g.pageWidth, g.pageHeight), QPageSize::Millimeter,
                                  QString(), QPageSize::FuzzyMatch),
                        QPageLayout::Portrait, QMarginsF()));
        writer->setResolution(kPdfResolution);
        writer->setCreator(u"Varmok"_s);
        writer->setTitle(QFileInfo(job.layoutPath).completeBaseName());
        if (!painter.begin(writer.get()))
            return EnglishText(MessageCode::PdfCannotBeWritten, {pdfPath});
        painter.scale(kPdfResolution / 25.4, kPdfResolution / 25.4);
        return {};
    };
    PrintResult result = RunJob(
        job,
        [&](const FormPrinter& printer, const FormPage& page, int, int) -> QString {
            // The writer starts with one page, so a new page is added before every page except the
            // first.
            if (!first && !writer->newPage())
                return EnglishText(MessageCode::PdfCannotBeWritten, {pdfPath});
            first = false;
            printer.Paint(painter, page);
            return {};
        },
        start);
    // The painter is ended before commit, so the PDF is finished in the file before the file
    // replaces pdfPath.
    if (painter.isActive()) painter.end();
    if (!result.ok()) return result;
    if (!file.commit()) {
        result.error = u"%1: %2"_s.arg(pdfPath, file.errorString());
        result.writeFailed = true;
    }
    return result;
}

PrintResult PrintFormsToPngs(const PrintJob& job, const QString& dir, double dpi) {
    QDir out(dir);
    // Pages of an earlier run would be fed along with the new ones.
    if (out.exists() && !out.entryList({u"*.png"_s}, QDir::Files).isEmpty()) {
        PrintResult result;
        result.error = EnglishText(MessageCode::FolderHoldsPngs, {dir});
        return result;
    }
    // The folder is made only after the input has passed its checks.
    auto start = [&](const FormPrinter&) -> QString {
        if (QString why = MakeFolders(dir); !why.isEmpty())
            return EnglishText(MessageCode::FolderCannotBeMade, {dir, why});
        return {};
    };
    return RunJob(
        job,
        [&](const FormPrinter& printer, const FormPage& page, int sheet, int side) -> QString {
            // E.g. sheet 7, side 2 gives 00007-2.png; the empty form gives form-1.png and
            // form-2.png.
            const QString name = sheet == 0
                                     ? u"form-%1.png"_s.arg(side)
                                     : u"%1-%2.png"_s.arg(sheet, 5, 10, QChar(u'0')).arg(side);
            // Each page is committed on its own, so the files of earlier pages stay when a later
            // page fails.
            QSaveFile file(out.filePath(name));
            if (!file.open(QIODevice::WriteOnly) ||
                !RenderFormPage(printer, page, dpi).save(&file, "PNG", kPngQuality) ||
                !file.commit())
                return u"%1: %2"_s.arg(file.fileName(), file.errorString());
            return {};
        },
        start);
}

RenderedForms RenderForms(const FormLayout& layout, const FormGeometry& geometry,
                          const QStringList& valuesLines, std::optional<std::uint32_t> pencilSeed,
                          double dpi, const QString& name) {
    RenderedForms result;
    FormPrinter printer(layout, geometry, name);
    if (!printer.error().isEmpty()) {
        result.error = printer.error();
        return result;
    }
    result.warnings = printer.warnings();
    if (valuesLines.isEmpty()) {
        for (const FormPage& page : printer.EmptyForm()) {
            result.pages.append(RenderFormPage(printer, page, dpi));
            result.drawn.append(page);
        }
        return result;
    }
    std::unique_ptr<PencilHand> pencil;
    if (pencilSeed) pencil = std::make_unique<PencilHand>(*pencilSeed);
    QList<FormPage> pages;
    // Unlike RunJob there is no check pass. Each entry is one sheet, numbered by its index from 1,
    // and the pencil is used as the sheets are made. On a bad line every page drawn so far is
    // dropped, leaving only the error.
    for (qsizetype i = 0; i < valuesLines.size(); ++i) {
        QString error;
        if (!printer.FilledForm(valuesLines[i], int(i) + 1, pencil.get(), pages, error)) {
            result.error =
                EnglishText(MessageCode::ValuesLineFault, {QString::number(i + 1), error});
            result.pages.clear();
            result.drawn.clear();
            return result;
        }
        for (const FormPage& page : pages) {
            result.pages.append(RenderFormPage(printer, page, dpi));
            result.drawn.append(page);
        }
    }
    return result;
}

}  // namespace varmok
