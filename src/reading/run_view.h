#pragma once

#include "layout/rgb.h"

#include <QString>

namespace varmok {

struct FieldDef;

namespace colours {
inline constexpr Rgb kPromptedField{16, 4, 230};
inline constexpr Rgb kFaultyField{0, 128, 64};
inline constexpr Rgb kCorrectedField{128, 0, 128};
}  // namespace colours

// What a run shows. The windowed front end maps these onto its widgets, the command line
// prints progress, tests record.
class RunView {
  public:
    virtual ~RunView() = default;
    virtual void SetRunning(bool running) = 0;
    virtual void ShowDataFilePath(const QString& shownPath) = 0;  // Label13
    virtual void ShowEarlierRecords(int count,
                                    const QString& lastRecordLines) = 0;  // Label14, Label8
    virtual void ShowSheetCount(int count) = 0;                           // Label2(0)
    virtual void ShowRejectCount(int count) = 0;                          // Label2(3)
    virtual void SetRejectCountVisible(bool visible) = 0;                 // Label2(2), Label2(3)
    virtual void ShowResults(const QString& resultsBox) = 0;              // the results box
    virtual void ShowLastSaved(const QString& view, const QString& underscored) = 0;
    // Dots on the layout preview over field `index` (its rectangle), in `colour`.
    virtual void MarkField(int index, const FieldDef& field, Rgb colour) = 0;
};

}  // namespace varmok
