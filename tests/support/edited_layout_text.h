#pragma once

#include "layout_design/edited_layout.h"

#include <QString>
#include <QStringList>

namespace varmok::test {

// A layout written out in a line: "Soru 1-10:2-11:1-5;Ad:1-1:10-20:b" gives each field's
// title, lines and channels, and "b" puts it on the back; fields in record order, back fields
// last.
inline EditedLayout LayoutOf(const QString& fields) {
    EditedLayout edited;
    for (const QString& item : fields.split(u';', Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(u':');
        const QStringList lines = parts[1].split(u'-');
        const QStringList channels = parts[2].split(u'-');
        EditedField f;
        f.x1 = lines[0].toInt();
        f.x2 = lines[1].toInt();
        f.y1 = channels[0].toInt();
        f.y2 = channels[1].toInt();
        f.SetTitle(parts[0]);
        edited.fields << f;
        if (parts.size() > 3 && edited.firstBackField == 0)
            edited.firstBackField = static_cast<int>(edited.fields.size());
    }
    return edited;
}

// The fields of a layout as LayoutOf takes them.
inline QString TextOf(const EditedLayout& edited) {
    QStringList items;
    for (int i = 1; i <= edited.fields.size(); ++i) {
        const EditedField& f = edited.field(i);
        items << QStringLiteral("%1:%2-%3:%4-%5%6")
                     .arg(f.title())
                     .arg(f.x1)
                     .arg(f.x2)
                     .arg(f.y1)
                     .arg(f.y2)
                     .arg(edited.IsBack(i) ? QStringLiteral(":b") : QString());
    }
    return items.join(u';');
}

}  // namespace varmok::test
