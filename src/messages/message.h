#pragma once

#include <QString>
#include <QStringList>

namespace varmok {

// Messages of the program's own (not the fixed texts the operator knows from the reader's
// software): each has a code and its arguments, and becomes words only where it is shown, in
// the interface language. The English wording is the message's source; the Turkish one lives
// in the program's translation file (messages/varmok_tr.ts), built by lrelease.
enum class MessageCode {
    None,
    // Why a record could not be written.
    RecordNotInCodePage,  // %1 the record
    RecordNotUtf8,
    FileReplacedWhileWriting,  // %1 the file
    FileNotOpen,
    // The data file's last record has no line end; %1 its bytes, %2 where it goes.
    TornLastRecord,
    // The UTF-8 copy of a run gave up; %1 the copy, %2 why.
    CopyStoppedFollowing,
    CopyNotWrittenAgain,
    // What stands where a file should be; %1 the path.
    IsFolder,
    IsPipe,
    IsDevice,
    IsSocket,
    NotPlainFile,
    IsLink,
    FileMissing,
    LinkLoops,
    LinkToNothing,
    // Qt's own words for a file it will not open.
    QtOpenedFolder,
    QtNoFileName,
    // The window's own words: the end of a run, what cannot be opened, the offline page, the
    // sheet beside a question and the sides of the mark view.
    RunSummaryCounts,
    RunSummaryPace,
    NoFileManager,
    NoBrowser,
    OfflineNoConnection,
    OfflineLater,
    SheetInRun,
    FieldInQuestion,
    NotReadYet,
    // The legend of a refused page's picture, and where the command line wrote it (%1).
    FoundOnPage,
    ExpectedOnPage,
    PagePictureAt,
    FrontSide,
    BackSide,
    // A failure the system reported; %1 its error number.
    SystemError,

    // Records and the run's files.
    ReadingNeedsUsbReader,
    RejectNotWritten,  // %1 why
    // The record of a sheet could not be written; %1 why, %2 where the sheet went.
    RecordNotWritten,
    SheetInRejectTray,
    SheetAmongReadOnes,
    // A layout nothing can be read with; %1 its file.
    LayoutWithoutFields,
    LayoutWithErrors,
    MoreLayoutErrors,  // %1 how many more
    // A file of ours that cannot be used, read whole or saved; %1 the file.
    FileCannotBeUsed,   // %2 why
    FileTooLarge,       // %2 the most bytes
    FileCannotBeSaved,  // %2 why
    OutputIsInput,      // %1 the output
    // The settings file; %1 its path.
    SettingsNotSaved,  // %2 why
    ProgramFolderIs,

