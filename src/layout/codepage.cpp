/*
 * Converts text to and from the Windows-1254 single-byte code page, plus a UTF-8 helper, using
 * Qt's string converters. Each call builds its own converter, so no state carries over between
 * calls.
 */
#include "codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace varmok {

namespace {
constexpr const char* kAnsiCodePage = "windows-1254";
}

QString AnsiToText(QByteArrayView bytes) {
    QStringDecoder decoder(kAnsiCodePage);
    return decoder.decode(bytes);
}

QByteArray TextToAnsi(QStringView text) {
    QStringEncoder encoder(kAnsiCodePage);
    return encoder.encode(text);
}

QByteArray TextToAnsi(QStringView text, bool* exact) {
    QStringEncoder encoder(kAnsiCodePage);
    QByteArray bytes = encoder.encode(text);
    // exact turns false when any character had no byte in the code page.
    if (exact) *exact = !encoder.hasError();
    return bytes;
}

QString Utf8BytesToText(QByteArrayView bytes) {
    return bytes.isEmpty() ? QString() : QString::fromUtf8(bytes);
}

}  // namespace varmok
