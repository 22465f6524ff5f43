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
    FrontSide,
    BackSide,
    // A failure the system reported; %1 its error number.
    SystemError,

    // Records and the run's files.

    // What is found wrong in a layout, and layouts loaded, saved and made.

    // Scanned pages and scanners.
    // The words of the scanned-page statuses.
    PageTooLarge,
    PageTooSmall,
    FrontNotRegistered,
    BackNotRegistered,
    NotFrontOfForm,
    NotBackOfForm,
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
};

inline constexpr int kMessageTurkish = 0;
inline constexpr int kMessageEnglish = 1;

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
