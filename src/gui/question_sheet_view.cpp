/*
 * Lays out a QuestionSheet in one column. The text lines come first, bold and selectable, then any
 * wrapped reason, then any refused page scaled down to fit. Last come the marks in a scroll area.
 * When there are no marks, a stretch takes up the rest of the column instead. Scrolling to the
 * field in question waits for a zero-delay timer.
 */
#include "gui/question_sheet_view.h"

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace varmok::gui {

namespace {

// The picture's window beside a question; a larger sheet scrolls.
constexpr QSize kMostShown{440, 420};
// A refused page's picture, scaled to fit; smaller on a small screen.
constexpr QSize kMostPage{480, 620};

}  // namespace

QuestionSheetView::QuestionSheetView(const QuestionSheet& sheet, QWidget* parent)
    : QWidget(parent) {
    setObjectName(u"QuestionSheet"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 0, 0, 0);
    auto* lines = new QLabel(sheet.lines.join(u'\n'), this);
    lines->setObjectName(u"QuestionSheetLines"_s);
    lines->setTextFormat(Qt::PlainText);
    lines->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = lines->font();
    bold.setBold(true);
    lines->setFont(bold);
    column->addWidget(lines);
    if (!sheet.reason.isEmpty()) {
        auto* reason = new QLabel(sheet.reason, this);
        reason->setObjectName(u"QuestionSheetReason"_s);
        reason->setTextFormat(Qt::PlainText);
        reason->setWordWrap(true);
        reason->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(reason);
    }
    if (!sheet.page.isNull()) {
        // The whole page in view, as large as the screen comfortably holds beside the question.
        QSize most = kMostPage;
        if (const QScreen* screen = this->screen())
            most = most.boundedTo(QSize(screen->availableGeometry().width() * 2 / 5,
                                        screen->availableGeometry().height() * 3 / 5));
        auto* page = new QLabel(this);
        page->setObjectName(u"QuestionSheetPage"_s);
        page->setPixmap(QPixmap::fromImage(sheet.page.scaled(
            sheet.page.size().boundedTo(most), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        page->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        column->addWidget(page, 1);
    }
    if (sheet.marks.isNull()) {
        column->addStretch();
        return;
    }
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"QuestionSheetMarks"_s);
    auto* picture = new QLabel(scroll);
    picture->setPixmap(QPixmap::fromImage(sheet.marks));
    picture->resize(sheet.marks.size());
    scroll->setWidget(picture);
    // The minimum includes the frame on both sides and room for both scroll bars. A picture within
    // kMostShown therefore shows whole without scrolling.
    const QSize frame(
        2 * scroll->frameWidth() + scroll->verticalScrollBar()->sizeHint().width(),
        2 * scroll->frameWidth() + scroll->horizontalScrollBar()->sizeHint().height());
    // Marks of 300×500 ask for 300×420 plus the frame, and the rest scrolls.
    scroll->setMinimumSize(sheet.marks.size().boundedTo(kMostShown) + frame);
    column->addWidget(scroll, 1);
    if (!sheet.fieldCentre.isNull()) {
        // Once the box has its size.
        const QPoint centre = sheet.fieldCentre;
        // With scroll as the context object, the call is dropped if the scroll area is destroyed
        // before the timer fires. The margins of a third of kMostShown, about 146 by 140 pixels,
        // keep the field away from the edge.
        QTimer::singleShot(0, scroll, [scroll, centre] {
            scroll->ensureVisible(centre.x(), centre.y(), kMostShown.width() / 3,
                                  kMostShown.height() / 3);
        });
    }
}

}  // namespace varmok::gui
