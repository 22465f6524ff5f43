#pragma once

#include "layout/form_layout.h"
#include "layout/mark_matrix.h"
#include "layout/side_decoder.h"
#include "render/mark_view.h"

#include <QTimer>
#include <QWidget>

class QLabel;

namespace varmok::gui {

// A window beside the main window that shows what the reader saw on the last sheet: every
// bubble by its density, the marks ringed, the faulty fields outlined. It draws only while it
// is shown, and during a run at most a few times a second: the last sheet is always drawn.
class MarkViewWindow : public QWidget {
    Q_OBJECT

  public:
    explicit MarkViewWindow(QWidget* parent = nullptr);

    // Keeps the sheet; draws it now when the window is shown. `runNumber` tells whether the
    // layout is the one kept already.
    void SetSheet(int runNumber, const FormLayout& layout, const MarkMatrix& front,
                  const MarkMatrix& back, const SheetInputs& inputs,
                  const QList<FieldOutline>& outlines);
    void SetLanguage(int language);
    bool hasSheet() const { return runNumber_ != 0; }
    // The marks as drawn, and as shown: with the sides named, fitted to the window.
    const QImage& image() const { return image_; }
    QPixmap shownPicture() const;

    // How long a new sheet may wait before it is drawn.
    static constexpr int kDrawDelayMs = 150;

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void Draw();
    void Fit();

    QLabel* picture_;
    int runNumber_ = 0;
    FormLayout layout_;
    MarkMatrix front_;
    MarkMatrix back_;
    SheetInputs inputs_;
    QList<FieldOutline> outlines_;
    QImage image_;
    QImage labelled_;  // image_ under a strip that names the sides
    int language_ = 0;
    bool drawn_ = false;
    QTimer drawLater_;
};

}  // namespace varmok::gui
