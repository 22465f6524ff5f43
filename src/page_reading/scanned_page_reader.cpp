#include "scanned_page_reader.h"

#include "device/capability_word.h"
#include "device/status_table.h"
#include "messages/english_text.h"
#include "page_files/page_images.h"
#include "page_reading/page_measure.h"

#include <QDir>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

namespace {

// Puts one side's measure into the sheet; false with the error when the page cannot be read.
// A page read but for bubbles in doubt is read: the run asks about them, and the page, as found,
// goes with the sheet for a question that has to show it.
bool TakeSide(const SheetFileResult& page, int side, SheetFileResult& sheet) {
    if (!page.ok() && !page.readInDoubt()) {
        sheet.error = page.error;
        sheet.sheet.status = page.sheet.status;
        sheet.findings = page.findings;
        return false;
    }
    if (side == 0) {
        sheet.sheet.front = page.sheet.front;
        sheet.sheet.lines = page.sheet.lines;
        sheet.sheet.barcode = page.sheet.barcode;
    } else {
        sheet.sheet.back = page.sheet.front;
    }
    sheet.sheet.inDoubt.insert(sheet.sheet.inDoubt.end(), page.sheet.inDoubt.begin(),
                               page.sheet.inDoubt.end());
    if (!sheet.findings) sheet.findings = page.findings;
    return true;
}

// Timing marks this close together, in pixels, are read at the full scale.
constexpr double kMinPitchPixels = 9;

// The forms a page may be, nearest its shape first: the shape alone does not tell, for a page
// turned on a canvas or lying on a larger bed is not the page's shape.
std::vector<FormGeometry> FormsOfPage(int width, int height) {
    const double ratio = double(std::max(width, height)) / std::max(1, std::min(width, height));
    const FormGeometry a4 = FormGeometry::A4(), letter = FormGeometry::Letter();
    if (std::abs(ratio - a4.pageHeight / a4.pageWidth) <=
        std::abs(ratio - letter.pageHeight / letter.pageWidth))
        return {a4, letter};
    return {letter, a4};
}

// Whether a measure got as far as the marks: the page is this form, read or asked about.
bool Registered(const PageMeasure& measure) {
    return measure.ok() || measure.status == PageFaultCodesFor(0).markInDoubt ||
           measure.status == PageFaultCodesFor(1).markInDoubt;
}

}  // namespace

SheetFileResult ScannedPageReader::ReadPage(const QString& path, int page,
                                            const std::optional<FormGeometry>& geometry, int side,
                                            double minPixelsPerMm,
                                            std::optional<FormIdentity>* identity) {
    PageLoader loader;
    return ReadPage(loader, path, page, geometry, side, minPixelsPerMm, identity);
}

SheetFileResult ScannedPageReader::ReadPage(PageLoader& loader, const QString& path, int page,
                                            const std::optional<FormGeometry>& geometry, int side,
                                            double minPixelsPerMm,
                                            std::optional<FormIdentity>* identity) {
    auto load = [&](double scale) { return loader.Load(path, page, scale); };
    const QString name =
        page > 0 ? EnglishText(MessageCode::PageOfFile, {QString::number(page + 1), path}) : path;
    return MeasureLoadedPage(load(minPixelsPerMm), name, geometry, side, minPixelsPerMm, load, true,
                             identity);
}

namespace {

// Scales a page down to the measured size, keeping its pixels per mm right.
void ToMeasuredSize(LoadedPage& page) {
    const double pixels = double(page.grey.cols) * page.grey.rows;
    if (pixels <= double(ScannedPageReader::kMeasuredPixels)) return;
    const double factor = std::sqrt(double(ScannedPageReader::kMeasuredPixels) / pixels);
    const cv::Size size(std::max(1, int(page.grey.cols * factor)),
                        std::max(1, int(page.grey.rows * factor)));
    cv::Mat smaller;
    cv::resize(page.grey, smaller, size, 0, 0, cv::INTER_AREA);
    page.pixelsPerMm *= double(size.width) / page.grey.cols;
    page.grey = smaller;
}

}  // namespace

