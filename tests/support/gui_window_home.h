#pragma once

#include "scripted_operator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace varmok::test {

// Copies a folder with everything below it; false when a file could not be copied.
inline bool CopyFolder(const QString& from, const QString& to) {
    if (!QDir().mkpath(to)) return false;
    const auto entries = QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir() ? !CopyFolder(entry.filePath(), target)
                          : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// Loads an answers file of varmok-cli (yes, no, cancel, ok, "text:" and what is typed) into a
// scripted operator, so that the window and the command line get the same answers.
inline bool LoadAnswers(const QString& path, ScriptedOperator& op) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
        if (line == QLatin1String("yes"))
            op.answers.append(Answer::Yes);
        else if (line == QLatin1String("no"))
            op.answers.append(Answer::No);
        else if (line == QLatin1String("cancel"))
            op.answers.append(Answer::Cancel);
        else if (line.startsWith(QLatin1String("text:")))
            op.texts.append(line.mid(5));
    }
    return true;
}

}  // namespace varmok::test
