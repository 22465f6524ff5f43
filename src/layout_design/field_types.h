#pragma once

#include "messages/message.h"

#include <QChar>
#include <QList>
#include <QString>

namespace varmok {

// What a field's type letter makes of it, in the words the designer shows.
struct FieldType {
    QChar letter;  // as written in the type code; a blank for plain marks
    MessageCode meaning = MessageCode::None;
    bool fromMarks = true;  // the value is read from bubbles

    QString Meaning(bool inEnglish) const {
        return MessageText({meaning, {}}, MessageLanguage(inEnglish));
    }
};

// Every type letter a layout knows, plain marks first.
const QList<FieldType>& FieldTypes();
// The entry of `letter` (as written); plain marks for a letter with no meaning of its own.
const FieldType& FieldTypeOf(QChar letter);

// The direction letters: "Y" one character per timing line, "D" one per channel, "K" one for
// the whole box.
QString DirectionMeaning(QChar direction, bool inEnglish);

}  // namespace varmok
