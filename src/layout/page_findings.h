#pragma once

#include "messages/message.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <array>

namespace varmok {

// What a scanned page that could not be read showed, for the question about it: the page
// scaled down, what was found on it and where the form was expected, in the picture's pixels,
// so that the operator sees why before rescanning or rejecting it.
struct PageFindings {
    using Quad = std::array<QPointF, 4>;  // corners in order round the shape

    int width = 0, height = 0;
    QByteArray grey;       // width x height grey pixels, row after row
    QList<QRectF> found;   // timing and far-side marks, the orientation mark, code cells, ink
    QList<Quad> expected;  // the form's outline and marks where the fit puts them
    Message reason;        // why the page was not read

    bool isNull() const { return width <= 0 || height <= 0; }
};

}  // namespace varmok
