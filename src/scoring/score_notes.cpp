/*
 * Turns scoring notes into operator text in the asked language, naming the record and, when there
 * is one, its student number; a note about the whole file is its message alone.
 */
#include "scoring/score_notes.h"

namespace varmok {

QString NoteText(const ScoreNote& note, int language) {
    const QString what = MessageText(note.what, language);
    // Record 0 or below marks a note about the whole file, so no record is named.
    if (note.record <= 0) return what;
    // The student number finds the sheet; the record number finds the line.
    if (!note.number.isEmpty())
        return MessageText(
            {MessageCode::ScoreStudentNote, {QString::number(note.record), note.number, what}},
            language);
    return MessageText({MessageCode::ScoreRecordNote, {QString::number(note.record), what}},
                       language);
}

QStringList NoteTexts(const QList<ScoreNote>& notes, int language) {
    QStringList texts;
    texts.reserve(notes.size());
    for (const ScoreNote& note : notes) texts.append(NoteText(note, language));
    return texts;
}

}  // namespace varmok
