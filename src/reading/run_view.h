#pragma once

#include "layout/mark_matrix.h"
#include "layout/rgb.h"
#include "layout/side_decoder.h"
#include "reading/sheet_in_question.h"

#include <QString>

namespace varmok {

struct FieldDef;
struct FormLayout;

// What the reader saw on one sheet, once it has been decoded and checked. The matrices live
// only for the call.
struct SheetMarks {
    const FormLayout& layout;
    const MarkMatrix& front;
    const MarkMatrix& back;  // read only when the inputs say the back side is read
    const SheetInputs& inputs;
    QString faultyWindows;  // field numbers of failed silent checks, each after a blank
};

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
    // The marks of a sheet that was read and decoded, after its checks; a view that draws them
    // takes what it needs.
    virtual void ShowSheetMarks(const SheetMarks& marks) { (void)marks; }
    // The sheet the questions from now on are about, with the field in question; a null
    // sheet: the questions that follow are about no sheet. Called often, so a view only keeps
    // it and looks at it when a question comes.
    virtual void SetSheetInQuestion(const SheetInQuestion* sheet) { (void)sheet; }
};

}  // namespace varmok