    // What is found wrong in a layout, and layouts loaded, saved and made.
    // A layout's findings, whole lines: the field (%1 its number, %2 its title) and what is wrong.
    FindingNoFields,
    FindingNoLineCount,
    FindingOutsideGrid,
    FindingLastLineBeforeFirst,
    FindingLastChannelBeforeFirst,
    FindingBeyondTimingLines,
    FindingNoDirection,
    FindingOverlap,
    FindingTooFewLetters,
    FindingTooManyLetters,
    FindingDuplicateTitle,
    FindingBackFieldOutOfOrder,
    FindingTooManyFields,
    FindingLinesAfterEmptyLine,
    FindingBoundNotNumber,
    LayoutCheckCounts,
    // Why a layout cannot be written.
    LayoutHeaderUnwritable,
    LayoutFieldUnwritable,
    LayoutEmptyMarkTexts,
    LayoutNotInCodePage,
    LayoutNotWrittenAsIs,
    LayoutFileTooLarge,  // %1 its bytes, %2 the most a layout file may hold
    // What saving a layout file changes in it.
    ChangeLineEnds,
    ChangeFinalLineEnd,
    ChangeInvalidBytes,
    ChangeEncoding,
    ChangeHeaderValue,
    ChangeHeaderRest,
    ChangeFieldValue,
    ChangeFieldValue5,
    ChangeExtraValues,
    ChangeLinesAfterEmptyLine,
    ChangeLinesBeyondLimit,
    ChangeOtherLine,
    // The designer's field list, record columns and try-out.
    DesignerNewFieldTitle,
    DesignerFrontFieldItem,
    DesignerBackFieldItem,
    DesignerRecordWidth,
    DesignerFieldNotInRecord,
    DesignerFieldColumns,
    TryRecord,
    TryQuestions,
    TryNoQuestions,
    TryValues,
    TryBarcodeZeros,
    TryOutOfRange,
    TryRejected,
    TryFaultyFields,
    TryStops,
    // What a field's type letter and direction make of it.
    TypeMarks,
    TypeAnswers,
    TypeRequired,
    TypeUnique,
    TypeGroupKey,
    TypeGroupBlankOrDouble,
    TypeGroupDouble,
    TypeDoubleFaulty,
    TypeBlankOrDoubleFaulty,
    TypeHidden,
    TypeRange,
    TypeAllOrNothing,
    TypeRunningWhenBlank,
    TypeStopValue,
    TypeShown,
    TypeSeparated,
    TypeBinary,
    TypeGroupsOfFour,
    TypeBitRows,
    TypeBox,
    TypeQuotedList,
    TypeByLine,
    TypeByChannel,
    TypeFixedText,
    TypeConstant,
    TypeRunningNumber,
    TypeBarcode,
    DirectionAcross,
    DirectionDown,
    DirectionBox,
    DirectionNone,
    // The layout wizard: why its answers give no layout, and the titles it writes.
    WizardBookletTooFew,
    WizardBookletTooMany,
    WizardBookletReserved,
    WizardBookletTwice,
    WizardChoicesTooFew,
    WizardChoicesTooMany,
    WizardChoicesReserved,
    WizardChoicesTwice,
    WizardNotNameCount,
    WizardNumberDigits,
    WizardNameLetters,
    WizardBadTestName,
    WizardTestTwice,
    WizardTestWithoutQuestions,
    WizardNoField,
    WizardTimingLines,
    WizardIdentityLines,
    WizardTestsChannels,
    WizardNotPlaced,
    WizardNumberLabel,
    WizardNumberTitle,
    WizardNameLabel,
    WizardNameTitle,
    WizardBookletLabel,
    WizardBookletTitle,
    // Why a layout file's values were read as they were; %1 the line of the file.
    LoaderValueNotNumber,
    LoaderValueOutOfRange,
    LoaderLineCountNotNumber,
    LoaderLineCountOutOfRange,
    LoaderThresholdNotNumber,
    LoaderThresholdOutOfRange,
    LoaderOutsideGrid,
    LoaderEmpty,
    LoaderTooManyFields,
    LoaderNoEquals,

