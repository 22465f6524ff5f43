#pragma once

#include <QByteArrayView>

namespace varmok {

// Text written in the other of the two encodings the program reads: UTF-8 where windows-1254
// is expected shows each Turkish letter as two characters, and windows-1254 where UTF-8 is
// expected is no UTF-8 at all. Told, so the operator hears the cause instead of its effects
// (a booklet type that is never found, a field name that is not in the layout).
enum class OtherEncoding {
    None,
    Utf8,  // UTF-8 (a byte-order mark, or Turkish letters as UTF-8) where windows-1254 is read
    Ansi,  // windows-1254 Turkish letters where UTF-8 is read
};

// What `bytes`, read as UTF-8 (`readAsUtf8`) or windows-1254, are written in, when it is the
// other one; looks at the first megabyte.
OtherEncoding OtherEncodingOf(QByteArrayView bytes, bool readAsUtf8);

}  // namespace varmok
