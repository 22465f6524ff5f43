// A stack's reader.conf from the fuzzer.
#include "device/reader_conf.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const varmok::ReaderConfResult r = varmok::ParseReaderConf(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
        QStringLiteral("reader.conf"));
    // The model name goes into a 16-byte field of the reader's answer.
    if (r.ok() && r.conf.model.size() > 16) __builtin_trap();
    return 0;
}
