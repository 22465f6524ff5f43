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

// UTF-8 without a byte-order mark; an empty sequence gives an empty text.
QString Utf8BytesToText(QByteArrayView bytes);

}  // namespace varmok
