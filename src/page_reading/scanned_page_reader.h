#pragma once

#include "device/simulated_reader.h"
#include "forms/form_geometry.h"
#include "forms/form_identity.h"
#include "page_files/page_images.h"

#include <functional>
#include <optional>

namespace varmok {

// A reader of scanned pages: it feeds the page images of a stack folder (PNG, JPEG, TIFF and
// PDF, every page of a multi-page file in turn) in file-name order, one sheet at a time, and
// reports for each what it measured on it, with the journal and reader.conf of the simulated
// reader. A sheet is one page, or two (front, then back) while the back reading unit is on.
class ScannedPageReader : public SimulatedReader {
  public:
    // Pages are decoded only as finely as this, in pixels per mm; 0 decodes at full scale.
    static constexpr double kWorkingPixelsPerMm = 2.9;
    // Pages are measured at most this large, scaled down when they are larger (an A4 page at
    // 290 dpi): finer scans show nothing more of a mark, and sums over the whole page stay
    // within 32 bits (255 x 8.4 million).
    static constexpr std::int64_t kMeasuredPixels = 8'000'000;
    // A page with a shorter side cannot hold a readable form (an A4 page at 24 dpi).
    static constexpr int kMinPageSide = 200;

    // Without a form description, each page is read as the A4 or the Letter form, whichever
    // its shape is nearer.
    explicit ScannedPageReader(std::optional<FormGeometry> geometry = std::nullopt)
        : geometry_(std::move(geometry)) {}

    // What one page (`page` from 0 in a multi-page file) reads as, the marks in `front`;
    // `identity` gets what the form's printed code says, when it has one.
    static SheetFileResult ReadPage(const QString& path, int page,
                                    const std::optional<FormGeometry>& geometry, int side,
                                    double minPixelsPerMm = kWorkingPixelsPerMm,
                                    std::optional<FormIdentity>* identity = nullptr);
    // The same with the pages of a loader that keeps a multi-page file open.
    static SheetFileResult ReadPage(PageLoader& loader, const QString& path, int page,
                                    const std::optional<FormGeometry>& geometry, int side,
                                    double minPixelsPerMm = kWorkingPixelsPerMm,
                                    std::optional<FormIdentity>* identity = nullptr);
    // What a page, loaded or decoded, reads as: the size guards and the measuring of ReadPage.
    // `reload` gives the page again at another minimum scale (0: full) when a finer one is
    // needed; it may be empty.
    static SheetFileResult MeasureLoadedPage(LoadedPage loaded, const QString& name,
                                             const std::optional<FormGeometry>& geometry, int side,
                                             double minPixelsPerMm,
                                             const std::function<LoadedPage(double)>& reload,
                                             bool scaleFromForm = true,
                                             std::optional<FormIdentity>* identity = nullptr);
    // What a grey page image in memory (`pixelsPerMm` as scanned) reads as; `name` names it
    // in errors.
    static SheetFileResult ReadImage(const cv::Mat& grey, double pixelsPerMm,
                                     const std::optional<FormGeometry>& geometry, int side,
                                     const QString& name);

    // The layout (LayoutIdentity) the pages' printed code must name; without it, the first
    // page with a code sets it for the stack.
    void ExpectLayout(int layoutIdentity) { layout_ = layoutIdentity; }

    std::int32_t OMR_SetBackSensorUnit(std::int32_t& on) override;

  protected:
    bool ListStack(const QString& folder, QStringList& entries, QString& error) override;
    QStringList SheetNamesOf(const QString& entry) override;
    SheetFileResult TakeSheet(QString& journalName) override;

  private:
    bool TwoPagesPerSheet() const;

    std::optional<FormGeometry> geometry_;
    PageLoader loader_;
    bool backSensor_ = false;
    std::optional<int> layout_;
};

}  // namespace varmok
