/*
 * A Message, a code with its arguments, is turned into words here. The code's English source is
 * found by a linear search through six catalogue sections. Unless English is asked for, the
 * Turkish wording from a translation file, loaded once, replaces that source when the file has
 * one. The %1.. placeholders are filled last. SystemError takes its own path: its errno argument
 * is matched against a small table, and anything else is told in Qt's system wording. The listing
 * functions serve the translation checks.
 */
#include "messages/message.h"

#include "messages/catalogue.h"

#include <QTranslator>

#include <array>
#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace varmok {

namespace {

// The context the translation file keeps these messages under.
constexpr char kContext[] = "Message";

// The text stays a plain char pointer so that it can go straight to QTranslator::translate as the
// source key.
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

constexpr std::array kSections{WindowMessages,   RecordMessages, LayoutMessages,
                               ScanningMessages, ScoreMessages,  ExamMessages};

// The catalogue's entry of `code`, or null.
const MessageEntry* FindEntry(MessageCode code) {
    // Sections are searched in the order of kSections, and the first matching entry is returned.
    for (auto section : kSections)
        for (const MessageEntry& entry : section())
            if (entry.code == code) return &entry;
    // None, or any code that no section lists, gives null, and the callers turn that into an empty
    // string.
    return nullptr;
}

const QTranslator& Turkish() {
    // Loaded once, kept for the program's life; built into the program by lrelease.
    static const QTranslator* const translator = [] {
        // The translator is never deleted, so the returned reference stays valid even during
        // static destruction.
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
        // Only one digit is read. With two arguments, "%12" gives the first argument followed by
        // "2", while "%0" and "%5" stay as written.
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1].isDigit()) {
            const int n = text[i + 1].digitValue();
            if (n >= 1 && n <= args.size()) {
                // The argument is inserted as it is and not scanned again, so "%1 %2" with {"%2",
                // "x"} gives "%2 x".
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
    // Any value other than 1 is treated as Turkish.
    if (language != 1) {
        const QString turkish = Turkish().translate(kContext, source);
        // An empty answer means the file has no wording for this text, so the English source is
        // shown instead.
        if (!turkish.isEmpty()) return turkish;
    }
    return QString::fromUtf8(source);
}

}  // namespace

QList<MessageCode> AllMessageCodes() {
    QList<MessageCode> codes;
    for (auto section : kSections)
        for (const MessageEntry& entry : section()) codes.append(entry.code);
    return codes;
}

QStringList AllMessageSources() {
    QStringList sources;
    for (auto section : kSections)
        for (const MessageEntry& entry : section()) sources.append(QString::fromUtf8(entry.source));
    // The system-failure texts come after every code's source. They have no MessageCode of their
    // own.
    for (const SystemEntry& entry : kSystemErrors) sources.append(QString::fromUtf8(entry.source));
    return sources;
}

QList<int> WordedSystemErrors() {
    QList<int> errors;
    for (const SystemEntry& entry : kSystemErrors) errors.append(entry.error);
    return errors;
}

QString MessageSource(MessageCode code) {
    const MessageEntry* entry = FindEntry(code);
    return entry ? QString::fromUtf8(entry->source) : QString();
}

QString MessageText(const Message& message, int language) {
    if (message.code == MessageCode::SystemError) {
        // A missing or non-numeric argument becomes 0, which matches no entry and goes to
        // qt_error_string(0).
        const int error = message.args.value(0).toInt();
        for (const SystemEntry& entry : kSystemErrors)
            if (entry.error == error) return InLanguage(entry.source, language);
        // This text comes from the system, so neither translation nor argument filling is applied
        // to it.
        return qt_error_string(error);
    }
    const MessageEntry* entry = FindEntry(message.code);
    // Filling after translation lets the Turkish wording place %1, %2 in a different order from
    // the English.
    return entry ? Fill(InLanguage(entry->source, language), message.args) : QString();
}

QString TurkishOf(const QString& source) {
    // The key is the UTF-8 bytes of `source`, so it must match the catalogue's English text
    // exactly.
    return Turkish().translate(kContext, source.toUtf8().constData());
}

}  // namespace varmok
