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

constexpr std::array kCatalogue{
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

    // What is found wrong in a layout, and layouts loaded, saved and made.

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
          QT_TRANSLATE_NOOP("Message", "%1: the folder cannot be made")},
    Entry{MessageCode::ValuesLineFault, QT_TRANSLATE_NOOP("Message", "values line %1: %2")},

    // Scores and their reports, and the designer's window.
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
