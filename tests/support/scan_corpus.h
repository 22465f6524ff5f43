#pragma once

// Scanned pages made the way scanners and offices make them, with OpenCV alone: the printed
// form is only drawn by the program; every turn, bed, light, pencil shade, threshold and hole is
// put on here, so that the reader is tried on pages it did not make itself.

#include "forms/form_geometry.h"
#include "layout/form_layout.h"
#include "layout/mark_matrix.h"

#include <QString>

#include <opencv2/core.hpp>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace varmok::test {

// How one class of pages is scanned. Lengths in millimetres, angles in degrees.
struct ScanRecipe {
    double dpi = 200;
    double pencil = 1;  // share of the pencil's darkness kept (lighter pencil below 1)
    double turn = 0;    // the page turned by up to this much, either way
    double bedRight = 0, bedBottom = 0;  // bed beyond the page on its right and lower side
    double bedLeft = 0, bedTop = 0;      // and on its left and upper side, past the 2 mm usual
    int bed = 248;                       // grey of the bed (its lid) about the page
    int quarters = 0;                    // the scan turned by this many clockwise quarter turns
    double keystone = 0;                 // one corner moved by this share of the page's width
    double curl = 0;                     // the far edge lifted, bending the print by this much
    double shiftX = 0, shiftY = 0;       // the page moved on a bed its own size (cut off)
    int paper = 255;                     // grey of the paper in full light
    double lightFrom = 1, lightTo = 1;   // light across the page, top left to bottom right
    double blur = 0;                     // Gaussian sigma, pixels
    double noise = 0;                    // Gaussian sigma, grey levels
    int jpeg = 0;                        // quality; 0 saves PNG
    enum class BlackWhite { No, Otsu, Fixed160, Fixed128 } blackWhite = BlackWhite::No;
    int holes = 0;         // punched holes over the timing track
    bool penLine = false;  // a pen stroke across the timing track
    bool legible = true;   // every bubble and timing mark lies inside the image
    // Counted in the goal for legible pages; a class the reader still refuses is only reported.
    bool counted = true;
};

struct ScannedPage {
    QString path;       // the page file written
    MarkMatrix marked;  // 15 where the sheet's values put a mark, 0 elsewhere
    int lines = 0;      // timing lines of the form
    // Marks rubbed out on the page (timing line, channel): read as empty or asked about.
    std::vector<std::pair<int, int>> rubbedOut;
};

// Forms of the example exam, filled in pencil, written as scanned page files into a folder.
class ScanCorpus {
  public:
    explicit ScanCorpus(const QString& folder);
    ~ScanCorpus();
    const QString& error() const { return error_; }

    // Page `index` of a class, the same for the same recipe, seed and index.
    ScannedPage Make(const ScanRecipe& recipe, std::uint32_t seed, int index);

  private:
    QString folder_;
    QString error_;
    std::unique_ptr<FormLayout> layout_;
    std::vector<QString> values_;
    FormGeometry geometry_ = FormGeometry::A4();
};

}  // namespace varmok::test
