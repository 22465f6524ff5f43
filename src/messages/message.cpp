#include "messages/message.h"

#include <QTranslator>

#include <array>
#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace varmok {

namespace {

// The context the translation file keeps these messages under.
constexpr char kContext[] = "Message";

struct Entry {
    MessageCode code;
    const char* source;
};

// A plain array: deducing std::array's size from some 450 entries is beyond clang's limits.
constexpr Entry kCatalogue[]{
    Entry{MessageCode::RecordNotInCodePage,
          QT_TRANSLATE_NOOP("Message",
                            "The record holds characters that code page 1254 cannot carry: %1")},
    Entry{MessageCode::RecordNotUtf8,
          QT_TRANSLATE_NOOP("Message", "The record cannot be written in UTF-8.")},
    Entry{MessageCode::FileReplacedWhileWriting,
          QT_TRANSLATE_NOOP("Message",
                            "The file %1 was removed or replaced while it was being written.")},
    Entry{MessageCode::FileNotOpen, QT_TRANSLATE_NOOP("Message", "The file is not open.")},
    Entry{MessageCode::TornLastRecord,
          QT_TRANSLATE_NOOP("Message",
                            "The last record of the data file is cut short (%1 bytes, no line "
                            "end). It is not counted; before anything is written it is moved "
                            "to %2.")},
    Entry{MessageCode::CopyStoppedFollowing,
          QT_TRANSLATE_NOOP("Message", "The UTF-8 copy %1 no longer follows the data file: %2")},
    Entry{MessageCode::CopyNotWrittenAgain,
          QT_TRANSLATE_NOOP("Message",
                            "It is not written again in this run and may hold other records "
                            "than the data file.")},
    Entry{MessageCode::IsFolder, QT_TRANSLATE_NOOP("Message", "%1 is a folder, not a file.")},
    Entry{MessageCode::IsPipe,
          QT_TRANSLATE_NOOP("Message", "%1 is a pipe (FIFO), not a plain file.")},
    Entry{MessageCode::IsDevice, QT_TRANSLATE_NOOP("Message", "%1 is a device, not a plain file.")},
    Entry{MessageCode::IsSocket, QT_TRANSLATE_NOOP("Message", "%1 is a socket, not a plain file.")},
    Entry{MessageCode::NotPlainFile, QT_TRANSLATE_NOOP("Message", "%1 is not a plain file.")},
    Entry{
        MessageCode::IsLink,
        QT_TRANSLATE_NOOP("Message", "%1 is a symbolic link; nothing is written through a link.")},
    Entry{MessageCode::FileMissing, QT_TRANSLATE_NOOP("Message", "%1 does not exist.")},
    Entry{MessageCode::LinkLoops,
          QT_TRANSLATE_NOOP("Message", "%1 is a link that loops back on itself.")},
    Entry{MessageCode::LinkToNothing,
          QT_TRANSLATE_NOOP("Message", "%1 is a link to a file that does not exist.")},
    Entry{MessageCode::QtOpenedFolder, QT_TRANSLATE_NOOP("Message", "file to open is a directory")},
    Entry{MessageCode::QtNoFileName, QT_TRANSLATE_NOOP("Message", "No file name specified")},
    Entry{MessageCode::RunSummaryCounts,
          QT_TRANSLATE_NOOP("Message", "Saved %1, rejected %2, dropped %3")},
    Entry{MessageCode::RunSummaryPace, QT_TRANSLATE_NOOP("Message", "%1 sheets a minute")},
    Entry{MessageCode::NoFileManager,
          QT_TRANSLATE_NOOP("Message", "Nothing on this computer can show folders: %1")},
    Entry{MessageCode::NoBrowser,
          QT_TRANSLATE_NOOP("Message", "Nothing on this computer can open web pages: %1")},
    Entry{MessageCode::OfflineNoConnection,
          QT_TRANSLATE_NOOP("Message", "No internet connection at the moment.")},
    Entry{MessageCode::OfflineLater,
          QT_TRANSLATE_NOOP("Message", "Product news will show here once there is a connection.")},
    Entry{MessageCode::SheetInRun, QT_TRANSLATE_NOOP("Message", "Sheet %1")},
    Entry{MessageCode::FieldInQuestion, QT_TRANSLATE_NOOP("Message", "Field %1: %2")},
    Entry{MessageCode::NotReadYet, QT_TRANSLATE_NOOP("Message", "(not read yet)")},
    Entry{MessageCode::FrontSide, QT_TRANSLATE_NOOP("Message", "Front")},
    Entry{MessageCode::BackSide, QT_TRANSLATE_NOOP("Message", "Back")},
    Entry{MessageCode::SystemError, QT_TRANSLATE_NOOP("Message", "System error %1")},

    // Records and the run's files.
    Entry{MessageCode::ReadingNeedsUsbReader,
          QT_TRANSLATE_NOOP("Message", "Reading needs a Sekonic reader connected by USB.")},
    Entry{MessageCode::RejectNotWritten,
          QT_TRANSLATE_NOOP("Message", "The rejected sheet could not be written:\r%1")},
    Entry{MessageCode::RecordNotWritten,
          QT_TRANSLATE_NOOP("Message",
                            "The record could not be written, this sheet was not saved:\r%1\r%2"
                            "\rContinue reading?")},
    Entry{MessageCode::SheetInRejectTray,
          QT_TRANSLATE_NOOP("Message", "The sheet went to the reject tray.")},
    Entry{MessageCode::SheetAmongReadOnes,
          QT_TRANSLATE_NOOP("Message",
                            "The sheet went out with the read sheets, please set it apart.")},
    Entry{MessageCode::LayoutWithoutFields,
          QT_TRANSLATE_NOOP("Message",
                            "The layout file %1 defines no fields; nothing can be read with it.")},
    Entry{MessageCode::LayoutWithErrors,
          QT_TRANSLATE_NOOP("Message",
                            "The layout file %1 has errors; nothing can be read with it:")},
    Entry{MessageCode::MoreLayoutErrors, QT_TRANSLATE_NOOP("Message", "... and %1 more errors")},
    Entry{MessageCode::FileCannotBeUsed, QT_TRANSLATE_NOOP("Message", "%1 cannot be used: %2")},
    Entry{
        MessageCode::FileTooLarge,
        QT_TRANSLATE_NOOP("Message", "%1 is too large: files of this kind hold at most %2 bytes.")},
    Entry{MessageCode::FileCannotBeSaved, QT_TRANSLATE_NOOP("Message", "%1 cannot be saved: %2")},
    Entry{MessageCode::OutputIsInput,
          QT_TRANSLATE_NOOP("Message",
                            "%1 is also an input of this command; it is not written over")},
    Entry{MessageCode::SettingsNotSaved,
          QT_TRANSLATE_NOOP("Message", "The settings could not be saved to %1: %2")},
    Entry{MessageCode::ProgramFolderIs, QT_TRANSLATE_NOOP("Message", "Program folder: %1")},

    // What is found wrong in a layout, and layouts loaded, saved and made.
    // A layout's findings, whole lines: the field (%1 its number, %2 its title) and what is wrong.
    Entry{MessageCode::FindingNoFields,
          QT_TRANSLATE_NOOP("Message", "error: The file defines no field.")},
    Entry{MessageCode::FindingNoLineCount,
          QT_TRANSLATE_NOOP(
              "Message",
              "error: header: The header's timing-line count (%1) is not between 1 and 155.")},
    Entry{MessageCode::FindingOutsideGrid,
          QT_TRANSLATE_NOOP("Message",
                            "error: field %1 (%2): Its rectangle reaches outside the grid of 155 "
                            "lines × 48 channels.")},
    Entry{MessageCode::FindingLastLineBeforeFirst,
          QT_TRANSLATE_NOOP("Message",
                            "error: field %1 (%2): Its last line comes before its first.")},
    Entry{MessageCode::FindingLastChannelBeforeFirst,
          QT_TRANSLATE_NOOP("Message",
                            "error: field %1 (%2): Its last channel comes before its first.")},
    Entry{MessageCode::FindingBeyondTimingLines,
          QT_TRANSLATE_NOOP(
              "Message",
              "error: field %1 (%2): It reaches line %3, beyond the header's %4 timing lines.")},
    Entry{MessageCode::FindingNoDirection,
          QT_TRANSLATE_NOOP("Message",
                            "error: field %1 (%2): Its direction is none of D, Y and K, so nothing "
                            "is read into it.")},
    Entry{MessageCode::FindingOverlap,
          QT_TRANSLATE_NOOP("Message",
                            "warning: field %1 (%2): It reads bubbles that field %3 reads too.")},
    Entry{MessageCode::FindingTooFewLetters,
          QT_TRANSLATE_NOOP("Message",
                            "warning: field %1 (%2): It has %3 letters (or options) for %4 bubble "
                            "positions; the bubbles beyond them give no letter.")},
    Entry{MessageCode::FindingTooManyLetters,
          QT_TRANSLATE_NOOP("Message",
                            "warning: field %1 (%2): It has %3 letters (or options) for only %4 "
                            "bubble positions; the rest can never be chosen.")},
    Entry{MessageCode::FindingDuplicateTitle,
          QT_TRANSLATE_NOOP("Message",
                            "warning: field %1 (%2): Its title is the same as field %3's.")},
    Entry{MessageCode::FindingBackFieldOutOfOrder,
          QT_TRANSLATE_NOOP(
              "Message",
              "warning: field %1 (%2): It has no \"/\" while the back fields around it have one; "
              "it is still read from the back side (which starts at field %3).")},
    Entry{
        MessageCode::FindingTooManyFields,
        QT_TRANSLATE_NOOP(
            "Message",
            "warning: The file holds more than 500 fields; the last %1 field lines are not read.")},
    Entry{MessageCode::FindingLinesAfterEmptyLine,
          QT_TRANSLATE_NOOP("Message", "warning: %1 lines after an empty line are not read.")},
    Entry{MessageCode::FindingBoundNotNumber,
          QT_TRANSLATE_NOOP("Message",
                            "warning: field %1 (%2): Its range bound (value %3, \"%4\") is not a "
                            "number and counts as 0.")},
    Entry{MessageCode::LayoutCheckCounts, QT_TRANSLATE_NOOP("Message", "%1 errors, %2 warnings")},
    // Why a layout cannot be written.
    Entry{MessageCode::LayoutHeaderUnwritable,
          QT_TRANSLATE_NOOP(
              "Message",
              "The header holds a \"=\" or a line break, which a layout file cannot hold.")},
    Entry{
        MessageCode::LayoutFieldUnwritable,
        QT_TRANSLATE_NOOP(
            "Message", "Field %1 holds a \"=\" or a line break, which a layout file cannot hold.")},
    Entry{MessageCode::LayoutEmptyMarkTexts,
          QT_TRANSLATE_NOOP("Message", "The multi-mark and blank texts cannot be empty.")},
    Entry{MessageCode::LayoutNotInCodePage,
          QT_TRANSLATE_NOOP(
              "Message",
              "The layout holds characters the Turkish code page lacks; save it as UTF-8.")},
    Entry{MessageCode::LayoutNotWrittenAsIs,
          QT_TRANSLATE_NOOP("Message", "The layout cannot be written to a file as it stands.")},
    Entry{MessageCode::LayoutFileTooLarge,
          QT_TRANSLATE_NOOP("Message",
                            "The layout would take %1 bytes; a layout file may hold at most %2, "
                            "so nothing could load it. Shorten its texts.")},
    // What saving a layout file changes in it.
    Entry{MessageCode::ChangeLineEnds,
          QT_TRANSLATE_NOOP("Message", "Lines ended by LF alone will end in CR LF.")},
    Entry{MessageCode::ChangeFinalLineEnd,
          QT_TRANSLATE_NOOP("Message", "The last line gets its CR LF.")},
    Entry{MessageCode::ChangeInvalidBytes,
          QT_TRANSLATE_NOOP("Message",
                            "Bytes that are not valid in the file's encoding will be written as "
                            "the replacement character.")},
    Entry{MessageCode::ChangeEncoding,
          QT_TRANSLATE_NOOP("Message", "The file will be written in %2 instead of %1.")},
    Entry{MessageCode::ChangeHeaderValue,
          QT_TRANSLATE_NOOP("Message", "Header value %1: \"%2\" will be written as \"%3\".")},
    Entry{MessageCode::ChangeHeaderRest,
          QT_TRANSLATE_NOOP("Message",
                            "The header's text after the sixth \"=\" (\"%1\") is never read and "
                            "will not be written.")},
    Entry{MessageCode::ChangeFieldValue,
          QT_TRANSLATE_NOOP("Message",
                            "Line %1 (field %2), value %3: \"%4\" will be written as \"%5\".")},
    Entry{MessageCode::ChangeFieldValue5,
          QT_TRANSLATE_NOOP(
              "Message",
              "Line %1 (field %2): value 5 (\"%3\") is never read; \"0\" will be written.")},
    Entry{MessageCode::ChangeExtraValues,
          QT_TRANSLATE_NOOP("Message",
                            "Line %1 (field %2): \"%3\" after the tenth \"=\" is never read and "
                            "will not be written.")},
    Entry{
        MessageCode::ChangeLinesAfterEmptyLine,
        QT_TRANSLATE_NOOP(
            "Message",
            "The empty line %1 and the %2 lines after it are never read and will not be written.")},
    Entry{MessageCode::ChangeLinesBeyondLimit,
          QT_TRANSLATE_NOOP("Message",
                            "The %2 field lines from line %1 on lie beyond 500 fields; they are "
                            "never read and will not be written.")},
    Entry{MessageCode::ChangeOtherLine,
          QT_TRANSLATE_NOOP("Message", "Line %1 will be written as \"%2\".")},
    // The designer's field list, record columns and try-out.
    Entry{MessageCode::DesignerNewFieldTitle, QT_TRANSLATE_NOOP("Message", "Field %1")},
    Entry{MessageCode::DesignerFrontFieldItem,
          QT_TRANSLATE_NOOP("Message", "%1. %2 — %3, front, columns %4")},
    Entry{MessageCode::DesignerBackFieldItem,
          QT_TRANSLATE_NOOP("Message", "%1. %2 — %3, back, columns %4")},
    Entry{MessageCode::DesignerRecordWidth, QT_TRANSLATE_NOOP("Message", "Record: %1 characters")},
    Entry{MessageCode::DesignerFieldNotInRecord,
          QT_TRANSLATE_NOOP("Message", "Field %1 takes no place in the record.")},
    Entry{MessageCode::DesignerFieldColumns,
          QT_TRANSLATE_NOOP("Message", "Field %1 fills columns %2 to %3.")},
    Entry{MessageCode::TryRecord, QT_TRANSLATE_NOOP("Message", "Record:")},
    Entry{MessageCode::TryQuestions, QT_TRANSLATE_NOOP("Message", "Questions:")},
    Entry{MessageCode::TryNoQuestions, QT_TRANSLATE_NOOP("Message", "none")},
    Entry{MessageCode::TryValues, QT_TRANSLATE_NOOP("Message", "Values:")},
    Entry{MessageCode::TryBarcodeZeros,
          QT_TRANSLATE_NOOP("Message", "The barcode holds only zeros: the sheet is rejected.")},
    Entry{MessageCode::TryOutOfRange,
          QT_TRANSLATE_NOOP("Message", "The value is out of range: the sheet is dropped.")},
    Entry{MessageCode::TryRejected, QT_TRANSLATE_NOOP("Message", "The sheet is rejected.")},
    Entry{MessageCode::TryFaultyFields,
          QT_TRANSLATE_NOOP("Message", "Faulty fields%1: the sheet goes to the reject tray.")},
    Entry{MessageCode::TryStops, QT_TRANSLATE_NOOP("Message", "Reading stops after this sheet.")},
    // What a field's type letter and direction make of it.
    Entry{MessageCode::TypeMarks, QT_TRANSLATE_NOOP("Message", "Marks, no checks")},
    Entry{MessageCode::TypeAnswers,
          QT_TRANSLATE_NOOP("Message", "Answers: a double mark is asked about")},
    Entry{MessageCode::TypeRequired,
          QT_TRANSLATE_NOOP(
              "Message", "Required field (name, number): a blank or double mark is asked about")},
    Entry{MessageCode::TypeUnique,
          QT_TRANSLATE_NOOP(
              "Message",
              "Unique value (student number): a blank, double mark or repeat is asked about")},
    Entry{MessageCode::TypeGroupKey,
          QT_TRANSLATE_NOOP("Message",
                            "Group key (booklet type): arms the V and S fields of its group")},
    Entry{MessageCode::TypeGroupBlankOrDouble,
          QT_TRANSLATE_NOOP("Message",
                            "Depends on its group: a blank or double mark makes the sheet faulty")},
    Entry{
        MessageCode::TypeGroupDouble,
        QT_TRANSLATE_NOOP("Message", "Depends on its group: a double mark makes the sheet faulty")},
    Entry{MessageCode::TypeDoubleFaulty,
          QT_TRANSLATE_NOOP("Message", "A double mark makes the sheet faulty without asking")},
    Entry{MessageCode::TypeBlankOrDoubleFaulty,
          QT_TRANSLATE_NOOP("Message",
                            "A blank or double mark makes the sheet faulty without asking")},
    Entry{MessageCode::TypeHidden,
          QT_TRANSLATE_NOOP("Message", "Not shown in the results, not written to the record")},
    Entry{MessageCode::TypeRange,
          QT_TRANSLATE_NOOP("Message",
                            "Range: the value must lie between the lowest and the highest")},
    Entry{MessageCode::TypeAllOrNothing,
          QT_TRANSLATE_NOOP(
              "Message", "All or nothing: a partly filled value is confirmed with the operator")},
    Entry{MessageCode::TypeRunningWhenBlank,
          QT_TRANSLATE_NOOP("Message", "A running number when left blank")},
    Entry{MessageCode::TypeStopValue,
          QT_TRANSLATE_NOOP("Message", "Stop value: reading stops at this value")},
    Entry{MessageCode::TypeShown,
          QT_TRANSLATE_NOOP("Message", "Shown to the operator on every sheet")},
    Entry{MessageCode::TypeSeparated,
          QT_TRANSLATE_NOOP("Message", "Characters written with the separator between them")},
    Entry{MessageCode::TypeBinary,
          QT_TRANSLATE_NOOP("Message", "Binary number: the marks become a three-digit number")},
    Entry{MessageCode::TypeGroupsOfFour,
          QT_TRANSLATE_NOOP("Message", "Groups of four: every four marks become one number")},
    Entry{MessageCode::TypeBitRows,
          QT_TRANSLATE_NOOP("Message", "Bit rows: the marks are turned into numbers")},
    Entry{MessageCode::TypeBox, QT_TRANSLATE_NOOP("Message", "Box: up to two marks")},
    Entry{MessageCode::TypeQuotedList,
          QT_TRANSLATE_NOOP("Message", "Several marks, as a quoted list")},
    Entry{MessageCode::TypeByLine, QT_TRANSLATE_NOOP("Message", "Several marks, line by line")},
    Entry{MessageCode::TypeByChannel,
          QT_TRANSLATE_NOOP("Message", "Several marks, channel by channel")},
    Entry{MessageCode::TypeFixedText,
          QT_TRANSLATE_NOOP("Message", "Fixed text: asked when reading starts")},
    Entry{MessageCode::TypeConstant,
          QT_TRANSLATE_NOOP("Message", "Constant of the layout: the text in its letters")},
    Entry{MessageCode::TypeRunningNumber,
          QT_TRANSLATE_NOOP("Message", "Running number: one more on every sheet")},
    Entry{MessageCode::TypeBarcode, QT_TRANSLATE_NOOP("Message", "Barcode: the sheet's barcode")},
    Entry{MessageCode::DirectionAcross,
          QT_TRANSLATE_NOOP("Message", "Across: one character per timing line")},
    Entry{MessageCode::DirectionDown,
          QT_TRANSLATE_NOOP("Message", "Down: one character per channel")},
    Entry{MessageCode::DirectionBox,
          QT_TRANSLATE_NOOP("Message", "Box: one character for the whole box")},
    Entry{MessageCode::DirectionNone, QT_TRANSLATE_NOOP("Message", "Not read from marks")},
    // The layout wizard: why its answers give no layout, and the titles it writes.
    Entry{MessageCode::WizardBookletTooFew,
          QT_TRANSLATE_NOOP("Message", "Booklet types need at least %1 letters.")},
    Entry{MessageCode::WizardBookletTooMany,
          QT_TRANSLATE_NOOP("Message", "Booklet types can have at most %1 letters.")},
    Entry{
        MessageCode::WizardBookletReserved,
        QT_TRANSLATE_NOOP("Message", "Booklet types cannot hold a blank, \"=\", \"~\" or \"€\".")},
    Entry{MessageCode::WizardBookletTwice,
          QT_TRANSLATE_NOOP("Message", "Booklet types hold a letter twice.")},
    Entry{MessageCode::WizardChoicesTooFew,
          QT_TRANSLATE_NOOP("Message", "Choices need at least %1 letters.")},
    Entry{MessageCode::WizardChoicesTooMany,
          QT_TRANSLATE_NOOP("Message", "Choices can have at most %1 letters.")},
    Entry{MessageCode::WizardChoicesReserved,
          QT_TRANSLATE_NOOP("Message", "Choices cannot hold a blank, \"=\", \"~\" or \"€\".")},
    Entry{MessageCode::WizardChoicesTwice,
          QT_TRANSLATE_NOOP("Message", "Choices hold a letter twice.")},
    Entry{MessageCode::WizardNotNameCount,
          QT_TRANSLATE_NOOP("Message", "\"%1\" is not of the form NAME:COUNT.")},
    Entry{MessageCode::WizardNumberDigits,
          QT_TRANSLATE_NOOP("Message", "The student number needs 0 to %1 digits.")},
    Entry{MessageCode::WizardNameLetters,
          QT_TRANSLATE_NOOP("Message", "The name needs 0 to %1 letters.")},
    Entry{MessageCode::WizardBadTestName,
          QT_TRANSLATE_NOOP("Message",
                            "The test name \"%1\" cannot be empty or hold \"=\", \"~\" or \"€\".")},
    Entry{MessageCode::WizardTestTwice,
          QT_TRANSLATE_NOOP("Message", "The test \"%1\" is given twice.")},
    Entry{MessageCode::WizardTestWithoutQuestions,
          QT_TRANSLATE_NOOP("Message", "The test \"%1\" needs at least one question.")},
    Entry{MessageCode::WizardNoField,
          QT_TRANSLATE_NOOP("Message", "There is no field to put on the form.")},
    Entry{MessageCode::WizardTimingLines,
          QT_TRANSLATE_NOOP("Message", "The timing-line count must lie between 1 and %1.")},
    Entry{MessageCode::WizardIdentityLines,
          QT_TRANSLATE_NOOP("Message",
                            "The number, name and booklet type take %1 lines; the form has %2.")},
    Entry{MessageCode::WizardTestsChannels,
          QT_TRANSLATE_NOOP("Message",
                            "On a form of %1 lines the tests take %2 channels; a sheet has 48.")},
    Entry{MessageCode::WizardNotPlaced,
          QT_TRANSLATE_NOOP("Message", "The fields could not be placed on the form.")},
    Entry{MessageCode::WizardNumberLabel, QT_TRANSLATE_NOOP("Message", "Student No")},
    Entry{MessageCode::WizardNumberTitle, QT_TRANSLATE_NOOP("Message", "Student Number")},
    Entry{MessageCode::WizardNameLabel, QT_TRANSLATE_NOOP("Message", "Name")},
    Entry{MessageCode::WizardNameTitle, QT_TRANSLATE_NOOP("Message", "Full Name")},
    Entry{MessageCode::WizardBookletLabel, QT_TRANSLATE_NOOP("Message", "Booklet")},
    Entry{MessageCode::WizardBookletTitle, QT_TRANSLATE_NOOP("Message", "Booklet Type")},
    // Why a layout file's values were read as they were; %1 the line of the file.
    Entry{MessageCode::LoaderValueNotNumber,
          QT_TRANSLATE_NOOP("Message", "line %1: %2 is not a number: \"%3\"")},
    Entry{MessageCode::LoaderValueOutOfRange,
          QT_TRANSLATE_NOOP("Message", "line %1: %2 is out of range: \"%3\"")},
    Entry{MessageCode::LoaderLineCountNotNumber,
          QT_TRANSLATE_NOOP("Message", "line %1: the line count is not a number: \"%2\"")},
    Entry{MessageCode::LoaderLineCountOutOfRange,
          QT_TRANSLATE_NOOP("Message", "line %1: the line count is out of range: \"%2\"")},
    Entry{MessageCode::LoaderThresholdNotNumber,
          QT_TRANSLATE_NOOP("Message", "line %1: the density threshold is not a number: \"%2\"")},
    Entry{MessageCode::LoaderThresholdOutOfRange,
          QT_TRANSLATE_NOOP("Message", "line %1: the density threshold is out of range: \"%2\"")},
    Entry{MessageCode::LoaderOutsideGrid,
          QT_TRANSLATE_NOOP("Message",
                            "line %1: field %2 lies outside the 155 x 48 grid (%3..%4, %5..%6)")},
    Entry{MessageCode::LoaderEmpty, QT_TRANSLATE_NOOP("Message", "the layout is empty")},
    Entry{MessageCode::LoaderTooManyFields,
          QT_TRANSLATE_NOOP("Message",
                            "line %1: more than 500 fields; this line and the rest are ignored")},
    Entry{MessageCode::LoaderNoEquals,
          QT_TRANSLATE_NOOP("Message", "line %1: field %2 holds no \"=\"")},

    // Scanned pages and scanners.
    // The words of the scanned-page statuses.
    Entry{MessageCode::PageTooLarge, QT_TRANSLATE_NOOP("Message", "Page too large")},
    Entry{MessageCode::PageTooSmall, QT_TRANSLATE_NOOP("Message", "Page too small")},
    Entry{MessageCode::FrontNotRegistered,
          QT_TRANSLATE_NOOP("Message", "Front: the page could not be registered")},
    Entry{MessageCode::BackNotRegistered,
          QT_TRANSLATE_NOOP("Message", "Back: the page could not be registered")},
    Entry{MessageCode::NotFrontOfForm,
          QT_TRANSLATE_NOOP("Message", "Front: the page is not the front of this form")},
    Entry{MessageCode::NotBackOfForm,
          QT_TRANSLATE_NOOP("Message", "Back: the page is not the back of this form")},
    // Why a page file is refused or cannot be read; %1 the file or its page.
    Entry{MessageCode::PageOfFile, QT_TRANSLATE_NOOP("Message", "page %1 of %2")},
    Entry{MessageCode::ThePageFile, QT_TRANSLATE_NOOP("Message", "the page file")},
    Entry{MessageCode::PageFileTooLarge, QT_TRANSLATE_NOOP("Message", "%1 is too large: %2")},
    Entry{MessageCode::PageFileTooManyBytes,
          QT_TRANSLATE_NOOP("Message", "%1 is too large: a page file holds at most %2 bytes")},
    Entry{MessageCode::NotReadableImage,
          QT_TRANSLATE_NOOP("Message", "%1 is not a readable image: %2")},
    Entry{MessageCode::NoImageData,
          QT_TRANSLATE_NOOP("Message",
                            "%1 is not a readable image (no PNG, JPEG, TIFF or PDF data)")},
    Entry{MessageCode::NotReadablePdfPage,
          QT_TRANSLATE_NOOP("Message", "%1 is not a readable PDF page: %2")},
    Entry{MessageCode::NotReadablePdfFile,
          QT_TRANSLATE_NOOP("Message", "%1 is not a readable PDF file")},
    Entry{MessageCode::PageCannotBeRendered,
          QT_TRANSLATE_NOOP("Message", "page %1 of %2 cannot be rendered")},
    Entry{MessageCode::StackFolderMissing,
          QT_TRANSLATE_NOOP("Message", "the stack folder %1 does not exist")},
    Entry{
        MessageCode::StackOfBothKinds,
        QT_TRANSLATE_NOOP("Message", "the stack folder %1 holds both sheet files and page images")},
    Entry{MessageCode::PageNameNotUtf8,
          QT_TRANSLATE_NOOP("Message", "%1 cannot be opened: its name is not valid UTF-8 text")},
    Entry{MessageCode::PageFileMissing, QT_TRANSLATE_NOOP("Message", "%1 does not exist")},
    Entry{MessageCode::TooManyPages, QT_TRANSLATE_NOOP("Message", "%1 has more than %2 pages")},
    Entry{MessageCode::NoSuchPage, QT_TRANSLATE_NOOP("Message", "%1 has no page %2")},
    Entry{MessageCode::PageFileHasNoPage,
          QT_TRANSLATE_NOOP("Message", "the page file has no page %1")},
    Entry{MessageCode::PdfPagesFromFiles,
          QT_TRANSLATE_NOOP("Message", "PDF pages are read from their files")},
    Entry{MessageCode::ImageLargerThanPage,
          QT_TRANSLATE_NOOP(
              "Message", "its image of %1 x %2 pixels is larger than a page can be (%3 pixels)")},
    Entry{MessageCode::PdfPageLargerThanPage,
          QT_TRANSLATE_NOOP("Message",
                            "its page of %1 x %2 pixels is larger than a page can be (%3 pixels)")},
    Entry{MessageCode::DamagedPng, QT_TRANSLATE_NOOP("Message", "damaged PNG data (%1)")},
    Entry{MessageCode::DamagedJpeg, QT_TRANSLATE_NOOP("Message", "damaged JPEG data (%1)")},
    Entry{MessageCode::DamagedTiff, QT_TRANSLATE_NOOP("Message", "damaged TIFF data (%1)")},
    Entry{MessageCode::NotReadableTiff,
          QT_TRANSLATE_NOOP("Message", "not a readable TIFF file (%1)")},
    Entry{MessageCode::TiffNotOpen, QT_TRANSLATE_NOOP("Message", "the TIFF file is not open")},
    Entry{MessageCode::TiffHasNoPage, QT_TRANSLATE_NOOP("Message", "it has no page %1 (%2)")},
    Entry{MessageCode::PdfRendererMissing,
          QT_TRANSLATE_NOOP("Message", "the PDF renderer %1 is missing")},
    Entry{MessageCode::PdfRendererNotStarted,
          QT_TRANSLATE_NOOP("Message", "the PDF renderer could not be started: %1")},
    Entry{MessageCode::PdfRendererTooSlow,
          QT_TRANSLATE_NOOP("Message", "the PDF renderer did not finish within %1 s")},
    Entry{MessageCode::PdfRendererFailed, QT_TRANSLATE_NOOP("Message", "the PDF renderer failed")},
    Entry{MessageCode::PdfRendererNoCount,
          QT_TRANSLATE_NOOP("Message", "the PDF renderer gave no page count")},
    Entry{MessageCode::PdfRendererNoPage,
          QT_TRANSLATE_NOOP("Message", "the PDF renderer gave no page")},
    // Why a scanned page cannot be read with certainty.
    Entry{MessageCode::PageTooSmallPixels,
          QT_TRANSLATE_NOOP("Message", "%1 is too small for a form page: %2 x %3 pixels")},
    Entry{MessageCode::PageNoGreyImage, QT_TRANSLATE_NOOP("Message", "%1 holds no grey image")},
    Entry{MessageCode::PageHoldsNoImage, QT_TRANSLATE_NOOP("Message", "the page holds no image")},
    Entry{MessageCode::PageTooSmallForForm,
          QT_TRANSLATE_NOOP("Message", "the page is too small to hold a form")},
    Entry{MessageCode::PageResolutionTooLow,
          QT_TRANSLATE_NOOP("Message", "the page's resolution is too low to read a form")},
    Entry{MessageCode::NothingPrinted,
          QT_TRANSLATE_NOOP("Message", "nothing is printed on the page")},
    Entry{MessageCode::NoTimingTrack,
          QT_TRANSLATE_NOOP("Message", "no timing track found on the page")},
    Entry{MessageCode::TimingMarksTooLight,
          QT_TRANSLATE_NOOP("Message", "the timing marks are too light to read the page")},
    Entry{MessageCode::TooManyTimingLines,
          QT_TRANSLATE_NOOP("Message", "the timing track holds %1 lines, more than the form has")},
    Entry{MessageCode::OrientationMarkMissing,
          QT_TRANSLATE_NOOP("Message",
                            "the page could not be registered: the orientation mark is not where "
                            "the form puts it (a mirrored page, or not this form)")},
    Entry{MessageCode::FormCodeUnreadable,
          QT_TRANSLATE_NOOP("Message",
                            "the page could not be registered: the form's code above the first "
                            "line cannot be read")},
    Entry{MessageCode::MarksOffBubbles,
          QT_TRANSLATE_NOOP("Message",
                            "the page could not be registered: the marks lie up to %1 of a pitch "
                            "off their bubbles")},
    Entry{MessageCode::BackReadAsFront,
          QT_TRANSLATE_NOOP("Message", "the page is the back of a form, read as a front")},
    Entry{MessageCode::FrontReadAsBack,
          QT_TRANSLATE_NOOP("Message", "the page is the front of a form, read as a back")},
    Entry{MessageCode::PrintedForAnotherLayout,
          QT_TRANSLATE_NOOP("Message", "%1: the page was printed for another layout")},
    Entry{MessageCode::StackEndsWithoutBack,
          QT_TRANSLATE_NOOP("Message", "%1: the stack ends without the back page")},
    Entry{MessageCode::BackOfAnotherSheet,
          QT_TRANSLATE_NOOP("Message", "%1: the back page is not of the same printed sheet as %2")},
    Entry{MessageCode::BackNotOfSameSheet,
          QT_TRANSLATE_NOOP("Message", "%1: the back page is not of the same printed sheet")},
    // SANE's words for its statuses, as sane_strstatus gives them.
    Entry{MessageCode::SaneSuccess, QT_TRANSLATE_NOOP("Message", "Success")},
    Entry{MessageCode::SaneUnsupported, QT_TRANSLATE_NOOP("Message", "Operation not supported")},
    Entry{MessageCode::SaneCancelled, QT_TRANSLATE_NOOP("Message", "Operation was canceled")},
    Entry{MessageCode::SaneDeviceBusy, QT_TRANSLATE_NOOP("Message", "Device busy")},
    Entry{MessageCode::SaneInvalid, QT_TRANSLATE_NOOP("Message", "Invalid argument")},
    Entry{MessageCode::SaneEndOfFile, QT_TRANSLATE_NOOP("Message", "End of file reached")},
    Entry{MessageCode::SaneJammed, QT_TRANSLATE_NOOP("Message", "Document feeder jammed")},
    Entry{MessageCode::SaneNoDocuments,
          QT_TRANSLATE_NOOP("Message", "Document feeder out of documents")},
    Entry{MessageCode::SaneCoverOpen, QT_TRANSLATE_NOOP("Message", "Scanner cover is open")},
    Entry{MessageCode::SaneIoError, QT_TRANSLATE_NOOP("Message", "Error during device I/O")},
    Entry{MessageCode::SaneNoMemory, QT_TRANSLATE_NOOP("Message", "Out of memory")},
    Entry{MessageCode::SaneAccessDenied,
          QT_TRANSLATE_NOOP("Message", "Access to resource has been denied")},
    // The scanner: SANE, its options, the pages it delivers and the journal's notes.
    Entry{MessageCode::SaneNotSetUp, QT_TRANSLATE_NOOP("Message", "SANE could not be set up: %1")},
    Entry{MessageCode::SaneCannotList,
          QT_TRANSLATE_NOOP("Message", "SANE could not list the scanners: %1")},
    Entry{MessageCode::ScannerCannotOpen,
          QT_TRANSLATE_NOOP("Message", "the scanner %1 cannot be opened: %2")},
    Entry{MessageCode::NoScannerNamed,
          QT_TRANSLATE_NOOP("Message", "no scanner named; varmok-cli scanners lists them")},
    Entry{MessageCode::NoScannersFound, QT_TRANSLATE_NOOP("Message", "no scanners found")},
    Entry{MessageCode::ScannerOptionNotNameValue,
          QT_TRANSLATE_NOOP("Message", "a scanner option is NAME=VALUE, not \"%1\"")},
    Entry{MessageCode::ScannerHasNoOption,
          QT_TRANSLATE_NOOP("Message", "the scanner has no option %1")},
    Entry{MessageCode::ScannerOptionNotInUse,
          QT_TRANSLATE_NOOP("Message", "the scanner's option %1 is not in use as it is set up")},
    Entry{MessageCode::ScannerOptionFixed,
          QT_TRANSLATE_NOOP("Message", "the scanner's option %1 cannot be set")},
    Entry{MessageCode::OptionTakesYesOrNo,
          QT_TRANSLATE_NOOP("Message", "option %1 takes yes or no, not \"%2\"")},
    Entry{MessageCode::OptionTakesNumbers,
          QT_TRANSLATE_NOOP("Message", "option %1 takes %2 numbers")},
    Entry{MessageCode::OptionTakesNumber,
          QT_TRANSLATE_NOOP("Message", "option %1 takes a number, not \"%2\"")},
    Entry{MessageCode::OptionTakesOneOf,
          QT_TRANSLATE_NOOP("Message", "option %1 takes one of: %2")},
    Entry{MessageCode::OptionOutOfRange,
          QT_TRANSLATE_NOOP("Message", "option %1 takes %2 to %3, not %4")},
    Entry{MessageCode::OptionNotOffered,
          QT_TRANSLATE_NOOP("Message", "option %1 takes one of: %2; not %3")},
    Entry{MessageCode::OptionValueChanged,
          QT_TRANSLATE_NOOP("Message", "option %1: the scanner took %2 as %3")},
    Entry{MessageCode::OptionTakesBytes,
          QT_TRANSLATE_NOOP("Message", "option %1 takes at most %2 bytes")},
    Entry{MessageCode::ScannerRefusedOption,
          QT_TRANSLATE_NOOP("Message", "the scanner refused %1=%2: %3")},
    Entry{MessageCode::ScanNotStarted,
          QT_TRANSLATE_NOOP("Message", "the scanner did not start the page: %1")},
    Entry{MessageCode::NoScanSize, QT_TRANSLATE_NOOP("Message", "no scan size: %1")},
    Entry{MessageCode::ScanStopped, QT_TRANSLATE_NOOP("Message", "the scan stopped: %1")},
    Entry{MessageCode::ScanCancelled, QT_TRANSLATE_NOOP("Message", "the scan was cancelled")},
    Entry{
        MessageCode::ScanFrameUnread,
        QT_TRANSLATE_NOOP("Message", "the scanner delivers a frame of %1 bits, %2 pixels a line")},
    Entry{MessageCode::ScanFrameTypeUnread,
          QT_TRANSLATE_NOOP("Message",
                            "the scanner delivers a frame type this program does not read")},
    Entry{MessageCode::ScanLinesTooShort,
          QT_TRANSLATE_NOOP("Message", "the scanner's lines are shorter than their pixels")},
    Entry{MessageCode::ScannedPageTooLarge, QT_TRANSLATE_NOOP("Message", "the page is too large")},
    Entry{MessageCode::ScanDeliveredNothing,
          QT_TRANSLATE_NOOP("Message", "the scanner delivered no image")},
    Entry{MessageCode::ScanColourIncomplete,
          QT_TRANSLATE_NOOP("Message", "the scanner delivered an incomplete colour page")},
    Entry{MessageCode::ScannedPageName, QT_TRANSLATE_NOOP("Message", "page %1")},
    Entry{MessageCode::PageNotScanned, QT_TRANSLATE_NOOP("Message", "%1 (not scanned)")},
    Entry{MessageCode::BackPageDidNotCome,
          QT_TRANSLATE_NOOP("Message", "page %1: the back page did not come: %2")},
    Entry{MessageCode::ScannedAfterLastSheet,
          QT_TRANSLATE_NOOP("Message", "scanned after the last sheet and not read")},
    Entry{MessageCode::CancelledWhileScanned,
          QT_TRANSLATE_NOOP("Message", "cancelled while it was scanned")},
    Entry{MessageCode::PagesLeftInScanner,
          QT_TRANSLATE_NOOP("Message",
                            "%1 page(s) went through the scanner after the last sheet and were not "
                            "read: put them back on the feeder")},
    // The scanner dialog.
    Entry{MessageCode::ScannerTitle, QT_TRANSLATE_NOOP("Message", "Scanner")},
    Entry{MessageCode::NoScannerMarkReader,
          QT_TRANSLATE_NOOP("Message", "No scanner: the mark reader")},
    Entry{MessageCode::ScannerDeviceLabel, QT_TRANSLATE_NOOP("Message", "Device")},
    Entry{MessageCode::ScannerSourceLabel, QT_TRANSLATE_NOOP("Message", "Source")},
    Entry{MessageCode::ScannerResolutionLabel, QT_TRANSLATE_NOOP("Message", "Resolution (dpi)")},
    Entry{MessageCode::ScannerBothSides,
          QT_TRANSLATE_NOOP("Message", "Both sides at once (duplex)")},
    Entry{MessageCode::ScannerFeederAutomatic, QT_TRANSLATE_NOOP("Message", "Feeder (automatic)")},
    // The scanner choice file; %1 the file, %2 the line.
    Entry{MessageCode::ScannerChoiceLine, QT_TRANSLATE_NOOP("Message", "%1, line %2: %3")},
    Entry{MessageCode::ScannerChoiceNotKeyValue, QT_TRANSLATE_NOOP("Message", "not key=value")},
    Entry{MessageCode::ScannerChoiceResolution,
          QT_TRANSLATE_NOOP("Message", "a resolution of 50 to 1200 dpi")},
    Entry{MessageCode::ScannerChoiceDuplex, QT_TRANSLATE_NOOP("Message", "duplex is 0 or 1")},
    Entry{MessageCode::ScannerChoiceUnknownKey, QT_TRANSLATE_NOOP("Message", "unknown key %1")},
    // What is wrong in a form description; %1 the key where one is named.
    Entry{MessageCode::FormSizeNegative,
          QT_TRANSLATE_NOOP("Message", "%1 is %2; it must be a size of 0 mm or more")},
    Entry{MessageCode::FormSizeZero,
          QT_TRANSLATE_NOOP("Message", "every size and pitch must be larger than 0 mm")},
    Entry{MessageCode::FormMinPitchTooLarge,
          QT_TRANSLATE_NOOP("Message", "min_line_pitch is larger than line_pitch")},
    Entry{MessageCode::FormLastLineAboveFirst,
          QT_TRANSLATE_NOOP("Message", "last_line_limit lies above first_line")},
    Entry{MessageCode::FormMarksTooLong,
          QT_TRANSLATE_NOOP("Message",
                            "timing marks and bubbles must be shorter than the line pitch")},
    Entry{MessageCode::FormBubblesTooWide,
          QT_TRANSLATE_NOOP("Message", "bubbles must be narrower than the channel pitch")},
    Entry{MessageCode::FormBubblesOffPage,
          QT_TRANSLATE_NOOP("Message", "the bubbles reach off the page")},
    Entry{MessageCode::FormTrackOffPage,
          QT_TRANSLATE_NOOP("Message", "the timing track reaches off the page")},
    Entry{MessageCode::FormBubblesNearTrack,
          QT_TRANSLATE_NOOP("Message", "the bubbles come within %1 mm of the timing track")},
    Entry{MessageCode::FormOrientationOffPage,
          QT_TRANSLATE_NOOP("Message", "the orientation mark lies off the page")},
    Entry{MessageCode::FormOrientationTouches,
          QT_TRANSLATE_NOOP("Message",
                            "the orientation mark touches the bubbles or the timing track")},
    Entry{
        MessageCode::FormOrientationCentred,
        QT_TRANSLATE_NOOP("Message", "the orientation mark must lie towards one side of the page")},
    Entry{MessageCode::FormBarcodeOffPage,
          QT_TRANSLATE_NOOP("Message", "the barcode area lies off the page")},
    Entry{MessageCode::FormBarcodeTouches,
          QT_TRANSLATE_NOOP(
              "Message",
              "the barcode area touches the bubbles, the timing track or the orientation mark")},
    Entry{MessageCode::FormLineNotKeyValue,
          QT_TRANSLATE_NOOP("Message", "expected \"key = value\"")},
    Entry{MessageCode::FormKeyWithoutValue, QT_TRANSLATE_NOOP("Message", "%1 has no value")},
    Entry{MessageCode::FormKeyTwice, QT_TRANSLATE_NOOP("Message", "%1 is given twice")},
    Entry{MessageCode::FormPageFirst,
          QT_TRANSLATE_NOOP("Message", "page must come before every other key")},
    Entry{MessageCode::FormPageSize,
          QT_TRANSLATE_NOOP("Message", "page is \"%1\"; it must be A4 or Letter")},
    Entry{MessageCode::FormTrackSide,
          QT_TRANSLATE_NOOP("Message", "track_side is \"%1\"; it must be left or right")},
    Entry{MessageCode::FormUnknownKey, QT_TRANSLATE_NOOP("Message", "unknown key \"%1\"")},
    Entry{MessageCode::FormNotMillimetres,
          QT_TRANSLATE_NOOP("Message", "%1 is \"%2\", not a number of millimetres")},
    // Forms printed for a layout.
    Entry{MessageCode::FormGeometryFault, QT_TRANSLATE_NOOP("Message", "the form geometry: %1")},
    Entry{MessageCode::LayoutWithoutLines,
          QT_TRANSLATE_NOOP("Message", "the layout expects no timing lines")},
    Entry{MessageCode::LayoutLinesBeyondPage,
          QT_TRANSLATE_NOOP("Message",
                            "the layout expects %1 timing lines; the page holds at most %2")},
    Entry{MessageCode::FieldBubblesLeftOut,
          QT_TRANSLATE_NOOP("Message",
                            "field %1: %2 of its bubbles lie beyond the form's %3 timing lines and "
                            "48 channels and are left out")},
    Entry{
        MessageCode::MarkBeyondLines,
        QT_TRANSLATE_NOOP("Message", "a mark falls on timing line %1, beyond the form's %2 lines")},
    Entry{MessageCode::BarcodeValueEmpty,
          QT_TRANSLATE_NOOP("Message", "the barcode value is empty")},
    Entry{MessageCode::NoSuchLayoutFile, QT_TRANSLATE_NOOP("Message", "%1: no such layout file")},
    Entry{MessageCode::ValuesTooManyLines, QT_TRANSLATE_NOOP("Message", "%1: more than %2 lines")},
    Entry{MessageCode::ValuesEmpty, QT_TRANSLATE_NOOP("Message", "%1: no values lines")},
    Entry{MessageCode::PdfCannotBeWritten,
          QT_TRANSLATE_NOOP("Message", "%1: the PDF cannot be written")},
    Entry{MessageCode::FolderHoldsPngs,
          QT_TRANSLATE_NOOP("Message", "%1 already holds PNG files; give an empty folder")},
    Entry{MessageCode::FolderCannotBeMade,
          QT_TRANSLATE_NOOP("Message", "%1: the folder cannot be made: %2")},
    Entry{MessageCode::ValuesLineFault, QT_TRANSLATE_NOOP("Message", "values line %1: %2")},

    // Scores and their reports, and the designer's window.
    Entry{MessageCode::KeyNotJson,
          QT_TRANSLATE_NOOP("Message", "the key is not valid JSON: %1 at byte %2")},
    Entry{MessageCode::KeyNotObject, QT_TRANSLATE_NOOP("Message", "the key is not a JSON object")},
    Entry{MessageCode::KeyStudentNotObject,
          QT_TRANSLATE_NOOP("Message", "\"student\" must be an object")},
    Entry{MessageCode::KeyStudentMemberNotText,
          QT_TRANSLATE_NOOP("Message", "\"student\": \"%1\" must be a text")},
    Entry{MessageCode::KeyMemberNotNumber,
          QT_TRANSLATE_NOOP("Message", "the key: \"%1\" must be a number")},
    Entry{MessageCode::KeyNegativeDeduction,
          QT_TRANSLATE_NOOP("Message", "\"wrongPerCorrect\" must be 0 (no deduction) or more")},
    Entry{MessageCode::KeyDeductionOutOfRange,
          QT_TRANSLATE_NOOP("Message",
                            "\"wrongPerCorrect\" must be 0 (no deduction) or from %1 to %2")},
    Entry{MessageCode::KeyBaseOutOfRange,
          QT_TRANSLATE_NOOP("Message", "\"base\" must be from -%1 to %1")},
    Entry{MessageCode::KeyWeightOutOfRange,
          QT_TRANSLATE_NOOP("Message", "test \"%1\": \"weight\" must be from -%2 to %2")},
    Entry{MessageCode::KeyCancelledRule,
          QT_TRANSLATE_NOOP("Message", "\"cancelledCountAs\" must be \"correct\" or \"removed\"")},
    Entry{MessageCode::KeyNoTests, QT_TRANSLATE_NOOP("Message", "the key has no \"tests\"")},
    Entry{MessageCode::KeyTestNotObject, QT_TRANSLATE_NOOP("Message", "test %1 is not an object")},
    Entry{MessageCode::KeyTestNoName, QT_TRANSLATE_NOOP("Message", "test %1 has no \"name\"")},
    Entry{MessageCode::KeyTestNamedTwice,
          QT_TRANSLATE_NOOP("Message", "test \"%1\" is named twice")},
    Entry{MessageCode::KeyTestMemberNotText,
          QT_TRANSLATE_NOOP("Message", "test \"%1\": \"%2\" must be a text")},
    Entry{MessageCode::KeyTestMemberNotNumber,
          QT_TRANSLATE_NOOP("Message", "test \"%1\": \"%2\" must be a number")},
    Entry{
        MessageCode::KeyTestNoKeys,
        QT_TRANSLATE_NOOP(
            "Message", "test \"%1\" has no \"keys\" (an object of booklet types and their keys)")},
    Entry{MessageCode::KeyBookletKeyNotText,
          QT_TRANSLATE_NOOP("Message", "test \"%1\": the key of booklet \"%2\" must be a text")},
    Entry{
        MessageCode::KeyOrderNotObject,
        QT_TRANSLATE_NOOP("Message", "test \"%1\": \"order\" must be an object of booklet types")},
    Entry{MessageCode::KeyOrderNotList,
          QT_TRANSLATE_NOOP(
              "Message",
              "test \"%1\": the order of booklet \"%2\" must be a list of question numbers")},
    Entry{MessageCode::KeyOrderNotNumber,
          QT_TRANSLATE_NOOP("Message",
                            "test \"%1\": the order of booklet \"%2\" holds something that is not "
                            "a question number")},
    Entry{MessageCode::KeyCancelledNotList,
          QT_TRANSLATE_NOOP("Message",
                            "test \"%1\": \"cancelled\" must be a list of question numbers")},
    Entry{
        MessageCode::KeyCancelledNotNumber,
        QT_TRANSLATE_NOOP(
            "Message", "test \"%1\": \"cancelled\" holds something that is not a question number")},
    Entry{MessageCode::PlanNoField,
          QT_TRANSLATE_NOOP("Message", "test \"%1\": the layout has no field \"%2\"")},
    Entry{MessageCode::PlanFieldTwice,
          QT_TRANSLATE_NOOP("Message", "test \"%1\": the layout has more than one field \"%2\"")},
    Entry{
        MessageCode::PlanFieldNotMarked,
        QT_TRANSLATE_NOOP("Message", "test \"%1\": the field \"%2\" does not hold marked answers")},
    Entry{MessageCode::PlanFieldNoQuestions,
          QT_TRANSLATE_NOOP("Message", "test \"%1\": the field \"%2\" holds no questions")},
    Entry{
        MessageCode::PlanBookletNotInField,
        QT_TRANSLATE_NOOP(
            "Message",
            "test \"%1\", booklet %2: the booklet field \"%3\" cannot hold %2 (its letters: %4)")},
    Entry{MessageCode::PlanKeyLength,
          QT_TRANSLATE_NOOP("Message",
                            "test \"%1\", booklet %2: the key has %3 letters, the field \"%4\" "
                            "holds %5 questions")},
    Entry{MessageCode::PlanKeyLetter,
          QT_TRANSLATE_NOOP("Message",
                            "test \"%1\", booklet %2: letter \"%3\" of question %4 is not one of "
                            "the field's letters %5")},
    Entry{MessageCode::PlanOrderLength,
          QT_TRANSLATE_NOOP(
              "Message", "test \"%1\", booklet %2: the order lists %3 questions, the test has %4")},
    Entry{MessageCode::PlanOrderNotEachOnce,
          QT_TRANSLATE_NOOP("Message",
                            "test \"%1\", booklet %2: the order must list each of the questions 1 "
                            "to %3 once (%4 at place %5)")},
    Entry{MessageCode::PlanOrderOfA,
          QT_TRANSLATE_NOOP("Message",
                            "test \"%1\", booklet A: booklet A numbers the questions; its order "
                            "can only be 1 to %2")},
    Entry{MessageCode::PlanOrderWithoutKey,
          QT_TRANSLATE_NOOP("Message", "test \"%1\": booklet %2 has an order but no key")},
    Entry{MessageCode::PlanCancelledBeyond,
          QT_TRANSLATE_NOOP("Message",
                            "test \"%1\": cancelled question %2 is not among its %3 questions")},
    Entry{MessageCode::PlanNoNumberField,
          QT_TRANSLATE_NOOP("Message", "\"student\": the layout has no number field \"%1\"")},
    Entry{MessageCode::PlanNoNameField,
          QT_TRANSLATE_NOOP("Message", "\"student\": the layout has no name field \"%1\"")},
    Entry{MessageCode::PlanNoBookletField,
          QT_TRANSLATE_NOOP("Message", "\"student\": the layout has no booklet field \"%1\"")},
    Entry{MessageCode::PlanStudentFieldTwice,
          QT_TRANSLATE_NOOP("Message", "\"student\": the layout has more than one field \"%1\"")},
    Entry{MessageCode::PlanSeveralBooklets,
          QT_TRANSLATE_NOOP("Message",
                            "test \"%1\" has keys for several booklet types, and \"student\" names "
                            "no booklet field")},
    Entry{MessageCode::ScoreLayoutUnreadable,
          QT_TRANSLATE_NOOP("Message", "cannot read the layout: %1")},
    Entry{MessageCode::ScoreLayoutNoFields,
          QT_TRANSLATE_NOOP("Message", "the layout %1 defines no fields")},
    Entry{MessageCode::ScoreKeyUnusable, QT_TRANSLATE_NOOP("Message", "cannot use the key: %1")},
    Entry{MessageCode::ScoreKeyDoesNotFit,
          QT_TRANSLATE_NOOP("Message", "the key does not fit the layout: %1")},
    Entry{MessageCode::ScoreDataUnreadable,
          QT_TRANSLATE_NOOP("Message", "cannot read the data file: %1")},
    Entry{MessageCode::ScoreFolderNotMade,
          QT_TRANSLATE_NOOP("Message", "cannot make the folder %1: %2")},
    Entry{MessageCode::ScoreNothingScored,
          QT_TRANSLATE_NOOP("Message", "none of the %1 records could be scored: %2")},
    Entry{MessageCode::ScoreMostNotScored,
          QT_TRANSLATE_NOOP("Message",
                            "%1 of the %2 records are not scored, most for one reason: %3")},
    Entry{MessageCode::ScoreCauseDataUtf8,
          QT_TRANSLATE_NOOP("Message",
                            "the data file %1 is written in UTF-8, but the layout reads "
                            "windows-1254, so each Turkish letter comes out as two characters; "
                            "score it with the layout saved in UTF-8")},
    Entry{MessageCode::ScoreCauseDataAnsi,
          QT_TRANSLATE_NOOP("Message",
                            "the data file %1 is written in windows-1254, but the layout reads "
                            "UTF-8; score it with the layout saved in windows-1254")},
    Entry{MessageCode::LayoutUtf8WithoutMark,
          QT_TRANSLATE_NOOP("Message",
                            "the layout %1 is written in UTF-8 without a byte-order mark, so it "
                            "is read as windows-1254 and each Turkish letter comes out as two "
                            "characters; save it again in UTF-8 with the mark")},
    Entry{MessageCode::ScoreCauseRecordWidth,
          QT_TRANSLATE_NOOP("Message",
                            "the records do not fit the layout's columns: is it the layout they "
                            "were read with, and is the separator theirs?")},
    Entry{MessageCode::ScoreCauseBookletField,
          QT_TRANSLATE_NOOP("Message",
                            "the field \"%1\" holds no booklet type of the key: is it the "
                            "booklet field?")},
    Entry{MessageCode::ScoreShortRecord,
          QT_TRANSLATE_NOOP("Message", "Short record: %1 characters, the layout expects %2")},
    Entry{MessageCode::ScoreShortSeparatedRecord,
          QT_TRANSLATE_NOOP("Message", "Short record: %1 fields, the layout expects %2")},
    Entry{MessageCode::ScoreBookletBlank, QT_TRANSLATE_NOOP("Message", "Booklet type blank")},
    Entry{MessageCode::ScoreBookletMultiple,
          QT_TRANSLATE_NOOP("Message", "Booklet type marked more than once")},
    Entry{MessageCode::ScoreBookletNoKey,
          QT_TRANSLATE_NOOP("Message", "No key for booklet type \"%1\"")},
    Entry{MessageCode::ScoreAnswersLength,
          QT_TRANSLATE_NOOP("Message",
                            "The field of \"%1\" has %2 characters, %3 questions expected")},
    Entry{MessageCode::ScoreTestNoBookletKey,
          QT_TRANSLATE_NOOP("Message", "Test \"%1\" has no key for booklet %2")},
    Entry{MessageCode::ScoreRecordNote, QT_TRANSLATE_NOOP("Message", "Record %1: %2")},
    Entry{MessageCode::ScoreNotALetter,
          QT_TRANSLATE_NOOP("Message", "\"%2\", not a letter, counted wrong in the field \"%1\"")},
    Entry{MessageCode::ScoreTornTail,
          QT_TRANSLATE_NOOP(
              "Message",
              "The last %1 bytes of the file are a record cut off without a line end; not read")},
    Entry{MessageCode::ScoreSummary,
          QT_TRANSLATE_NOOP("Message", "%1 records, %2 scored, %3 not scored.")},
    Entry{MessageCode::ItemNegativeR, QT_TRANSLATE_NOOP("Message", "r negative")},
    Entry{MessageCode::ItemWrongBeatsKey,
          QT_TRANSLATE_NOOP("Message", "%1 chosen more often than the key")},
    Entry{MessageCode::ItemCancelled, QT_TRANSLATE_NOOP("Message", "cancelled")},
    Entry{MessageCode::ItemWarnings, QT_TRANSLATE_NOOP("Message", "Warning")},
    Entry{MessageCode::ReportTitle, QT_TRANSLATE_NOOP("Message", "Exam results")},
    Entry{MessageCode::ReportStudents, QT_TRANSLATE_NOOP("Message", "Students scored")},
    Entry{MessageCode::ReportMean, QT_TRANSLATE_NOOP("Message", "Mean")},
    Entry{MessageCode::ReportSd, QT_TRANSLATE_NOOP("Message", "Std. dev.")},
    Entry{MessageCode::ReportMedian, QT_TRANSLATE_NOOP("Message", "Median")},
    Entry{MessageCode::ReportFlagged, QT_TRANSLATE_NOOP("Message", "Questions flagged")},
    Entry{MessageCode::ReportFiguresExplained,
          QT_TRANSLATE_NOOP(
              "Message",
              "Std. dev.: the sample standard deviation of the nets. KR-20: the Kuder-Richardson "
              "20 reliability over the questions not cancelled. p: the share of scored students "
              "who answered the question correctly. r: the correlation between answering the "
              "question correctly and the number of correct answers to the test's other questions "
              "not cancelled (corrected point-biserial).")},
    Entry{MessageCode::ReportNotes, QT_TRANSLATE_NOOP("Message", "To look at in the data file:")},
    Entry{MessageCode::ReportMoreNotes, QT_TRANSLATE_NOOP("Message", "… and %1 more notes")},
    Entry{MessageCode::ReportTestFigures,
          QT_TRANSLATE_NOOP(
              "Message",
              "Students: %1    Mean: %2    Standard deviation: %3    Median: %4    KR-20: %5")},
    Entry{MessageCode::ReportFlagsExplained,
          QT_TRANSLATE_NOOP(
              "Message",
              "Marked rows: r negative (the question goes against the rest of the test) or a wrong "
              "choice chosen more often than the key (the key may be wrong).")},
    Entry{MessageCode::ReportRanking, QT_TRANSLATE_NOOP("Message", "Ranking")},
    Entry{MessageCode::ReportBooklet, QT_TRANSLATE_NOOP("Message", "Bkl.")},
    Entry{MessageCode::ReportUnscored, QT_TRANSLATE_NOOP("Message", "Records not scored")},
    Entry{MessageCode::ReportRecord, QT_TRANSLATE_NOOP("Message", "Record")},
    Entry{MessageCode::HistogramTitle,
          QT_TRANSLATE_NOOP("Message", "Distribution of nets (%1 students)")},
    Entry{MessageCode::HistogramEmpty, QT_TRANSLATE_NOOP("Message", "No student scored")},
    Entry{MessageCode::HistogramMean, QT_TRANSLATE_NOOP("Message", "mean %1")},
    Entry{MessageCode::ResultsTitle, QT_TRANSLATE_NOOP("Message", "Results")},
    Entry{MessageCode::ResultsLayoutFile, QT_TRANSLATE_NOOP("Message", "Layout file")},
    Entry{MessageCode::ResultsDataFile, QT_TRANSLATE_NOOP("Message", "Data file")},
    Entry{MessageCode::ResultsAnswerKey, QT_TRANSLATE_NOOP("Message", "Answer key")},
    Entry{MessageCode::ResultsChoose, QT_TRANSLATE_NOOP("Message", "Choose…")},
    Entry{MessageCode::ResultsScore, QT_TRANSLATE_NOOP("Message", "&Score")},
    Entry{MessageCode::ResultsDecimalMark, QT_TRANSLATE_NOOP("Message", "Decimal mark")},
    Entry{MessageCode::ResultsComma, QT_TRANSLATE_NOOP("Message", "comma")},
    Entry{MessageCode::ResultsPoint, QT_TRANSLATE_NOOP("Message", "point")},
    Entry{MessageCode::ResultsWriteFiles, QT_TRANSLATE_NOOP("Message", "&Write Files…")},
    Entry{MessageCode::ResultsClose, QT_TRANSLATE_NOOP("Message", "&Close")},
    Entry{MessageCode::ResultsStudents, QT_TRANSLATE_NOOP("Message", "Students")},
    Entry{MessageCode::ResultsQuestions, QT_TRANSLATE_NOOP("Message", "Questions")},
    Entry{MessageCode::ResultsDistribution, QT_TRANSLATE_NOOP("Message", "Distribution")},
    Entry{MessageCode::ResultsFolder, QT_TRANSLATE_NOOP("Message", "Folder for the results")},
    Entry{MessageCode::ResultsWritten, QT_TRANSLATE_NOOP("Message", "Written: %1")},
    Entry{MessageCode::ResultsTestFigures,
          QT_TRANSLATE_NOOP("Message", "Mean %1   Standard deviation %2   Median %3   KR-20 %4")},
    Entry{MessageCode::DesignerTitle, QT_TRANSLATE_NOOP("Message", "Layout Designer — %1")},
    Entry{MessageCode::DesignerNew, QT_TRANSLATE_NOOP("Message", "New")},
    Entry{MessageCode::DesignerOpen, QT_TRANSLATE_NOOP("Message", "Open…")},
    Entry{MessageCode::DesignerSave, QT_TRANSLATE_NOOP("Message", "Save")},
    Entry{MessageCode::DesignerSaveAs, QT_TRANSLATE_NOOP("Message", "Save As…")},
    Entry{MessageCode::DesignerUndo, QT_TRANSLATE_NOOP("Message", "Undo")},
    Entry{MessageCode::DesignerRedo, QT_TRANSLATE_NOOP("Message", "Redo")},
    Entry{MessageCode::DesignerDelete, QT_TRANSLATE_NOOP("Message", "Delete Field")},
    Entry{MessageCode::DesignerZoomIn, QT_TRANSLATE_NOOP("Message", "Zoom In")},
    Entry{MessageCode::DesignerZoomOut, QT_TRANSLATE_NOOP("Message", "Zoom Out")},
    Entry{MessageCode::DesignerTry, QT_TRANSLATE_NOOP("Message", "Try It")},
    Entry{MessageCode::DesignerClearMarks, QT_TRANSLATE_NOOP("Message", "Clear Marks")},
    Entry{MessageCode::DesignerPrint, QT_TRANSLATE_NOOP("Message", "Print a Test Form…")},
    Entry{MessageCode::DesignerWizard, QT_TRANSLATE_NOOP("Message", "Wizard…")},
    Entry{MessageCode::DesignerUp, QT_TRANSLATE_NOOP("Message", "Up")},
    Entry{MessageCode::DesignerDown, QT_TRANSLATE_NOOP("Message", "Down")},
    Entry{MessageCode::DesignerFields, QT_TRANSLATE_NOOP("Message", "Fields (record order)")},
    Entry{MessageCode::DesignerProperties, QT_TRANSLATE_NOOP("Message", "Properties")},
    Entry{MessageCode::DesignerFindings, QT_TRANSLATE_NOOP("Message", "Findings")},
    Entry{MessageCode::DesignerRecord, QT_TRANSLATE_NOOP("Message", "Record columns")},
    Entry{MessageCode::DesignerTryResult, QT_TRANSLATE_NOOP("Message", "Try-it result")},
    Entry{MessageCode::DesignerFieldGroup, QT_TRANSLATE_NOOP("Message", "Chosen field")},
    Entry{MessageCode::DesignerHeaderGroup, QT_TRANSLATE_NOOP("Message", "Layout header")},
    Entry{MessageCode::DesignerTypeLabel, QT_TRANSLATE_NOOP("Message", "What it holds")},
    Entry{MessageCode::DesignerDirectionLabel, QT_TRANSLATE_NOOP("Message", "Direction")},
    Entry{MessageCode::DesignerGapLabel, QT_TRANSLATE_NOOP("Message", "Gap between bubbles")},
    Entry{MessageCode::DesignerLettersLabel,
          QT_TRANSLATE_NOOP("Message", "Letters (options end with ~)")},
    Entry{MessageCode::DesignerCodeLabel, QT_TRANSLATE_NOOP("Message", "Group / orientation code")},
    Entry{MessageCode::DesignerLabelLabel, QT_TRANSLATE_NOOP("Message", "Label (lowest value)")},
    Entry{MessageCode::DesignerHighestLabel, QT_TRANSLATE_NOOP("Message", "Highest value")},
    Entry{MessageCode::DesignerTitleLabel, QT_TRANSLATE_NOOP("Message", "Title")},
    Entry{MessageCode::DesignerLinesLabel, QT_TRANSLATE_NOOP("Message", "First timing line")},
    Entry{MessageCode::DesignerLinesToLabel, QT_TRANSLATE_NOOP("Message", "Last timing line")},
    Entry{MessageCode::DesignerChannelsLabel, QT_TRANSLATE_NOOP("Message", "First channel")},
    Entry{MessageCode::DesignerChannelsToLabel, QT_TRANSLATE_NOOP("Message", "Last channel")},
    Entry{MessageCode::DesignerBackLabel, QT_TRANSLATE_NOOP("Message", "On the back")},
    Entry{MessageCode::DesignerLineCountLabel, QT_TRANSLATE_NOOP("Message", "Timing lines")},
    Entry{MessageCode::DesignerThresholdLabel, QT_TRANSLATE_NOOP("Message", "Mark threshold")},
    Entry{MessageCode::DesignerMultiMarkLabel, QT_TRANSLATE_NOOP("Message", "Double-mark text")},
    Entry{MessageCode::DesignerBlankLabel, QT_TRANSLATE_NOOP("Message", "Blank text")},
    Entry{MessageCode::DesignerReversedLabel, QT_TRANSLATE_NOOP("Message", "Read turned (180°)")},
    Entry{MessageCode::DesignerUtf8Label, QT_TRANSLATE_NOOP("Message", "Save as UTF-8")},
    Entry{MessageCode::DesignerSaveChanges,
          QT_TRANSLATE_NOOP("Message",
                            "Saving will also change this in the file:\n\n%1\n\nSave anyway?")},
    Entry{MessageCode::DesignerDiscard,
          QT_TRANSLATE_NOOP("Message", "There are unsaved changes. Discard them?")},
    Entry{MessageCode::DesignerLayoutFiles, QT_TRANSLATE_NOOP("Message", "Layout File (*.fmt)")},
    Entry{MessageCode::DesignerPaper, QT_TRANSLATE_NOOP("Message", "Paper")},
    Entry{MessageCode::DesignerPrintSaveFirst,
          QT_TRANSLATE_NOOP("Message", "Save the layout before printing it.")},
    Entry{MessageCode::DesignerPrinted, QT_TRANSLATE_NOOP("Message", "Test form written: %1")},
    Entry{MessageCode::DesignerWizardNumber, QT_TRANSLATE_NOOP("Message", "Student number digits")},
    Entry{MessageCode::DesignerWizardName, QT_TRANSLATE_NOOP("Message", "Name letters")},
    Entry{MessageCode::DesignerWizardBooklets, QT_TRANSLATE_NOOP("Message", "Booklet types")},
    Entry{MessageCode::DesignerWizardTests,
          QT_TRANSLATE_NOOP("Message", "Tests (NAME:COUNT,NAME:COUNT)")},
    Entry{MessageCode::DesignerWizardTestsExample, QT_TRANSLATE_NOOP("Message", "Maths:40")},
    Entry{MessageCode::DesignerWizardChoices, QT_TRANSLATE_NOOP("Message", "Choices")},
    Entry{MessageCode::DesignerWizardLines,
          QT_TRANSLATE_NOOP("Message", "Timing lines (0: fewest)")},
    Entry{MessageCode::DesignerNoField, QT_TRANSLATE_NOOP("Message", "No field chosen")},
    Entry{MessageCode::DesignerNoFindings, QT_TRANSLATE_NOOP("Message", "No findings")},
};

struct SystemEntry {
    int error;
    const char* source;
};

// The system's failures an operator meets when a record is written; others are told in the
// system's own words.
constexpr std::array kSystemErrors{
    SystemEntry{ENOSPC, QT_TRANSLATE_NOOP("Message", "No space left on device")},
    SystemEntry{EFBIG, QT_TRANSLATE_NOOP("Message", "File too large")},
    SystemEntry{EDQUOT, QT_TRANSLATE_NOOP("Message", "Disk quota exceeded")},
    SystemEntry{EACCES, QT_TRANSLATE_NOOP("Message", "Permission denied")},
    SystemEntry{EPERM, QT_TRANSLATE_NOOP("Message", "Operation not permitted")},
    SystemEntry{EROFS, QT_TRANSLATE_NOOP("Message", "Read-only file system")},
    SystemEntry{EIO, QT_TRANSLATE_NOOP("Message", "Input/output error")},
    SystemEntry{ENOENT, QT_TRANSLATE_NOOP("Message", "No such file or directory")},
    SystemEntry{ENOTDIR, QT_TRANSLATE_NOOP("Message", "Not a directory")},
    SystemEntry{EISDIR, QT_TRANSLATE_NOOP("Message", "Is a directory")},
    SystemEntry{EMFILE, QT_TRANSLATE_NOOP("Message", "Too many open files")},
    SystemEntry{ENAMETOOLONG, QT_TRANSLATE_NOOP("Message", "File name too long")},
};

const QTranslator& Turkish() {
    // Loaded once, kept for the program's life; built into the program by lrelease.
    static const QTranslator* const translator = [] {
        auto* loaded = new QTranslator;
        (void)loaded->load(u":/varmok/i18n/varmok_tr.qm"_s);
        return loaded;
    }();
    return *translator;
}

// %1.. replaced in one pass, so that an argument holding "%2" stays as it is.
QString Fill(const QString& text, const QStringList& args) {
    QString filled;
    filled.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1].isDigit()) {
            const int n = text[i + 1].digitValue();
            if (n >= 1 && n <= args.size()) {
                filled += args[n - 1];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

QString InLanguage(const char* source, int language) {
    if (language != 1) {
        const QString turkish = Turkish().translate(kContext, source);
        if (!turkish.isEmpty()) return turkish;
    }
    return QString::fromUtf8(source);
}

}  // namespace

QList<MessageCode> AllMessageCodes() {
    QList<MessageCode> codes;
    for (const Entry& entry : kCatalogue) codes.append(entry.code);
    return codes;
}

QStringList AllMessageSources() {
    QStringList sources;
    for (const Entry& entry : kCatalogue) sources.append(QString::fromUtf8(entry.source));
    for (const SystemEntry& entry : kSystemErrors) sources.append(QString::fromUtf8(entry.source));
    return sources;
}

QList<int> WordedSystemErrors() {
    QList<int> errors;
    for (const SystemEntry& entry : kSystemErrors) errors.append(entry.error);
    return errors;
}

QString MessageSource(MessageCode code) {
    for (const Entry& entry : kCatalogue)
        if (entry.code == code) return QString::fromUtf8(entry.source);
    return {};
}

QString MessageText(const Message& message, int language) {
    if (message.code == MessageCode::SystemError) {
        const int error = message.args.value(0).toInt();
        for (const SystemEntry& entry : kSystemErrors)
            if (entry.error == error) return InLanguage(entry.source, language);
        return qt_error_string(error);
    }
    for (const Entry& entry : kCatalogue)
        if (entry.code == message.code)
            return Fill(InLanguage(entry.source, language), message.args);
    return {};
}

QString TurkishOf(const QString& source) {
    return Turkish().translate(kContext, source.toUtf8().constData());
}

}  // namespace varmok