    // Scanned pages and scanners.
    // The words of the scanned-page statuses.
    PageTooLarge,
    PageTooSmall,
    FrontNotRegistered,
    BackNotRegistered,
    NotFrontOfForm,
    NotBackOfForm,
    FrontMarkInDoubt,
    BackMarkInDoubt,
    // Why a page file is refused or cannot be read; %1 the file or its page.
    PageOfFile,
    ThePageFile,
    PageFileTooLarge,
    PageFileTooManyBytes,
    NotReadableImage,
    NoImageData,
    NotReadablePdfPage,
    NotReadablePdfFile,
    PageCannotBeRendered,
    StackFolderMissing,
    StackOfBothKinds,
    PageNameNotUtf8,
    PageFileMissing,
    TooManyPages,
    NoSuchPage,
    PageFileHasNoPage,
    PdfPagesFromFiles,
    ImageLargerThanPage,
    PdfPageLargerThanPage,
    DamagedPng,
    DamagedJpeg,
    DamagedTiff,
    NotReadableTiff,
    TiffNotOpen,
    TiffHasNoPage,
    PdfRendererMissing,
    PdfRendererNotStarted,
    PdfRendererTooSlow,
    PdfRendererFailed,
    PdfRendererNoCount,
    PdfRendererNoPage,
    // Why a scanned page cannot be read with certainty.
    PageTooSmallPixels,
    PageNoGreyImage,
    PageHoldsNoImage,
    PageTooSmallForForm,
    PageResolutionTooLow,
    NothingPrinted,
    NoTimingTrack,
    TimingMarksTooLight,
    TooManyTimingLines,
    OrientationMarkMissing,
    FormCodeUnreadable,
    MarksOffBubbles,
    MarkInDoubt,
    MarksLightAsPrint,
    BackReadAsFront,
    FrontReadAsBack,
    PrintedForAnotherLayout,
    StackEndsWithoutBack,
    BackOfAnotherSheet,
    BackNotOfSameSheet,
    // SANE's words for its statuses, as sane_strstatus gives them.
    SaneSuccess,
    SaneUnsupported,
    SaneCancelled,
    SaneDeviceBusy,
    SaneInvalid,
    SaneEndOfFile,
    SaneJammed,
    SaneNoDocuments,
    SaneCoverOpen,
    SaneIoError,
    SaneNoMemory,
    SaneAccessDenied,
    // The scanner: SANE, its options, the pages it delivers and the journal's notes.
    SaneNotSetUp,
    SaneCannotList,
    ScannerCannotOpen,
    NoScannerNamed,
    NoScannersFound,
    ScannerOptionNotNameValue,
    ScannerHasNoOption,
    ScannerOptionNotInUse,
    ScannerOptionFixed,
    OptionTakesYesOrNo,
    OptionTakesNumbers,
    OptionTakesNumber,
    OptionTakesOneOf,
    OptionOutOfRange,    // %1 the option, %2 least, %3 most, %4 the value given
    OptionNotOffered,    // %1 the option, %2 the values offered, %3 the value given
    OptionValueChanged,  // %1 the option, %2 the value given, %3 the value in force
    OptionTakesBytes,
    ScannerRefusedOption,
    ScanNotStarted,
    NoScanSize,
    ScanStopped,
    ScanCancelled,
    ScanFrameUnread,
    ScanFrameTypeUnread,
    ScanLinesTooShort,
    ScannedPageTooLarge,
    ScanDeliveredNothing,
    ScanColourIncomplete,
    ScannedPageName,
    PageNotScanned,
    BackPageDidNotCome,
    ScannedAfterLastSheet,
    CancelledWhileScanned,
    PagesLeftInScanner,
    // The scanner dialog.
    ScannerTitle,
    NoScannerMarkReader,
    ScannerDeviceLabel,
    ScannerSourceLabel,
    ScannerResolutionLabel,
    ScannerBothSides,
    ScannerFeederAutomatic,
    // The scanner choice file; %1 the file, %2 the line.
    ScannerChoiceLine,
    ScannerChoiceNotKeyValue,
    ScannerChoiceResolution,
    ScannerChoiceDuplex,
    ScannerChoiceUnknownKey,
    // What is wrong in a form description; %1 the key where one is named.
    FormSizeNegative,
    FormSizeZero,
    FormMinPitchTooLarge,
    FormLastLineAboveFirst,
    FormMarksTooLong,
    FormBubblesTooWide,
    FormBubblesOffPage,
    FormTrackOffPage,
    FormBubblesNearTrack,
    FormOrientationOffPage,
    FormOrientationTouches,
    FormOrientationCentred,
    FormBarcodeOffPage,
    FormBarcodeTouches,
    FormLineNotKeyValue,
    FormKeyWithoutValue,
    FormKeyTwice,
    FormPageFirst,
    FormPageSize,
    FormTrackSide,
    FormUnknownKey,
    FormNotMillimetres,
    // Forms printed for a layout.
    FormGeometryFault,
    LayoutWithoutLines,
    LayoutLinesBeyondPage,
    FieldBubblesLeftOut,
    MarkBeyondLines,
    BarcodeValueEmpty,
    NoSuchLayoutFile,
    ValuesTooManyLines,
    ValuesEmpty,
    PdfCannotBeWritten,
    FolderHoldsPngs,
    FolderCannotBeMade,
    ValuesLineFault,

