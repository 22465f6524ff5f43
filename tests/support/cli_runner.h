/*
 * Runs the command-line program as a child process and returns its exit code, standard output and
 * standard error; the output can be read as a JSON object.
 */
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

namespace varmok::test {

// What one run of varmok-cli gave back.
struct CliResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    // Output that is not a JSON object gives an empty object.
    QJsonObject json() const { return QJsonDocument::fromJson(out).object(); }
};

inline CliResult RunCli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(VARMOK_CLI), arguments);
    // Waits at most 120000 ms, then reads both streams.
    process.waitForFinished(120000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace varmok::test
