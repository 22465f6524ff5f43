#pragma once

// The example exam's layout and values, as the tests of printed and scanned forms use them.

#include "cli_runner.h"
#include "test_files.h"

#include <QJsonArray>
#include <QList>
#include <QString>

namespace varmok::test {

inline const QString kExampleLayout = QStringLiteral(VARMOK_EXAMPLES "/exam/SINAV.fmt");
inline const QString kExampleValues = QStringLiteral(VARMOK_EXAMPLES "/exam/values.txt");

// Example value lines, numbered 0001, 0002, ... in the order given, as a run reading them
// from its first sheet numbers them.
inline QByteArray ExampleValueLines(const QList<int>& lineNumbers) {
    // Where the running number sits in a values line of the example layout.
    constexpr int kCounterOffset = 35;
    constexpr int kCounterWidth = 4;
    const QList<QByteArray> all = ReadFile(kExampleValues).split('\n');
    QByteArray text;
    int n = 0;
    for (int i : lineNumbers) {
        QString line = QString::fromUtf8(all[i - 1]);
        line.replace(kCounterOffset, kCounterWidth,
                     QStringLiteral("%1").arg(++n, kCounterWidth, 10, QChar(u'0')));
        text += line.toUtf8() + '\n';
    }
    return text;
}

// The field values `decode` gives for a sheet file of the example layout, read with a back
// unit and double-sided.
inline QJsonArray DecodedExampleFields(const QString& sheet) {
    const CliResult r = RunCli({QStringLiteral("decode"), QStringLiteral("--layout"),
                                kExampleLayout, QStringLiteral("--sheet"), sheet,
                                QStringLiteral("--back-unit"), QStringLiteral("--double-sided")});
    return r.json().value(QStringLiteral("fields")).toArray();
}

// A varmok-cli run in a line, for failure messages.
inline QString Describe(const CliResult& r) {
    return QStringLiteral("exit %1: %2 %3")
        .arg(r.exitCode)
        .arg(QString::fromUtf8(r.out), QString::fromUtf8(r.err));
}

}  // namespace varmok::test
