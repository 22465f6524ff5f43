/*
 * Holds the source texts a reading run shows about sheets, records, the layouts it loads and the
 * files and settings it writes, paired with their MessageCodes in a constexpr array that
 * RecordMessages returns as a span of 14 entries.
 */
#include "messages/catalogue.h"

namespace varmok {

// Records and the run's files.
// A plain array: deducing std::array's size from a few hundred entries is beyond clang's limits.
constexpr MessageEntry kRecordMessages[]{
    // The write-failure texts separate their parts with \r rather than \n. RecordNotWritten puts
    // its heading, %1, %2 and the closing question "Continue reading?" each after its own break,
    // four parts in all. A translation needs to keep each \r and both placeholders.
    MessageEntry{MessageCode::ReadingNeedsUsbReader,
                 QT_TRANSLATE_NOOP("Message", "Reading needs a Sekonic reader connected by USB.")},
    MessageEntry{MessageCode::RejectNotWritten,
                 QT_TRANSLATE_NOOP("Message", "The rejected sheet could not be written:\r%1")},
    MessageEntry{
        MessageCode::RecordNotWritten,
        QT_TRANSLATE_NOOP("Message",
                          "The record could not be written, this sheet was not saved:\r%1\r%2"
                          "\rContinue reading?")},
    MessageEntry{MessageCode::SheetInRejectTray,
                 QT_TRANSLATE_NOOP("Message", "The sheet went to the reject tray.")},
    MessageEntry{MessageCode::SheetAmongReadOnes,
                 QT_TRANSLATE_NOOP(
                     "Message", "The sheet went out with the read sheets, please set it apart.")},
    MessageEntry{
        MessageCode::LayoutWithoutFields,
        QT_TRANSLATE_NOOP("Message",
                          "The layout file %1 defines no fields; nothing can be read with it.")},
    MessageEntry{MessageCode::LayoutWithErrors,
                 QT_TRANSLATE_NOOP("Message",
                                   "The layout file %1 has errors; nothing can be read with it:")},
    MessageEntry{MessageCode::MoreLayoutErrors,
                 QT_TRANSLATE_NOOP("Message", "... and %1 more errors")},
    MessageEntry{MessageCode::FileCannotBeUsed,
                 QT_TRANSLATE_NOOP("Message", "%1 cannot be used: %2")},
    MessageEntry{
        MessageCode::FileTooLarge,
        QT_TRANSLATE_NOOP("Message", "%1 is too large: files of this kind hold at most %2 bytes.")},
    MessageEntry{MessageCode::FileCannotBeSaved,
                 QT_TRANSLATE_NOOP("Message", "%1 cannot be saved: %2")},
    MessageEntry{MessageCode::OutputIsInput,
                 QT_TRANSLATE_NOOP("Message",
                                   "%1 is also an input of this command; it is not written over")},
    MessageEntry{MessageCode::SettingsNotSaved,
                 QT_TRANSLATE_NOOP("Message", "The settings could not be saved to %1: %2")},
    MessageEntry{MessageCode::ProgramFolderIs, QT_TRANSLATE_NOOP("Message", "Program folder: %1")},
};

// Returns a view over the static array rather than a copy, so callers can hold it for the whole
// run. Its 14 entries come from the initializer's count.
std::span<const MessageEntry> RecordMessages() { return kRecordMessages; }

}  // namespace varmok
