#pragma once

#include "form_layout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace varmok {

// Reads a layout file. Never fails: malformed content gives empty or zero members, and what
// looks wrong is described in `warnings` when given.
FormLayout LoadLayout(const QString& path, QStringList* warnings = nullptr);

struct LayoutFile {
    FormLayout layout;
    QString error;  // why the file could not be read, in the operator's language
};
// Reads a layout file that must be a plain file of a layout's size; a file that cannot be read
// gives an empty layout and `error`.
LayoutFile LoadLayoutFile(const QString& path, bool english, QStringList* warnings = nullptr);

// The same parse over the bytes of a file already in memory.
FormLayout ParseLayoutBytes(const QByteArray& bytes, QStringList* warnings = nullptr);

// The whole file as text: UTF-8 after an EF BB mark (from the fourth byte on), UTF-16LE after
// FF FE, the system code page otherwise.
QString ReadLayoutText(const QString& path);
QString LayoutBytesToText(const QByteArray& bytes);

// The lines of a layout's text as the parse takes them: split at LF, a CR before it dropped,
// no line after a final line end.
QStringList SplitLayoutLines(const QString& text);

}  // namespace varmok
