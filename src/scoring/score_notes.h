#pragma once

#include "scoring/score_results.h"

#include <QString>
#include <QStringList>

namespace varmok {

// A note in `language`, the record and its student number named when it is one record's.
QString NoteText(const ScoreNote& note, int language);
QStringList NoteTexts(const QList<ScoreNote>& notes, int language);

}  // namespace varmok
