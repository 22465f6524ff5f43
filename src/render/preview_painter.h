#pragma once

#include "layout/rgb.h"
#include "layout_preview.h"
#include "preview_geometry.h"

#include <QImage>
#include <QString>

namespace varmok {

struct FieldDef;

// The picture of the layout preview: the empty picture, one dot per bubble position of the
// layout, and the field highlights a run adds in colours of its own. The window only shows
// Image(); the command line saves it.
class PreviewPainter {
  public:
    explicit PreviewPainter(PreviewGeometry geometry = {});

    const PreviewGeometry& geometry() const { return geometry_; }
    const QImage& Image() const { return image_; }

    // Back to the empty picture (white).
    void Clear();
    // Clear, load `fmtPath` into `preview` and, when the file exists, dot every position of
    // every stored entry in the preview colour. Returns what Load returned.
    bool ShowLayout(LayoutPreview& preview, const QString& fmtPath);
    // Dot the entries 1..FilledCount() of `preview` in the preview colour.
    void DrawLayout(const LayoutPreview& preview);
    // Dot every position of a rectangle; positions outside the picture are left out.
    void DrawRect(const PreviewRect& rect, bool reversed, Rgb colour);
    // A run's highlight of field `index`: entry `index` of the table when the last preview
    // read it from that field; otherwise (a back-side field, a shorter or different layout in
    // the table) the field's own rectangle, so a highlight never lands on another field.
    void MarkField(const LayoutPreview& preview, int index, const FieldDef& field, Rgb colour);

  private:
    PreviewGeometry geometry_;
    QImage image_;
};

}  // namespace varmok
