#pragma once

#include <QJsonObject>
#include <QString>

namespace varmok::cli {

// Messages part their lines with CR, as the reader's own software shows them; a terminal would
// write each line over the last, so they are printed with line ends. Transcripts keep the
// exact text.
QString TerminalText(const QString& text);

void PrintJson(const QJsonObject& object);
// Both print TerminalText.
void PrintError(const QString& text);
void PrintLine(const QString& text);

}  // namespace varmok::cli
