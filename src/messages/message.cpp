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

    // What is found wrong in a layout, and layouts loaded, saved and made.

    // Scanned pages and scanners.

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
