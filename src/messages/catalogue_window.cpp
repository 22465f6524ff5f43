/*
 * The window's part of the message catalogue is a fixed table that pairs each MessageCode with its
 * English source text. Each text is wrapped in QT_TRANSLATE_NOOP under the "Message" context, so
 * the translation tools collect it while the stored value stays the plain English string.
 * WindowMessages hands the table out, and message.cpp searches it together with the other
 * sections, window first, to find a code's source, list every code and source, and fill the %1..
 * arguments. MessageText never reads the SystemError entry here: it words that code from its own
 * errno table or in the system's words. This entry still serves MessageSource and the translators'
 * list.
 */
#include "messages/catalogue.h"

namespace varmok {

// The window's own words, what stands where a file should be, Qt's and the system's words.
// A plain array: deducing std::array's size from a few hundred entries is beyond clang's limits.
constexpr MessageEntry kWindowMessages[]{
    // Lookup is by code, not by position, so the entries may stand in any order, though
    // AllMessageCodes lists them in this order. If a code is listed twice, whether here or in
    // another section, the first entry met in the section order wins. A placeholder counts only as
    // "%" and one digit: TornLastRecord with arguments {"37", "data.bak"} reads "(37 bytes, no
    // line end) … moved to data.bak."
    MessageEntry{
        MessageCode::RecordNotInCodePage,
        QT_TRANSLATE_NOOP("Message",
                          "The record holds characters that code page 1254 cannot carry: %1")},
    MessageEntry{MessageCode::RecordNotUtf8,
                 QT_TRANSLATE_NOOP("Message", "The record cannot be written in UTF-8.")},
    MessageEntry{MessageCode::FileReplacedWhileWriting,
                 QT_TRANSLATE_NOOP(
                     "Message", "The file %1 was removed or replaced while it was being written.")},
    MessageEntry{MessageCode::FileNotOpen, QT_TRANSLATE_NOOP("Message", "The file is not open.")},
    MessageEntry{
        MessageCode::TornLastRecord,
        QT_TRANSLATE_NOOP("Message",
                          "The last record of the data file is cut short (%1 bytes, no line "
                          "end). It is not counted; before anything is written it is moved "
                          "to %2.")},
    MessageEntry{
        MessageCode::CopyStoppedFollowing,
        QT_TRANSLATE_NOOP("Message", "The UTF-8 copy %1 no longer follows the data file: %2")},
    MessageEntry{MessageCode::CopyNotWrittenAgain,
                 QT_TRANSLATE_NOOP("Message",
                                   "It is not written again in this run and may hold other records "
                                   "than the data file.")},
    MessageEntry{MessageCode::IsFolder,
                 QT_TRANSLATE_NOOP("Message", "%1 is a folder, not a file.")},
    MessageEntry{MessageCode::IsPipe,
                 QT_TRANSLATE_NOOP("Message", "%1 is a pipe (FIFO), not a plain file.")},
    MessageEntry{MessageCode::IsDevice,
                 QT_TRANSLATE_NOOP("Message", "%1 is a device, not a plain file.")},
    MessageEntry{MessageCode::IsSocket,
                 QT_TRANSLATE_NOOP("Message", "%1 is a socket, not a plain file.")},
    MessageEntry{MessageCode::NotPlainFile,
                 QT_TRANSLATE_NOOP("Message", "%1 is not a plain file.")},
    MessageEntry{
        MessageCode::IsLink,
        QT_TRANSLATE_NOOP("Message", "%1 is a symbolic link; nothing is written through a link.")},
    MessageEntry{MessageCode::FileMissing, QT_TRANSLATE_NOOP("Message", "%1 does not exist.")},
    MessageEntry{MessageCode::LinkLoops,
                 QT_TRANSLATE_NOOP("Message", "%1 is a link that loops back on itself.")},
    MessageEntry{MessageCode::LinkToNothing,
                 QT_TRANSLATE_NOOP("Message", "%1 is a link to a file that does not exist.")},
    MessageEntry{MessageCode::QtOpenedFolder,
                 QT_TRANSLATE_NOOP("Message", "file to open is a directory")},
    MessageEntry{MessageCode::QtNoFileName, QT_TRANSLATE_NOOP("Message", "No file name specified")},
    MessageEntry{MessageCode::RunSummaryCounts,
                 QT_TRANSLATE_NOOP("Message", "Saved %1, rejected %2, dropped %3")},
    MessageEntry{MessageCode::RunSummaryPace, QT_TRANSLATE_NOOP("Message", "%1 sheets a minute")},
    MessageEntry{MessageCode::NoFileManager,
                 QT_TRANSLATE_NOOP("Message", "Nothing on this computer can show folders: %1")},
    MessageEntry{MessageCode::NoBrowser,
                 QT_TRANSLATE_NOOP("Message", "Nothing on this computer can open web pages: %1")},
    MessageEntry{MessageCode::OfflineNoConnection,
                 QT_TRANSLATE_NOOP("Message", "No internet connection at the moment.")},
    MessageEntry{
        MessageCode::OfflineLater,
        QT_TRANSLATE_NOOP("Message", "Product news will show here once there is a connection.")},
    MessageEntry{MessageCode::SheetInRun, QT_TRANSLATE_NOOP("Message", "Sheet %1")},
    MessageEntry{MessageCode::FieldInQuestion, QT_TRANSLATE_NOOP("Message", "Field %1: %2")},
    MessageEntry{MessageCode::NotReadYet, QT_TRANSLATE_NOOP("Message", "(not read yet)")},
    MessageEntry{MessageCode::FoundOnPage, QT_TRANSLATE_NOOP("Message", "Found on the page")},
    MessageEntry{MessageCode::ExpectedOnPage,
                 QT_TRANSLATE_NOOP("Message", "Where the form was expected")},
    MessageEntry{MessageCode::PagePictureAt,
                 QT_TRANSLATE_NOOP("Message", "Picture of the page: %1")},
    MessageEntry{MessageCode::FrontSide, QT_TRANSLATE_NOOP("Message", "Front")},
    MessageEntry{MessageCode::BackSide, QT_TRANSLATE_NOOP("Message", "Back")},
    MessageEntry{MessageCode::SystemError, QT_TRANSLATE_NOOP("Message", "System error %1")},
};

// The span's length comes from the array's bound. The span points into constexpr storage that
// lives for the whole program, so a caller may keep it.
std::span<const MessageEntry> WindowMessages() { return kWindowMessages; }

}  // namespace varmok
