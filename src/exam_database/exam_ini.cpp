/*
 * Keeps exam.ini, a small key=value file in the program folder, as an ExamIni. Loading starts from
 * the defaults and lets each line it recognises override them; saving always writes all four keys.
 */
#include "exam_database/exam_ini.h"

#include "file_safety/safe_file.h"

#include <QDir>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

namespace {
// Line breaks are stripped so a value cannot spill into a line of its own and be read back as
// another key.
QString OneLine(QString text) { return text.remove(u'\r').remove(u'\n'); }
}  // namespace

QString ExamIniPath(const QString& programFolder) {
    return QDir(programFolder).filePath(u"exam.ini"_s);
}

ExamIni LoadExamIni(const QString& programFolder) {
    ExamIni ini;
    ini.join.station = DefaultStationName();
    const FileBytes file = ReadPlainFile(ExamIniPath(programFolder), kSmallFileLimit);
    if (!file.error.isEmpty()) return ini;
    for (const QString& line : QString::fromUtf8(file.bytes).split(u'\n')) {
        // Splitting at the first '=' keeps any later '=' of a URI in the value; the section line
        // and unknown keys change nothing, and a repeated key takes its last value.
        const QString key = line.section(u'=', 0, 0).trimmed();
        const QString value = line.section(u'=', 1).trimmed();
        if (key == u"enabled"_s) ini.enabled = value == u"1"_s;
        if (key == u"uri"_s) ini.join.uri = value;
        if (key == u"exam"_s) ini.join.exam = value;
        if (key == u"station"_s && !value.isEmpty()) ini.join.station = value;
    }
    return ini;
}

QString SaveExamIni(const QString& programFolder, const ExamIni& ini, int language) {
    const QString text = u"[exam]\nenabled=%1\nuri=%2\nexam=%3\nstation=%4\n"_s.arg(
        ini.enabled ? u"1"_s : u"0"_s, OneLine(ini.join.uri), OneLine(ini.join.exam),
        OneLine(ini.join.station));
    return SavePlainFile(ExamIniPath(programFolder), text.toUtf8(), language == kMessageEnglish);
}

}  // namespace varmok
