#pragma once

#include "exam_database/exam_station.h"

#include <QString>

namespace varmok {

// exam.ini in the program folder, beside sekonic.ini: whether the station joins an exam, and
// which. Never a password: libpq's own files hold those.
struct ExamIni {
    bool enabled = false;
    ExamJoin join;
};

QString ExamIniPath(const QString& programFolder);
// The defaults (not joined, this host's name) when the file is missing or unreadable.
ExamIni LoadExamIni(const QString& programFolder);
// Empty on success, else why not (in English or Turkish by `language`).
QString SaveExamIni(const QString& programFolder, const ExamIni& ini, int language);

}  // namespace varmok
