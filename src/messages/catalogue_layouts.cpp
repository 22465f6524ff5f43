/*
 * Holds the source texts about layouts, each paired with its MessageCode in one constexpr array
 * that LayoutMessages returns as a span. They cover the checker's findings, why a layout cannot be
 * written, what saving changes in a file, the designer's field list and try-out, the type and
 * direction descriptions, the wizard's refusals and titles, and the loader's notes. Findings carry
 * their "error:" or "warning:" prefix inside the text, so the prefix is translated along with the
 * rest. Several texts state the limits as plain numbers (155 lines, 48 channels, 500 fields),
 * while others, such as WizardTimingLines, take them as %1. A changed limit needs both kinds
 * looked at.
 */
#include "messages/catalogue.h"

namespace varmok {

// What is found wrong in a layout, and layouts loaded, saved and made.
// A plain array: deducing std::array's size from a few hundred entries is beyond clang's limits.
constexpr MessageEntry kLayoutMessages[]{
    // A layout's findings, whole lines: the field (%1 its number, %2 its title) and what is wrong.
    MessageEntry{MessageCode::FindingNoFields,
                 QT_TRANSLATE_NOOP("Message", "error: The file defines no field.")},
    MessageEntry{
        MessageCode::FindingNoLineCount,
        QT_TRANSLATE_NOOP(
            "Message",
            "error: header: The header's timing-line count (%1) is not between 1 and 155.")},
    MessageEntry{
        MessageCode::FindingOutsideGrid,
        QT_TRANSLATE_NOOP("Message",
                          "error: field %1 (%2): Its rectangle reaches outside the grid of 155 "
                          "lines × 48 channels.")},
    MessageEntry{MessageCode::FindingLastLineBeforeFirst,
                 QT_TRANSLATE_NOOP("Message",
                                   "error: field %1 (%2): Its last line comes before its first.")},
    MessageEntry{MessageCode::FindingLastChannelBeforeFirst,
                 QT_TRANSLATE_NOOP(
                     "Message", "error: field %1 (%2): Its last channel comes before its first.")},
    MessageEntry{
        MessageCode::FindingBeyondTimingLines,
        QT_TRANSLATE_NOOP(
            "Message",
            "error: field %1 (%2): It reaches line %3, beyond the header's %4 timing lines.")},
    MessageEntry{
        MessageCode::FindingNoDirection,
        QT_TRANSLATE_NOOP("Message",
                          "error: field %1 (%2): Its direction is none of D, Y and K, so nothing "
                          "is read into it.")},
    MessageEntry{
        MessageCode::FindingOverlap,
        QT_TRANSLATE_NOOP("Message",
                          "warning: field %1 (%2): It reads bubbles that field %3 reads too.")},
    MessageEntry{
        MessageCode::FindingTooFewLetters,
        QT_TRANSLATE_NOOP("Message",
                          "warning: field %1 (%2): It has %3 letters (or options) for %4 bubble "
                          "positions; the bubbles beyond them give no letter.")},
    MessageEntry{
        MessageCode::FindingTooManyLetters,
        QT_TRANSLATE_NOOP("Message",
                          "warning: field %1 (%2): It has %3 letters (or options) for only %4 "
                          "bubble positions; the rest can never be chosen.")},
    MessageEntry{MessageCode::FindingDuplicateTitle,
                 QT_TRANSLATE_NOOP("Message",
                                   "warning: field %1 (%2): Its title is the same as field %3's.")},
    MessageEntry{
        MessageCode::FindingBackFieldOutOfOrder,
        QT_TRANSLATE_NOOP(
            "Message",
            "warning: field %1 (%2): It has no \"/\" while the back fields around it have one; "
            "it is still read from the back side (which starts at field %3).")},
    MessageEntry{
        MessageCode::FindingTooManyFields,
        QT_TRANSLATE_NOOP(
            "Message",
            "warning: The file holds more than 500 fields; the last %1 field lines are not read.")},
    MessageEntry{
        MessageCode::FindingLinesAfterEmptyLine,
        QT_TRANSLATE_NOOP("Message", "warning: %1 lines after an empty line are not read.")},
    MessageEntry{
        MessageCode::FindingBoundNotNumber,
        QT_TRANSLATE_NOOP("Message",
                          "warning: field %1 (%2): Its range bound (value %3, \"%4\") is not a "
                          "number and counts as 0.")},
    MessageEntry{MessageCode::LayoutCheckCounts,
                 QT_TRANSLATE_NOOP("Message", "%1 errors, %2 warnings")},
    // Why a layout cannot be written.
    MessageEntry{MessageCode::LayoutHeaderUnwritable,
                 QT_TRANSLATE_NOOP(
                     "Message",
                     "The header holds a \"=\" or a line break, which a layout file cannot hold.")},
    MessageEntry{
        MessageCode::LayoutFieldUnwritable,
        QT_TRANSLATE_NOOP(
            "Message", "Field %1 holds a \"=\" or a line break, which a layout file cannot hold.")},
    MessageEntry{MessageCode::LayoutEmptyMarkTexts,
                 QT_TRANSLATE_NOOP("Message", "The multi-mark and blank texts cannot be empty.")},
    MessageEntry{MessageCode::LayoutNotInCodePage,
                 QT_TRANSLATE_NOOP(
                     "Message",
                     "The layout holds characters the Turkish code page lacks; save it as UTF-8.")},
    MessageEntry{
        MessageCode::LayoutNotWrittenAsIs,
        QT_TRANSLATE_NOOP("Message", "The layout cannot be written to a file as it stands.")},
    MessageEntry{
        MessageCode::LayoutFileTooLarge,
        QT_TRANSLATE_NOOP("Message",
                          "The layout would take %1 bytes; a layout file may hold at most %2, "
                          "so nothing could load it. Shorten its texts.")},
    // What saving a layout file changes in it.
    MessageEntry{MessageCode::ChangeLineEnds,
                 QT_TRANSLATE_NOOP("Message", "Lines ended by LF alone will end in CR LF.")},
    MessageEntry{MessageCode::ChangeFinalLineEnd,
                 QT_TRANSLATE_NOOP("Message", "The last line gets its CR LF.")},
    MessageEntry{
        MessageCode::ChangeInvalidBytes,
        QT_TRANSLATE_NOOP("Message",
                          "Bytes that are not valid in the file's encoding will be written as "
                          "the replacement character.")},
    MessageEntry{MessageCode::ChangeEncoding,
                 QT_TRANSLATE_NOOP("Message", "The file will be written in %2 instead of %1.")},
    MessageEntry{
        MessageCode::ChangeHeaderValue,
        QT_TRANSLATE_NOOP("Message", "Header value %1: \"%2\" will be written as \"%3\".")},
    MessageEntry{
        MessageCode::ChangeHeaderRest,
        QT_TRANSLATE_NOOP("Message",
                          "The header's text after the sixth \"=\" (\"%1\") is never read and "
                          "will not be written.")},
    MessageEntry{MessageCode::ChangeFieldValue,
                 QT_TRANSLATE_NOOP(
                     "Message", "Line %1 (field %2), value %3: \"%4\" will be written as \"%5\".")},
    MessageEntry{MessageCode::ChangeFieldValue5,
                 QT_TRANSLATE_NOOP(
                     "Message",
                     "Line %1 (field %2): value 5 (\"%3\") is never read; \"0\" will be written.")},
    MessageEntry{
        MessageCode::ChangeExtraValues,
        QT_TRANSLATE_NOOP("Message",
                          "Line %1 (field %2): \"%3\" after the tenth \"=\" is never read and "
                          "will not be written.")},
    MessageEntry{
        MessageCode::ChangeLinesAfterEmptyLine,
        QT_TRANSLATE_NOOP(
            "Message",
            "The empty line %1 and the %2 lines after it are never read and will not be written.")},
    MessageEntry{
        MessageCode::ChangeLinesBeyondLimit,
        QT_TRANSLATE_NOOP("Message",
                          "The %2 field lines from line %1 on lie beyond 500 fields; they are "
                          "never read and will not be written.")},
    MessageEntry{MessageCode::ChangeOtherLine,
                 QT_TRANSLATE_NOOP("Message", "Line %1 will be written as \"%2\".")},
    // The designer's field list, record columns and try-out.
    MessageEntry{MessageCode::DesignerNewFieldTitle, QT_TRANSLATE_NOOP("Message", "Field %1")},
    MessageEntry{MessageCode::DesignerFrontFieldItem,
                 QT_TRANSLATE_NOOP("Message", "%1. %2 — %3, front, columns %4")},
    MessageEntry{MessageCode::DesignerBackFieldItem,
                 QT_TRANSLATE_NOOP("Message", "%1. %2 — %3, back, columns %4")},
    MessageEntry{MessageCode::DesignerRecordWidth,
                 QT_TRANSLATE_NOOP("Message", "Record: %1 characters")},
    MessageEntry{MessageCode::DesignerFieldNotInRecord,
                 QT_TRANSLATE_NOOP("Message", "Field %1 takes no place in the record.")},
    MessageEntry{MessageCode::DesignerFieldColumns,
                 QT_TRANSLATE_NOOP("Message", "Field %1 fills columns %2 to %3.")},
    MessageEntry{MessageCode::TryRecord, QT_TRANSLATE_NOOP("Message", "Record:")},
    MessageEntry{MessageCode::TryQuestions, QT_TRANSLATE_NOOP("Message", "Questions:")},
    MessageEntry{MessageCode::TryNoQuestions, QT_TRANSLATE_NOOP("Message", "none")},
    MessageEntry{MessageCode::TryValues, QT_TRANSLATE_NOOP("Message", "Values:")},
    MessageEntry{
        MessageCode::TryBarcodeZeros,
        QT_TRANSLATE_NOOP("Message", "The barcode holds only zeros: the sheet is rejected.")},
    MessageEntry{MessageCode::TryOutOfRange,
                 QT_TRANSLATE_NOOP("Message", "The value is out of range: the sheet is dropped.")},
    MessageEntry{MessageCode::TryRejected, QT_TRANSLATE_NOOP("Message", "The sheet is rejected.")},
    MessageEntry{
        MessageCode::TryFaultyFields,
        QT_TRANSLATE_NOOP("Message", "Faulty fields%1: the sheet goes to the reject tray.")},
    MessageEntry{MessageCode::TryStops,
                 QT_TRANSLATE_NOOP("Message", "Reading stops after this sheet.")},
    // What a field's type letter and direction make of it.
    MessageEntry{MessageCode::TypeMarks, QT_TRANSLATE_NOOP("Message", "Marks, no checks")},
    MessageEntry{MessageCode::TypeAnswers,
                 QT_TRANSLATE_NOOP("Message", "Answers: a double mark is asked about")},
    MessageEntry{
        MessageCode::TypeRequired,
        QT_TRANSLATE_NOOP("Message",
                          "Required field (name, number): a blank or double mark is asked about")},
    MessageEntry{
        MessageCode::TypeUnique,
        QT_TRANSLATE_NOOP(
            "Message",
            "Unique value (student number): a blank, double mark or repeat is asked about")},
    MessageEntry{MessageCode::TypeGroupKey,
                 QT_TRANSLATE_NOOP(
                     "Message", "Group key (booklet type): arms the V and S fields of its group")},
    MessageEntry{
        MessageCode::TypeGroupBlankOrDouble,
        QT_TRANSLATE_NOOP("Message",
                          "Depends on its group: a blank or double mark makes the sheet faulty")},
    MessageEntry{
        MessageCode::TypeGroupDouble,
        QT_TRANSLATE_NOOP("Message", "Depends on its group: a double mark makes the sheet faulty")},
    MessageEntry{
        MessageCode::TypeDoubleFaulty,
        QT_TRANSLATE_NOOP("Message", "A double mark makes the sheet faulty without asking")},
    MessageEntry{MessageCode::TypeBlankOrDoubleFaulty,
                 QT_TRANSLATE_NOOP("Message",
                                   "A blank or double mark makes the sheet faulty without asking")},
    MessageEntry{
        MessageCode::TypeHidden,
        QT_TRANSLATE_NOOP("Message", "Not shown in the results, not written to the record")},
    MessageEntry{MessageCode::TypeRange,
                 QT_TRANSLATE_NOOP("Message",
                                   "Range: the value must lie between the lowest and the highest")},
    MessageEntry{
        MessageCode::TypeAllOrNothing,
        QT_TRANSLATE_NOOP("Message",
                          "All or nothing: a partly filled value is confirmed with the operator")},
    MessageEntry{MessageCode::TypeRunningWhenBlank,
                 QT_TRANSLATE_NOOP("Message", "A running number when left blank")},
    MessageEntry{MessageCode::TypeStopValue,
                 QT_TRANSLATE_NOOP("Message", "Stop value: reading stops at this value")},
    MessageEntry{MessageCode::TypeShown,
                 QT_TRANSLATE_NOOP("Message", "Shown to the operator on every sheet")},
    MessageEntry{
        MessageCode::TypeSeparated,
        QT_TRANSLATE_NOOP("Message", "Characters written with the separator between them")},
    MessageEntry{
        MessageCode::TypeBinary,
        QT_TRANSLATE_NOOP("Message", "Binary number: the marks become a three-digit number")},
    MessageEntry{
        MessageCode::TypeGroupsOfFour,
        QT_TRANSLATE_NOOP("Message", "Groups of four: every four marks become one number")},
    MessageEntry{MessageCode::TypeBitRows,
                 QT_TRANSLATE_NOOP("Message", "Bit rows: the marks are turned into numbers")},
    MessageEntry{MessageCode::TypeBox, QT_TRANSLATE_NOOP("Message", "Box: up to two marks")},
    MessageEntry{MessageCode::TypeQuotedList,
                 QT_TRANSLATE_NOOP("Message", "Several marks, as a quoted list")},
    MessageEntry{MessageCode::TypeByLine,
                 QT_TRANSLATE_NOOP("Message", "Several marks, line by line")},
    MessageEntry{MessageCode::TypeByChannel,
                 QT_TRANSLATE_NOOP("Message", "Several marks, channel by channel")},
    MessageEntry{MessageCode::TypeFixedText,
                 QT_TRANSLATE_NOOP("Message", "Fixed text: asked when reading starts")},
    MessageEntry{MessageCode::TypeConstant,
                 QT_TRANSLATE_NOOP("Message", "Constant of the layout: the text in its letters")},
    MessageEntry{MessageCode::TypeRunningNumber,
                 QT_TRANSLATE_NOOP("Message", "Running number: one more on every sheet")},
    MessageEntry{MessageCode::TypeBarcode,
                 QT_TRANSLATE_NOOP("Message", "Barcode: the sheet's barcode")},
    MessageEntry{MessageCode::DirectionAcross,
                 QT_TRANSLATE_NOOP("Message", "Across: one character per timing line")},
    MessageEntry{MessageCode::DirectionDown,
                 QT_TRANSLATE_NOOP("Message", "Down: one character per channel")},
    MessageEntry{MessageCode::DirectionBox,
                 QT_TRANSLATE_NOOP("Message", "Box: one character for the whole box")},
    MessageEntry{MessageCode::DirectionNone, QT_TRANSLATE_NOOP("Message", "Not read from marks")},
    // The layout wizard: why its answers give no layout, and the titles it writes.
    MessageEntry{MessageCode::WizardBookletTooFew,
                 QT_TRANSLATE_NOOP("Message", "Booklet types need at least %1 letters.")},
    MessageEntry{MessageCode::WizardBookletTooMany,
                 QT_TRANSLATE_NOOP("Message", "Booklet types can have at most %1 letters.")},
    MessageEntry{
        MessageCode::WizardBookletReserved,
        QT_TRANSLATE_NOOP("Message", "Booklet types cannot hold a blank, \"=\", \"~\" or \"€\".")},
    MessageEntry{MessageCode::WizardBookletTwice,
                 QT_TRANSLATE_NOOP("Message", "Booklet types hold a letter twice.")},
    MessageEntry{MessageCode::WizardChoicesTooFew,
                 QT_TRANSLATE_NOOP("Message", "Choices need at least %1 letters.")},
    MessageEntry{MessageCode::WizardChoicesTooMany,
                 QT_TRANSLATE_NOOP("Message", "Choices can have at most %1 letters.")},
    MessageEntry{
        MessageCode::WizardChoicesReserved,
        QT_TRANSLATE_NOOP("Message", "Choices cannot hold a blank, \"=\", \"~\" or \"€\".")},
    MessageEntry{MessageCode::WizardChoicesTwice,
                 QT_TRANSLATE_NOOP("Message", "Choices hold a letter twice.")},
    MessageEntry{MessageCode::WizardNotNameCount,
                 QT_TRANSLATE_NOOP("Message", "\"%1\" is not of the form NAME:COUNT.")},
    MessageEntry{MessageCode::WizardNumberDigits,
                 QT_TRANSLATE_NOOP("Message", "The student number needs 0 to %1 digits.")},
    MessageEntry{MessageCode::WizardNameLetters,
                 QT_TRANSLATE_NOOP("Message", "The name needs 0 to %1 letters.")},
    MessageEntry{
        MessageCode::WizardBadTestName,
        QT_TRANSLATE_NOOP("Message",
                          "The test name \"%1\" cannot be empty or hold \"=\", \"~\" or \"€\".")},
    MessageEntry{MessageCode::WizardTestTwice,
                 QT_TRANSLATE_NOOP("Message", "The test \"%1\" is given twice.")},
    MessageEntry{MessageCode::WizardTestWithoutQuestions,
                 QT_TRANSLATE_NOOP("Message", "The test \"%1\" needs at least one question.")},
    MessageEntry{MessageCode::WizardNoField,
                 QT_TRANSLATE_NOOP("Message", "There is no field to put on the form.")},
    MessageEntry{MessageCode::WizardTimingLines,
                 QT_TRANSLATE_NOOP("Message", "The timing-line count must lie between 1 and %1.")},
    MessageEntry{
        MessageCode::WizardIdentityLines,
        QT_TRANSLATE_NOOP("Message",
                          "The number, name and booklet type take %1 lines; the form has %2.")},
    MessageEntry{
        MessageCode::WizardTestsChannels,
        QT_TRANSLATE_NOOP("Message",
                          "On a form of %1 lines the tests take %2 channels; a sheet has 48.")},
    MessageEntry{MessageCode::WizardNotPlaced,
                 QT_TRANSLATE_NOOP("Message", "The fields could not be placed on the form.")},
    MessageEntry{MessageCode::WizardNumberLabel, QT_TRANSLATE_NOOP("Message", "Student No")},
    MessageEntry{MessageCode::WizardNumberTitle, QT_TRANSLATE_NOOP("Message", "Student Number")},
    MessageEntry{MessageCode::WizardNameLabel, QT_TRANSLATE_NOOP("Message", "Name")},
    MessageEntry{MessageCode::WizardNameTitle, QT_TRANSLATE_NOOP("Message", "Full Name")},
    MessageEntry{MessageCode::WizardBookletLabel, QT_TRANSLATE_NOOP("Message", "Booklet")},
    MessageEntry{MessageCode::WizardBookletTitle, QT_TRANSLATE_NOOP("Message", "Booklet Type")},
    // Why a layout file's values were read as they were; %1 the line of the file.
    MessageEntry{MessageCode::LoaderValueNotNumber,
                 QT_TRANSLATE_NOOP("Message", "line %1: %2 is not a number: \"%3\"")},
    MessageEntry{MessageCode::LoaderValueOutOfRange,
                 QT_TRANSLATE_NOOP("Message", "line %1: %2 is out of range: \"%3\"")},
    MessageEntry{MessageCode::LoaderLineCountNotNumber,
                 QT_TRANSLATE_NOOP("Message", "line %1: the line count is not a number: \"%2\"")},
    MessageEntry{MessageCode::LoaderLineCountOutOfRange,
                 QT_TRANSLATE_NOOP("Message", "line %1: the line count is out of range: \"%2\"")},
    MessageEntry{
        MessageCode::LoaderThresholdNotNumber,
        QT_TRANSLATE_NOOP("Message", "line %1: the density threshold is not a number: \"%2\"")},
    MessageEntry{
        MessageCode::LoaderThresholdOutOfRange,
        QT_TRANSLATE_NOOP("Message", "line %1: the density threshold is out of range: \"%2\"")},
    MessageEntry{
        MessageCode::LoaderOutsideGrid,
        QT_TRANSLATE_NOOP("Message",
                          "line %1: field %2 lies outside the 155 x 48 grid (%3..%4, %5..%6)")},
    MessageEntry{MessageCode::LoaderEmpty, QT_TRANSLATE_NOOP("Message", "the layout is empty")},
    MessageEntry{
        MessageCode::LoaderTooManyFields,
        QT_TRANSLATE_NOOP("Message",
                          "line %1: more than 500 fields; this line and the rest are ignored")},
    MessageEntry{MessageCode::LoaderNoEquals,
                 QT_TRANSLATE_NOOP("Message", "line %1: field %2 holds no \"=\"")},
};

// Returns a view over the static array, whose length is deduced from its initializer, so adding or
// removing an entry changes the span's size with no other edit here. Placeholders are numbered per
// text and need not appear in order. ChangeEncoding says "written in %2 instead of %1": with %1 =
// windows-1254 and %2 = UTF-8 it reads "The file will be written in UTF-8 instead of
// windows-1254." ChangeLinesBeyondLimit likewise puts %2, the count of lines, before %1, the first
// line, while ChangeLinesAfterEmptyLine keeps them in order.
std::span<const MessageEntry> LayoutMessages() { return kLayoutMessages; }

}  // namespace varmok
