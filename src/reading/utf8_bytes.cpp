#include "reading/utf8_bytes.h"

#include <QStringEncoder>

namespace varmok {

QByteArray ConvertToUTF8(const QString& Source) {
    if (Source.isEmpty()) return {};
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    QByteArray bytes = encoder.encode(Source);
    // A replacement character in place of what could not be encoded would be a silent change.
    if (encoder.hasError()) return {};
    return bytes;
}

bool IsDimmed(const QByteArray& myArray) { return !myArray.isEmpty(); }

}  // namespace varmok
