#pragma once

#include "layout/form_layout.h"

#include <QString>

namespace varmok::test {

// Records that prove their own wholeness: a number, a filler of Turkish letters whose length
// changes from record to record (so records cross disk page boundaries at all offsets), and
// the number again after "#".
inline QString NumberedFiller(int n) {
    static const QString letters = QStringLiteral("ÇĞİÖŞÜçğıöşü");
    QString filler;
    const int length = 1 + (n * 37) % 211;
    for (int i = 0; i < length; ++i) filler += letters[(n + i) % letters.size()];
    return filler;
}

inline QString NumberedRecord(int n) {
    const QString number = QString::number(n).rightJustified(6, u'0');
    return number + NumberedFiller(n) + QStringLiteral("#") + number;
}

// The record's number when `line` is a whole numbered record, else -1.
inline int WholeRecordNumber(const QString& line) {
    bool ok = false;
    const int n = line.left(6).toInt(&ok);
    return ok && n >= 0 && line == NumberedRecord(n) ? n : -1;
}

// One field that holds the whole record.
inline FormLayout NumberedRecordLayout() {
    FormLayout layout;
    layout.fieldCount = 1;
    layout.fields[1].typeCode = QStringLiteral(" ");
    layout.fields[1].recordWidth = 6;
    return layout;
}

}  // namespace varmok::test