    // Scores and their reports, and the designer's window.
    // What refuses an answer key; %1 the test where one is named.
    KeyNotJson,  // %1 the parser's words, %2 the byte
    KeyNotObject,
    KeyStudentNotObject,
    KeyStudentMemberNotText,  // %1 the member
    KeyMemberNotNumber,       // %1 the member
    KeyNegativeDeduction,
    KeyDeductionOutOfRange,  // %1 least, %2 most
    KeyBaseOutOfRange,       // %1 the most either way
    KeyWeightOutOfRange,     // %1 the test, %2 the most either way
    KeyCancelledRule,
    KeyNoTests,
    KeyTestNotObject,  // %1 the test's place in the list
    KeyTestNoName,     // %1 the test's place in the list
    KeyTestNamedTwice,
    KeyTestMemberNotText,    // %2 the member
    KeyTestMemberNotNumber,  // %2 the member
    KeyTestNoKeys,
    KeyBookletKeyNotText,  // %2 the booklet
    KeyOrderNotObject,
    KeyOrderNotList,    // %2 the booklet
    KeyOrderNotNumber,  // %2 the booklet
    KeyCancelledNotList,
    KeyCancelledNotNumber,
    // What of a key does not fit the layout; %1 the test, %2 the booklet where one is named.
    PlanNoField,            // %2 the field
    PlanFieldTwice,         // %2 the field
    PlanFieldNotMarked,     // %2 the field
    PlanFieldNoQuestions,   // %2 the field
    PlanBookletNotInField,  // %3 the booklet field, %4 its letters
    PlanKeyLength,          // %3 the key's letters, %4 the field, %5 its questions
    PlanKeyLetter,          // %3 the letter, %4 its question, %5 the field's letters
    PlanOrderLength,        // %3 questions listed, %4 the test's
    PlanOrderNotEachOnce,   // %3 the test's questions, %4 the number, %5 its place
    PlanOrderOfA,           // %2 the test's questions
    PlanOrderWithoutKey,
    PlanCancelledBeyond,  // %2 the question, %3 the test's questions
    PlanNoNumberField,    // %1 the field, as every student one
    PlanNoNameField,
    PlanNoBookletField,
    PlanStudentFieldTwice,
    PlanSeveralBooklets,
    // Scoring as the operator asks for it; %1 why, or the file.
    ScoreLayoutUnreadable,
    ScoreLayoutNoFields,
    ScoreKeyUnusable,
    ScoreKeyDoesNotFit,
    ScoreDataUnreadable,
    ScoreFolderNotMade,
    // When no record, or most of them, could not be scored: what it was, and the likely cause.
    ScoreNothingScored,     // %1 records, %2 the cause
    ScoreMostNotScored,     // %1 not scored, %2 records, %3 the cause
    ScoreCauseDataUtf8,     // %1 the data file
    ScoreCauseDataAnsi,     // %1 the data file
    LayoutUtf8WithoutMark,  // %1 the layout
    ScoreCauseRecordWidth,
    ScoreCauseBookletField,  // %1 the field
    // Why a record is not scored (its Durum), and what reading the data file met.
    ScoreShortRecord,           // %1 characters, %2 the layout's
    ScoreShortSeparatedRecord,  // %1 fields, %2 the layout's
    ScoreBookletBlank,
    ScoreBookletMultiple,
    ScoreBookletNoKey,      // %1 the booklet type
    ScoreAnswersLength,     // %1 the test, %2 characters, %3 questions
    ScoreTestNoBookletKey,  // %1 the test, %2 the booklet
    ScoreRecordNote,        // %1 the record, %2 what of it
    ScoreStudentNote,       // %1 the record, %2 the student number, %3 what of it
    ScoreNotALetter,        // %1 the test, %2 the character
    ScoreTornTail,          // %1 bytes
    ScoreSummary,           // %1 records, %2 scored, %3 not scored
    // The warnings beside a question.
    ItemNegativeR,
    ItemWrongBeatsKey,  // %1 the letter
    ItemCancelled,
    ItemWarnings,
    // The printable report and its histogram.
    ReportTitle,
    ReportStudents,
    ReportMean,
    ReportSd,
    ReportMedian,
    ReportFlagged,
    ReportFiguresExplained,
    ReportNotes,
    ReportMoreNotes,    // %1 how many
    ReportTestFigures,  // %1 students, %2 mean, %3 deviation, %4 median, %5 KR-20
    ReportFlagsExplained,
    ReportRanking,
    ReportBooklet,
    ReportUnscored,
    ReportRecord,
    HistogramTitle,  // %1 students
    HistogramEmpty,
    HistogramMean,        // %1 the mean
    HistogramTotalTitle,  // %1 students
    // The results window.
    ResultsTitle,
    ResultsLayoutFile,
    ResultsDataFile,
    ResultsAnswerKey,
    ResultsChoose,
    ResultsScore,
    ResultsDecimalMark,
    ResultsComma,
    ResultsPoint,
    ResultsWriteFiles,
    ResultsClose,
    ResultsStudents,
    ResultsQuestions,
    ResultsDistribution,
    ResultsFolder,
    ResultsWritten,      // %1 the files
    ResultsTestFigures,  // %1 mean, %2 deviation, %3 median, %4 KR-20
    // A student's answers beside the key, opened from the results.
    SheetOpenHint,
    SheetTitle,      // %1 the student
    SheetStudent,    // %1 number and name, %2 booklet, %3 total net, %4 score, %5 rank, %6 of
    SheetNotScored,  // %1 number and name, %2 why
    SheetNoAnswers,  // %1 the record
    SheetQuestion,
    SheetKey,
    SheetAnswer,
    SheetResult,
    SheetRight,
    SheetWrong,
    SheetMultiple,
    SheetBlank,
    SheetCancelled,
    SheetReordered,  // %1 the booklet
    // The designer's window: its actions, panels, prompts and the wizard.
    DesignerTitle,  // %1 the file
    DesignerNew,
    DesignerOpen,
    DesignerSave,
    DesignerSaveAs,
    DesignerUndo,
    DesignerRedo,
    DesignerDelete,
    DesignerZoomIn,
    DesignerZoomOut,
    DesignerTry,
    DesignerClearMarks,
    DesignerPrint,
    DesignerWizard,
    DesignerUp,
    DesignerDown,
    DesignerFields,
    DesignerProperties,
    DesignerFindings,
    DesignerRecord,
    DesignerTryResult,
    DesignerFieldGroup,
    DesignerHeaderGroup,
    DesignerTypeLabel,
    DesignerDirectionLabel,
    DesignerGapLabel,
    DesignerLettersLabel,
    DesignerCodeLabel,
    DesignerLabelLabel,
    DesignerHighestLabel,
    DesignerTitleLabel,
    DesignerLinesLabel,
    DesignerLinesToLabel,
    DesignerChannelsLabel,
    DesignerChannelsToLabel,
    DesignerBackLabel,
    DesignerLineCountLabel,
    DesignerThresholdLabel,
    DesignerMultiMarkLabel,
    DesignerBlankLabel,
    DesignerReversedLabel,
    DesignerUtf8Label,
    DesignerSaveChanges,  // %1 the changes, a line each
    DesignerDiscard,
    DesignerLayoutFiles,
    DesignerPaper,
    DesignerPrintSaveFirst,
    DesignerPrinted,  // %1 the PDF
    DesignerWizardNumber,
    DesignerWizardName,
    DesignerWizardBooklets,
    DesignerWizardTests,
    DesignerWizardTestsExample,
    DesignerWizardChoices,
    DesignerWizardLines,
    DesignerNoField,
    DesignerNoFindings,
    DesignerWizardFewest,
    DesignerFirstQuestionLabel,
    DesignerOutOfRange,  // %1 lowest, %2 highest; "%1" and "%2" stay for the box to fill
    DesignerMenuFile,
    DesignerMenuEdit,
    DesignerMenuView,
    DesignerMenuHelp,
    DesignerQuit,
    DesignerCopy,
    DesignerPaste,
    DesignerDuplicate,
    DesignerRepeat,
    DesignerSelectAll,
    DesignerHelp,
    DesignerAbout,
    DesignerAboutText,  // %1 the version
    DesignerRepeatCopies,
    DesignerRepeatStep,
    DesignerRepeatDown,
    DesignerRepeatRight,
    DesignerRepeatWhere,
    DesignerFieldsChosen,  // %1 how many
    DesignerNoBlock,
    DesignerBlockNoRoom,
    DesignerBlockOffSheet,  // %1 timing lines, %2 channels
    DesignerBlockTooMany,   // %1 the most
    DesignerClipboardEmpty,