SheetFileResult ScannedPageReader::MeasureLoadedPage(
    LoadedPage loaded, const QString& name, const std::optional<FormGeometry>& geometry, int side,
    double minPixelsPerMm, const std::function<LoadedPage(double)>& reload, bool scaleFromForm,
    std::optional<FormIdentity>* identity) {
    SheetFileResult result;
    std::optional<FormGeometry> form = geometry;
    // A scan's resolution follows from the size of the page the form describes; a PDF page was
    // rendered at a known one, and so was an image the scanner handed over.
    const bool fromForm = scaleFromForm && !name.endsWith(u".pdf"_s, Qt::CaseInsensitive);
    // A page fit to measure, or the status that tells why it is not.
    auto prepare = [&](LoadedPage& page) {
        if (!page.ok()) return false;
        if (std::min(page.grey.cols, page.grey.rows) < kMinPageSide) {
            page.error = EnglishText(
                MessageCode::PageTooSmallPixels,
                {name, QString::number(page.grey.cols), QString::number(page.grey.rows)});
            page.status = kStatusPageTooSmall;
            page.grey.release();
            return false;
        }
        if (geometry && fromForm && form->pageHeight > 0)
            page.pixelsPerMm = std::max(page.grey.cols, page.grey.rows) / form->pageHeight;
        ToMeasuredSize(page);
        return true;
    };
    if (!prepare(loaded)) {
        // The extract error: the reader could not take the sheet in.
        result.error = loaded.error;
        result.sheet.status = loaded.status ? loaded.status : kUnreadableSheet;
        return result;
    }
    // Without a form description, the page is the form whose marks are found on it.
    const std::vector<FormGeometry> forms =
        form ? std::vector<FormGeometry>{*form} : FormsOfPage(loaded.grey.cols, loaded.grey.rows);
    PageMeasure measure;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        PageMeasure tried = MeasurePage(loaded.grey, loaded.pixelsPerMm, forms[i], side, true);
        if (i == 0 || (Registered(tried) && !Registered(measure))) {
            measure = std::move(tried);
            form = forms[i];
        }
        if (Registered(measure)) break;
    }
    // Closely set lines need the finer scale the reduced one gave away.
    if (measure.ok() && measure.linePitchPixels < kMinPitchPixels && minPixelsPerMm > 0 &&
        loaded.reduced && reload) {
        LoadedPage full = reload(0);
        if (prepare(full) && full.pixelsPerMm > loaded.pixelsPerMm * 1.2) {
            loaded = std::move(full);
            measure = MeasurePage(loaded.grey, loaded.pixelsPerMm, *form, side, true);
        }
    }
    if (!measure.ok()) {
        result.error = name + u": "_s + measure.error;
        result.sheet.status = measure.status;
        // What the page showed goes to the question about it.
        result.findings =
            std::make_shared<const PageFindings>(FindingsOf(measure.sketch, measure.reason));
        if (measure.status != PageFaultCodesFor(side).markInDoubt || measure.inDoubt.empty())
            return result;
        // Read but for the bubbles in doubt: they go with the marks.
        for (const cv::Point& b : measure.inDoubt) result.sheet.inDoubt.push_back({side, b.x, b.y});
    }
    if (identity) *identity = measure.identity;
    result.sheet.front = measure.marks;
    result.sheet.lines = measure.lines;
    result.sheet.barcode = measure.barcode;
    // A barcode too fine for the reduced scale is read again from the full one.
    if (measure.barcode.isEmpty() && !measure.barcodeArea.empty() && minPixelsPerMm > 0 &&
        loaded.reduced && reload) {
        LoadedPage full = reload(0);
        if (prepare(full) && full.pixelsPerMm > loaded.pixelsPerMm * 1.2)
            result.sheet.barcode =
                ReadPageBarcode(full.grey, measure.barcodeArea, measure.upsideDown);
    }
    return result;
}

SheetFileResult ScannedPageReader::ReadImage(const cv::Mat& grey, double pixelsPerMm,
                                             const std::optional<FormGeometry>& geometry, int side,
                                             const QString& name) {
    LoadedPage page;
    page.grey = grey;
    page.pixelsPerMm = pixelsPerMm;
    if (grey.empty() || grey.type() != CV_8UC1)
        page.error = EnglishText(MessageCode::PageNoGreyImage, {name});
    return MeasureLoadedPage(std::move(page), name, geometry, side, 0, {}, false);
}

std::int32_t ScannedPageReader::OMR_SetBackSensorUnit(std::int32_t& on) {
    backSensor_ = on != 0;
    return 0;
}

bool ScannedPageReader::TwoPagesPerSheet() const {
    return backSensor_ && CapabilityWord(conf().capabilities).hasBackUnit();
}

bool ScannedPageReader::ListStack(const QString& folder, QStringList& entries, QString& error) {
    return ListPageFiles(folder, entries, error);
}

QStringList ScannedPageReader::SheetNamesOf(const QString& entry) {
    return loader_.PagesOf(QDir(folder()).filePath(entry));
}

SheetFileResult ScannedPageReader::TakeSheet(QString& journalName) {
    const QDir dir(folder());
    auto read = [&](const QString& name, int side, std::optional<FormIdentity>& identity) {
        const PageName page = SplitPageName(name);
        return ReadPage(loader_, dir.filePath(page.file), page.page, geometry_, side,
                        kWorkingPixelsPerMm, &identity);
    };
    SheetFileResult sheet;
    const QString front = TakeName();
    journalName = front;
    std::optional<FormIdentity> frontId, backId;
    SheetFileResult frontPage = read(front, 0, frontId);
    // A page printed for another layout is not read as this one.
    if ((frontPage.ok() || frontPage.readInDoubt()) && frontId) {
        if (!layout_) layout_ = frontId->layout;
        if (*layout_ != frontId->layout) {
            frontPage.sheet.status = PageFaultCodesFor(0).wrongForm;
            frontPage.sheet.inDoubt.clear();
            frontPage.error = EnglishText(MessageCode::PrintedForAnotherLayout, {front});
        }
    }
    bool ok = TakeSide(frontPage, 0, sheet);
    if (TwoPagesPerSheet()) {
        const QString back = TakeName();
        if (back.isEmpty()) {
            if (ok) {
                sheet.error = EnglishText(MessageCode::StackEndsWithoutBack, {front});
                sheet.sheet.status = PageFaultCodesFor(1).emptyPage;
            }
            return sheet;
        }
        journalName += u'+' + back;
        SheetFileResult backPage = read(back, 1, backId);
        // Front and back of one printed sheet carry its number: pages that lost their pairing
        // do not make a sheet.
        if ((backPage.ok() || backPage.readInDoubt()) && frontId && backId &&
            (backId->sheet != frontId->sheet || backId->layout != frontId->layout)) {
            backPage.sheet.status = PageFaultCodesFor(1).wrongForm;
            backPage.sheet.inDoubt.clear();
            backPage.error = EnglishText(MessageCode::BackOfAnotherSheet, {back, front});
        }
        // A fault of the front is the one reported.
        if (ok) TakeSide(backPage, 1, sheet);
    }
    return sheet;
}

}  // namespace varmok
