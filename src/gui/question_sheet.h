#pragma once

#include "reading/sheet_in_question.h"

#include <QImage>
#include <QPoint>
#include <QStringList>

namespace varmok::gui {

// What a question's box shows of the sheet it is about: its place in the run, its number and
// name as read, and its marks with the field in question outlined; or, for a scanned page that
// could not be read, the page with what was found on it.
struct QuestionSheet {
    QStringList lines;   // "Kağıt 5", then "Öğrenci No: 0123456789", "Ad Soyad: ..." as read
    QImage marks;        // null before the marks are read
    QPoint fieldCentre;  // where the field in question lies on the picture; null: none
    // A scanned page that could not be read: why, and the page with what was found on it.
    QString reason;
    QImage page;
};

// Built when a question comes; `language` 1 is English.
QuestionSheet DescribeSheet(const SheetInQuestion& sheet, int language);

}  // namespace varmok::gui
