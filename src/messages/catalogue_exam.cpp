/*
 * Holds the source texts for the exam database's station messages and the exam dialog, each paired
 * with its MessageCode in a constexpr array that ExamMessages hands out as a span. The texts are
 * wrapped in QT_TRANSLATE_NOOP, which only marks them for Qt's translation tools under the context
 * "Message" and leaves each one a plain string literal; the translating is done wherever the
 * entries are read. The %1, %2 markers are blanks for values the caller supplies, numbered per
 * text: ExamProgressLine takes four, the station and then the saved, rejected and waiting counts
 * in that order.
 */
#include "messages/catalogue.h"

namespace varmok {

// The exam database: what a station is told about it, and the exam dialog.
// A plain array, as the other parts of the catalogue.
constexpr MessageEntry kExamMessages[]{
    // Each entry keys a text by its code, and Qt's translation files key translations by the
    // context "Message" plus this exact text. Changing any wording, even a comma, therefore leaves
    // its old translation unmatched until the translation files are brought up to date. Names such
    // as PGPASSFILE, PGSERVICE and the command quoted in ExamRecordsWaiting are literal names
    // inside the text, and a translation needs to keep them as written.
    MessageEntry{MessageCode::ExamUriInvalid,
                 QT_TRANSLATE_NOOP("Message", "The exam database address %1 cannot be read: %2")},
    MessageEntry{MessageCode::ExamServerRefused,
                 QT_TRANSLATE_NOOP("Message", "The exam database cannot be reached: %1")},
    MessageEntry{
        MessageCode::ExamWrongPassword,
        QT_TRANSLATE_NOOP("Message", "The exam database refused the password of user %1: %2")},
    MessageEntry{
        MessageCode::ExamPasswordInUri,
        QT_TRANSLATE_NOOP("Message",
                          "The exam database address holds a password; keep it in libpq's "
                          "password file (PGPASSFILE, ~/.pgpass) or service file instead.")},
    MessageEntry{
        MessageCode::ExamSchemaNewer,
        QT_TRANSLATE_NOOP("Message",
                          "The exam database was set up by a newer program (schema %1; this "
                          "program knows up to %2). Nothing is sent to it.")},
    MessageEntry{
        MessageCode::ExamSchemaNotMade,
        QT_TRANSLATE_NOOP("Message",
                          "The exam database has no tables of this program yet and this user may "
                          "not make them: %1. Run an exam command once as the database's owner.")},
    MessageEntry{
        MessageCode::ExamGoesOnWithFile,
        QT_TRANSLATE_NOOP("Message",
                          "The station goes on with its data file; its records are sent when the "
                          "server answers again.")},
    MessageEntry{MessageCode::ExamStatementFailed,
                 QT_TRANSLATE_NOOP("Message", "The exam database refused a statement: %1")},
    MessageEntry{
        MessageCode::ExamFileDiffers,
        QT_TRANSLATE_NOOP(
            "Message",
            "The exam already holds other records of data file %1 of station %2 (record %3 "
            "differs). The file was overwritten or replaced: give it a new name to send it.")},
    MessageEntry{MessageCode::ExamNotFound,
                 QT_TRANSLATE_NOOP("Message", "The exam database holds no exam named %1.")},
    MessageEntry{MessageCode::ExamSavedAt,
                 QT_TRANSLATE_NOOP("Message", "Saved before at station %1 (%2), %3")},
    MessageEntry{
        MessageCode::ExamRecordsWaiting,
        QT_TRANSLATE_NOOP("Message",
                          "%1 records wait to be sent to the exam database; they are sent at the "
                          "next start or with varmok-cli exam send.")},
    MessageEntry{MessageCode::ExamDialogTitle, QT_TRANSLATE_NOOP("Message", "Exam database")},
    MessageEntry{MessageCode::ExamDialogAddress,
                 QT_TRANSLATE_NOOP("Message", "Database address (URI)")},
    MessageEntry{MessageCode::ExamDialogExam, QT_TRANSLATE_NOOP("Message", "Exam")},
    MessageEntry{MessageCode::ExamDialogStation, QT_TRANSLATE_NOOP("Message", "Station")},
    MessageEntry{MessageCode::ExamDialogJoin,
                 QT_TRANSLATE_NOOP("Message", "Use the exam database")},
    MessageEntry{
        MessageCode::ExamDialogPasswordNote,
        QT_TRANSLATE_NOOP("Message",
                          "Passwords are never kept here: use libpq's password file (PGPASSFILE) "
                          "or service file (PGSERVICE).")},
    MessageEntry{MessageCode::ExamProgressLine,
                 QT_TRANSLATE_NOOP("Message", "Station %1: %2 saved, %3 rejected, %4 waiting")},
    MessageEntry{MessageCode::ExamProgressTotal,
                 QT_TRANSLATE_NOOP("Message", "Exam %1: %2 sheets saved at %3 stations")},
    MessageEntry{MessageCode::ExamThisStation,
                 QT_TRANSLATE_NOOP("Message", "This station: %1 sent, %2 waiting")},
    MessageEntry{MessageCode::ExamButton, QT_TRANSLATE_NOOP("Message", "Exam…")},
};

// Returns a view over the static array, not a copy. The span's pointer and its length of 22,
// deduced from the initializer, stay valid for the whole run. Nothing can change the entries
// through it, since they are const.
std::span<const MessageEntry> ExamMessages() { return kExamMessages; }

}  // namespace varmok
