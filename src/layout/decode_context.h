#pragma once

#include "mark_matrix.h"

#include <QString>

namespace varmok {

// What every decoder reads besides the field itself: the marks of the side, the layout's texts
// for no mark and several marks, and the settings that change how marks are judged.
struct DecodeContext {
    const MarkMatrix& matrix;
    const QString& blankText;
    const QString& multiMarkText;
    bool reversedOrientation = false;
    bool doubleSidedSheet = false;  // "Çift Yüzlü Kağıt" is "Evet"
    bool densityCheck = false;
    int densityUpperLimit = 0;
};

}  // namespace varmok
