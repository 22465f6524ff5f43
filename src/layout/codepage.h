#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace varmok {

// Every file of the system code page (layouts, data and reject files, settings) goes through
// these two, so the Turkish single-byte code page is decided in one place.
QString AnsiToText(QByteArrayView bytes);
QByteArray TextToAnsi(QStringView text);
// The same; `exact` tells whether every character has its own byte in the code page.
QByteArray TextToAnsi(QStringView text, bool* exact);

// UTF-8 without a byte-order mark; an empty sequence gives an empty text.
QString Utf8BytesToText(QByteArrayView bytes);

}  // namespace varmok
