#include "gui/mark_view_window.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace varmok::gui {

MarkViewWindow::MarkViewWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(u"MarkView"_s);
    auto* scroll = new QScrollArea(this);
    picture_ = new QLabel(scroll);
    picture_->setObjectName(u"MarkViewPicture"_s);
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setWidget(picture_);
    scroll->setWidgetResizable(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    resize(760, 640);
    SetLanguage(0);
    drawLater_.setSingleShot(true);
    drawLater_.setInterval(kDrawDelayMs);
    connect(&drawLater_, &QTimer::timeout, this, [this] {
        if (isVisible() && !drawn_) Draw();
    });
}

void MarkViewWindow::SetLanguage(int language) {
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
    if (!drawn_) Draw();
}

void MarkViewWindow::Draw() {
    if (runNumber_ == 0) return;
    MarkViewStyle style;
    style.cellPixels = 10;
    image_ = RenderMarkView(layout_, front_, back_, inputs_, outlines_, style);
    picture_->setPixmap(QPixmap::fromImage(image_));
    drawn_ = true;
}

}  // namespace varmok::gui
