/*
 * Shows, in a tool window, the marks the reader saw on the last sheet. SetSheet stores the sheet
 * and marks it undrawn, and drawing waits for a single-shot timer or for the window to be shown.
 * Draw renders the marks with RenderMarkView, adds a strip naming each side, and Fit scales the
 * result into the label. Changing the language redraws only a picture already drawn. Esc closes
 * the window.
 */
#include "gui/mark_view_window.h"

#include "messages/message.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace varmok::gui {

namespace {

// Height of the naming strip; the side names are drawn at 22 - 8 = 14 pixels.
constexpr int kStripPixels = 22;

// The marks under a strip that names each side over its panel.
QImage WithSidesNamed(const QImage& marks, const FormLayout& layout, const SheetInputs& inputs,
                      const MarkViewStyle& style, int language) {
    // The new image is the marks plus the strip, with the marks drawn starting at y = 22.
    QImage named(marks.width(), marks.height() + kStripPixels, QImage::Format_RGB32);
    named.fill(Qt::white);
    QPainter painter(&named);
    painter.drawImage(0, kStripPixels, marks);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(kStripPixels - 8);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    auto name = [&](SheetSide side, const QString& text) {
        // The panel's first and last channel of its first line, wherever orientation puts them.
        const QPoint a = MarkViewCentre(layout, inputs, side, 1, 1, style);
        const QPoint b = MarkViewCentre(layout, inputs, side, 1, MarkMatrix::kChannels, style);
        // Example: centres at x = 30 and x = 200 with 10-pixel cells give left = 25 and width 180,
        // half a cell beyond each end.
        const int left = std::min(a.x(), b.x()) - style.cellPixels / 2;
        painter.drawText(QRect(left, 0, std::abs(a.x() - b.x()) + style.cellPixels, kStripPixels),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    name(SheetSide::Front, MessageText({MessageCode::FrontSide, {}}, language));
    // The back side is named only when the layout and inputs read it.
    if (ReadsBackSide(layout, inputs))
        name(SheetSide::Back, MessageText({MessageCode::BackSide, {}}, language));
    return named;
}

}  // namespace

MarkViewWindow::MarkViewWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(u"MarkView"_s);
    picture_ = new QLabel(this);
    picture_->setObjectName(u"MarkViewPicture"_s);
    picture_->setAlignment(Qt::AlignCenter);
    // The picture follows the window's size, not the other way round.
    picture_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    picture_->setMinimumSize(120, 120);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_);
    resize(760, 640);
    // Language 0 gives the Turkish title.
    SetLanguage(0);
    drawLater_.setSingleShot(true);
    drawLater_.setInterval(kDrawDelayMs);
    // The timer draws only for a visible window with an undrawn sheet; a hidden window waits for
    // showEvent instead.
    connect(&drawLater_, &QTimer::timeout, this, [this] {
        if (isVisible() && !drawn_) Draw();
    });
}

void MarkViewWindow::SetLanguage(int language) {
    // A change redraws only a picture already shown; an undrawn sheet will use the new language
    // when it is drawn.
    const bool changed = language != language_;
    language_ = language;
    if (changed && drawn_) Draw();
    setWindowTitle(language == 1 ? u"Marks read on the last sheet"_s
                                 : u"Son kağıtta okunan işaretler"_s);
}

void MarkViewWindow::SetSheet(int runNumber, const FormLayout& layout, const MarkMatrix& front,
                              const MarkMatrix& back, const SheetInputs& inputs,
                              const QList<FieldOutline>& outlines) {
    // One layout a run: copy it once.
    if (runNumber != runNumber_) {
        layout_ = layout;
        runNumber_ = runNumber;
    }
    front_ = front;
    back_ = back;
    inputs_ = inputs;
    outlines_ = outlines;
    drawn_ = false;
    // Sheets go through faster than anyone can look: draw once they pause or a moment passed.
    if (isVisible() && !drawLater_.isActive()) drawLater_.start();
}

void MarkViewWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A sheet that arrived while the window was hidden is drawn as soon as it shows.
    if (!drawn_) Draw();
}

void MarkViewWindow::Draw() {
    // Nothing is drawn before a sheet comes; the main window numbers its runs from one.
    if (runNumber_ == 0) return;
    MarkViewStyle style;
    // Draw passes this same style to WithSidesNamed, so the side names line up over the panels.
    style.cellPixels = 10;
    image_ = RenderMarkView(layout_, front_, back_, inputs_, outlines_, style);
    labelled_ = WithSidesNamed(image_, layout_, inputs_, style, language_);
    drawn_ = true;
    Fit();
}

void MarkViewWindow::Fit() {
    if (labelled_.isNull()) return;
    picture_->setPixmap(shownPicture());
}

QPixmap MarkViewWindow::shownPicture() const {
    if (labelled_.isNull()) return {};
    return QPixmap::fromImage(
        labelled_.scaled(picture_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void MarkViewWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize only rescales the image already rendered; it renders nothing again.
    Fit();
}

void MarkViewWindow::keyPressEvent(QKeyEvent* event) {
    // Only Esc without modifiers closes the window; every other key goes on to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace varmok::gui
