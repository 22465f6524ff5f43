/*
 * Shows a copy of the session's picture and forwards input to the session. Each pictureChanged
 * copies the picture again, resizes the widget and repaints. Presses, drags, releases, arrows,
 * Delete and Ctrl-wheel become session calls with widget coordinates, so nothing changes on screen
 * until the session signals.
 */
#include "sheet_view.h"

#include "layout_design/designer_session.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace varmok {

SheetView::SheetView(DesignerSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("sheetView"));
    setFocusPolicy(Qt::StrongFocus);
    // Move events then arrive only while a button is held, which mouseMoveEvent also checks.
    setMouseTracking(false);
    connect(&session_, &DesignerSession::pictureChanged, this, &SheetView::Redraw);
    Redraw();
}

void SheetView::Redraw() {
    picture_ = session_.Picture();
    // The fixed size equals the picture, so any zoom that changes the picture's size also changes
    // the widget's.
    setFixedSize(picture_.size());
    update();
}

void SheetView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

void SheetView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    setFocus();
    session_.Press(event->position().toPoint(), event->modifiers() & Qt::ShiftModifier);
}

void SheetView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) session_.DragTo(event->position().toPoint());
}

void SheetView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) session_.Release(event->position().toPoint());
}

void SheetView::keyPressEvent(QKeyEvent* event) {
    // Shift passes resize as true to Nudge. Each arrow gives a one-step delta with the vertical
    // part first; for example, Left gives (0, -1).
    const bool resize = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
        case Qt::Key_Up:
            session_.Nudge(-1, 0, resize);
            break;
        case Qt::Key_Down:
            session_.Nudge(1, 0, resize);
            break;
        case Qt::Key_Left:
            session_.Nudge(0, -1, resize);
            break;
        case Qt::Key_Right:
            session_.Nudge(0, 1, resize);
            break;
        case Qt::Key_Delete:
            session_.DeleteSelected();
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

void SheetView::wheelEvent(QWheelEvent* event) {
    // Ctrl and the wheel zoom; the wheel alone scrolls.
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QWidget::wheelEvent(event);
        return;
    }
    if (event->angleDelta().y() > 0)
        session_.ZoomIn();
    else if (event->angleDelta().y() < 0)
        session_.ZoomOut();
    // Accepted so that a Ctrl-wheel does not also travel to a parent and scroll it.
    event->accept();
}

}  // namespace varmok
