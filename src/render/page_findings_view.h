#pragma once

#include "layout/page_findings.h"
#include "layout/rgb.h"

#include <QImage>
#include <QString>

namespace varmok {

namespace colours {
inline constexpr Rgb kFoundOnPage{0, 100, 230};
inline constexpr Rgb kExpectedOnPage{245, 120, 0};
}  // namespace colours

// A refused page as the question shows it: the page, what was found on it filled in one colour,
// where the form was expected outlined in another, and under it a legend naming both, when
// `found` and `expected` are given (drawing text needs a GUI application). Null for null
// findings.
QImage RenderPageFindings(const PageFindings& findings, const QString& found = {},
                          const QString& expected = {});

}  // namespace varmok
