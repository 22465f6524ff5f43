/*
 * Maps type letters and direction letters to the message texts the designer shows. FieldTypes is
 * the one table that FieldTypeOf searches.
 */
#include "field_types.h"

namespace varmok {

const QList<FieldType>& FieldTypes() {
    using enum MessageCode;
    // The table is built once on first call. Entries marked false take their value from something
    // other than bubbles, and the blank letter comes first because FieldTypeOf falls back to it.
    static const QList<FieldType> types{
        {u' ', TypeMarks},
        {u'Y', TypeAnswers},
        {u'W', TypeRequired},
        {u'G', TypeUnique},
        {u'K', TypeGroupKey},
        {u'V', TypeGroupBlankOrDouble},
        {u'S', TypeGroupDouble},
        {u'Z', TypeDoubleFaulty},
        {u'U', TypeBlankOrDoubleFaulty},
        {u'Q', TypeHidden},
        {u'B', TypeRange},
        {u'P', TypeAllOrNothing},
        {u'T', TypeRunningWhenBlank},
        {u'Ş', TypeStopValue},
        {u'Ç', TypeShown},
        {u'E', TypeSeparated},
        {u'N', TypeBinary},
        {QChar(0x130), TypeGroupsOfFour},
        {u'I', TypeBitRows},
        {u'F', TypeBox},
        {u'J', TypeQuotedList},
        {u'C', TypeByLine},
        {u'M', TypeByChannel},
        {u'D', TypeFixedText, false},
        {u'H', TypeConstant, false},
        {u'R', TypeRunningNumber, false},
        {u'A', TypeBarcode, false},
    };
    return types;
}

const FieldType& FieldTypeOf(QChar letter) {
    // The search is linear; an unknown letter gets the plain marks entry rather than an error.
    for (const FieldType& t : FieldTypes())
        if (t.letter == letter) return t;
    return FieldTypes().front();
}

QString DirectionMeaning(QChar direction, bool inEnglish) {
    MessageCode code = MessageCode::DirectionNone;
    switch (direction.unicode()) {
        case u'Y':
            code = MessageCode::DirectionAcross;
            break;
        case u'D':
            code = MessageCode::DirectionDown;
            break;
        case u'K':
            code = MessageCode::DirectionBox;
            break;
        // Any other letter shows the no-direction text.
        default:
            break;
    }
    return MessageText({code, {}}, MessageLanguage(inEnglish));
}

}  // namespace varmok
