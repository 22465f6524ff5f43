#pragma once

#include "device/simulated_reader.h"
#include "scan/page_measure.h"

namespace varmok {

// A reader of scanned pages: it feeds the page images of a stack folder (PNG, JPEG, TIFF and
// PDF, every page of a multi-page file in turn) in file-name order, one sheet at a time, and
// reports for each what it measured on it, with the journal and reader.conf of the simulated
// reader. A sheet is one page, or two (front, then back) while the back reading unit is on.
class ScannedPageReader : public SimulatedReader {
  public:
    // Pages are decoded only as finely as this, in pixels per mm; 0 decodes at full scale.
    static constexpr double kWorkingPixelsPerMm = 2.9;

    explicit ScannedPageReader(const PageGrid& grid) : grid_(grid) {}

    // The page reader's own measuring of one page, for `scan` and the tests.
    static SheetFileResult ReadPage(const QString& path, int page, const PageGrid& grid,
                                    int side, double minPixelsPerMm = kWorkingPixelsPerMm);

    std::int32_t OMR_SetBackSensorUnit(std::int32_t& on) override;

  protected:
    bool ListStack(const QString& folder, QStringList& names, QString& error) override;
    SheetFileResult TakeSheet(QString& journalName) override;

  private:
    bool TwoPagesPerSheet() const;

    PageGrid grid_;
    bool backSensor_ = false;
};

}  // namespace varmok
