/*
 * Prints the CLI's output: JSON and plain lines go to stdout and are flushed each time, errors go
 * to stderr behind the program's name, all with CR line breaks turned into LF.
 */
#include "cli_output.h"

#include <QJsonDocument>

#include <cstdio>

namespace varmok::cli {

void PrintJson(const QJsonObject& object) {
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stdout);
    // The flush keeps stdout in step with the prompts and errors written to stderr.
    std::fflush(stdout);
}

QString TerminalText(const QString& text) {
    QString lines = text;
    // CRLF is replaced first so it becomes one LF: "a\r\nb" gives "a\nb", not "a\n\nb".
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    return lines;
}

void PrintError(const QString& text) {
    const QByteArray bytes =
        QStringLiteral("varmok-cli: ").toUtf8() + TerminalText(text).toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
}

void PrintLine(const QString& text) {
    const QByteArray bytes = TerminalText(text).toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

}  // namespace varmok::cli
