#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace varmok {

// The designer's captions, by key (the name of the action or label they go on), in English or
// Turkish; `args` fill the caption's %1... An unknown key comes back as it is.
QString DesignerCaption(QStringView key, bool english, const QStringList& args = {});

// The name of the language the designer's switch turns to, in that language's own words.
QString OtherLanguageName(bool english);

}  // namespace varmok
