#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace varmok::test {

// The rows of a tab-separated UTF-8 fixture under the test data; lines starting with "#" are
// notes. Fields keep their blanks, so a trailing blank in a text is compared too.
inline QList<QStringList> TableFixture(const QString& name) {
    QFile file(QStringLiteral(VARMOK_TEST_DATA "/tables/") + name);
    QList<QStringList> rows;
    if (!file.open(QIODevice::ReadOnly)) return rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        rows.append(line.split(u'\t'));
    }
    return rows;
}

}  // namespace varmok::test
