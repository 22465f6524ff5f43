#pragma once

#include <QImage>
#include <QWidget>

namespace varmok {

class DesignerSession;

// Shows the session's picture of the sheet and hands mouse and keys to the session.
class SheetView : public QWidget {
    Q_OBJECT
  public:
    explicit SheetView(DesignerSession& session, QWidget* parent = nullptr);
    QSize sizeHint() const override { return picture_.size(); }
    const QImage& picture() const { return picture_; }

  public slots:
    void Redraw();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    DesignerSession& session_;
    QImage picture_;
};

}  // namespace varmok
