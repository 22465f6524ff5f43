#include "scanned_page_reader.h"

#include "device/capability_word.h"
#include "scan/page_images.h"
#include "scan/page_measure.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

namespace {

// Puts one side's measure into the sheet; false with the error when the page cannot be read.
bool TakeSide(const SheetFileResult& page, int side, SheetFileResult& sheet) {
    if (!page.ok()) {
        sheet.error = page.error;
        sheet.sheet.status = page.sheet.status;
        return false;
    }
    if (side == 0) {
        sheet.sheet.front = page.sheet.front;
        sheet.sheet.lines = page.sheet.lines;
        sheet.sheet.barcode = page.sheet.barcode;
    } else {
        sheet.sheet.back = page.sheet.front;
    }
    return true;
}

// Timing marks this close together, in pixels, are read at the full scale.
constexpr double kMinPitchPixels = 9;

FormGeometry FormOfPage(int width, int height) {
    const double ratio = double(std::max(width, height)) / std::max(1, std::min(width, height));
    const FormGeometry a4 = FormGeometry::A4(), letter = FormGeometry::Letter();
    return std::abs(ratio - a4.pageHeight / a4.pageWidth) <=
                   std::abs(ratio - letter.pageHeight / letter.pageWidth)
               ? a4
               : letter;
}

}  // namespace

SheetFileResult ScannedPageReader::ReadPage(const QString& path, int page,
                                            const std::optional<FormGeometry>& geometry, int side,
                                            double minPixelsPerMm,
                                            std::optional<FormIdentity>* identity) {
    SheetFileResult result;
    std::optional<FormGeometry> form = geometry;
    auto load = [&](double scale) {
        LoadedPage loaded = LoadPage(path, page, scale);
        if (!loaded.ok()) return loaded;
        if (!form) form = FormOfPage(loaded.grey.cols, loaded.grey.rows);
        // A scan's resolution follows from the size of the page the form describes; a PDF
        // page was rendered at a known one.
        if (geometry && !path.endsWith(u".pdf"_s, Qt::CaseInsensitive) && form->pageHeight > 0)
            loaded.pixelsPerMm = std::max(loaded.grey.cols, loaded.grey.rows) / form->pageHeight;
        return loaded;
    };
    LoadedPage loaded = load(minPixelsPerMm);
    if (!loaded.ok()) {
        // The extract error: the reader could not take the sheet in.
        result.error = loaded.error;
        return result;
    }
    PageMeasure measure = MeasurePage(loaded.grey, loaded.pixelsPerMm, *form, side, true);
    // Closely set lines need the finer scale the reduced one gave away.
    if (measure.ok() && measure.linePitchPixels < kMinPitchPixels && minPixelsPerMm > 0) {
        LoadedPage full = load(0);
        if (full.ok() && full.pixelsPerMm > loaded.pixelsPerMm * 1.2) {
            loaded = std::move(full);
            measure = MeasurePage(loaded.grey, loaded.pixelsPerMm, *form, side, true);
        }
    }
    const QString name = page > 0 ? u"page %1 of %2"_s.arg(page + 1).arg(path) : path;
    if (!measure.ok()) {
        result.error = name + u": "_s + measure.error;
        result.sheet.status = measure.status;
        return result;
    }
    if (identity) *identity = measure.identity;
    result.sheet.front = measure.marks;
    result.sheet.lines = measure.lines;
    result.sheet.barcode = measure.barcode;
    // A barcode too fine for the reduced scale is read again from the full one.
    if (measure.barcode.isEmpty() && !measure.barcodeArea.empty() && minPixelsPerMm > 0) {
        const LoadedPage full = load(0);
        if (full.ok() && full.pixelsPerMm > loaded.pixelsPerMm * 1.2)
            result.sheet.barcode =
                ReadPageBarcode(full.grey, measure.barcodeArea, measure.upsideDown);
    }
    return result;
}

std::int32_t ScannedPageReader::OMR_SetBackSensorUnit(std::int32_t& on) {
    backSensor_ = on != 0;
    return 0;
}

bool ScannedPageReader::TwoPagesPerSheet() const {
    return backSensor_ && CapabilityWord(conf().capabilities).hasBackUnit();
}

bool ScannedPageReader::ListStack(const QString& folder, QStringList& names, QString& error) {
    return ListPageImages(folder, names, error);
}

SheetFileResult ScannedPageReader::TakeSheet(QString& journalName) {
    const QDir dir(folder());
    auto read = [&](const QString& name, int side, std::optional<FormIdentity>& identity) {
        const PageName page = SplitPageName(name);
        return ReadPage(dir.filePath(page.file), page.page, geometry_, side, kWorkingPixelsPerMm,
                        &identity);
    };
    SheetFileResult sheet;
    const QString front = TakeName();
    journalName = front;
    std::optional<FormIdentity> frontId, backId;
    SheetFileResult frontPage = read(front, 0, frontId);
    // A page printed for another layout is not read as this one.
    if (frontPage.ok() && frontId) {
        if (!layout_) layout_ = frontId->layout;
        if (*layout_ != frontId->layout) {
            frontPage.sheet.status = PageFaultCodesFor(0).wrongForm;
            frontPage.error = u"%1: the page was printed for another layout"_s.arg(front);
        }
    }
    bool ok = TakeSide(frontPage, 0, sheet);
    if (TwoPagesPerSheet()) {
        const QString back = TakeName();
        if (back.isEmpty()) {
            if (ok) {
                sheet.error = u"%1: the stack ends without the back page"_s.arg(front);
                sheet.sheet.status = PageFaultCodesFor(1).emptyPage;
            }
            return sheet;
        }
        journalName += u'+' + back;
        SheetFileResult backPage = read(back, 1, backId);
        // Front and back of one printed sheet carry its number: pages that lost their pairing
        // do not make a sheet.
        if (backPage.ok() && frontId && backId &&
            (backId->sheet != frontId->sheet || backId->layout != frontId->layout)) {
            backPage.sheet.status = PageFaultCodesFor(1).wrongForm;
            backPage.error =
                u"%1: the back page is not of the same printed sheet as %2"_s.arg(back, front);
        }
        // A fault of the front is the one reported.
        if (ok) TakeSide(backPage, 1, sheet);
    }
    return sheet;
}

}  // namespace varmok
