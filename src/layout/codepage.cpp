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

QString Utf8BytesToText(QByteArrayView bytes) {
    return bytes.isEmpty() ? QString() : QString::fromUtf8(bytes);
}

}  // namespace varmok