    // The exam database; the station goes on with its data file whatever it says.
    // %1 the address, %2 why.
    ExamUriInvalid,
    // %1 the server's or libpq's words.
    ExamServerRefused,
    // %1 the user, %2 the server's words.
    ExamWrongPassword,
    // A password written into the address.
    ExamPasswordInUri,
    // %1 the database's schema version, %2 this program's.
    ExamSchemaNewer,
    // %1 the server's words.
    ExamSchemaNotMade,
    ExamGoesOnWithFile,
    // %1 the server's words.
    ExamStatementFailed,
    // %1 the data file, %2 the station, %3 the record's place in the file.
    ExamFileDiffers,
    // %1 the exam's name.
    ExamNotFound,
    // Beside a repeated unique value: %1 the station, %2 its data file, %3 when.
    ExamSavedAt,
    // %1 how many.
    ExamRecordsWaiting,
    // The exam dialog.
    ExamDialogTitle,
    ExamDialogAddress,
    ExamDialogExam,
    ExamDialogStation,
    ExamDialogJoin,
    ExamDialogPasswordNote,
    // %1 station, %2 sheets saved, %3 rejected, %4 waiting to be sent.
    ExamProgressLine,
    // %1 the exam, %2 sheets, %3 stations.
    ExamProgressTotal,
    // %1 records sent, %2 waiting.
    ExamThisStation,
    // The control beside the data file.
    ExamButton,
};

inline constexpr int kMessageTurkish = 0;
inline constexpr int kMessageEnglish = 1;

// The language of a front end that keeps it as "English or not".
constexpr int MessageLanguage(bool english) { return english ? kMessageEnglish : kMessageTurkish; }

struct Message {
    MessageCode code = MessageCode::None;
    QStringList args;

    bool isEmpty() const { return code == MessageCode::None; }
};

// Every code a message can have, None left out; for going through the catalogue.
QList<MessageCode> AllMessageCodes();
// Every source text the translation file must word: the codes' and the system failures'.
QStringList AllMessageSources();

// The English source of a code, as written for the translators, with %1.. for its arguments.
QString MessageSource(MessageCode code);

// The words of a message in `language` (0 Turkish, 1 English). A system error whose number has
// no words of ours is told as the system tells it.
QString MessageText(const Message& message, int language);

// The system error numbers that have words of ours.
QList<int> WordedSystemErrors();

// The words of the translation file for `source`, or an empty text when it has none; lets a
// test see that no message stayed untranslated.
QString TurkishOf(const QString& source);

}  // namespace varmok
