#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace varmok {

// What a simulated reader reports about itself, from the optional reader.conf of a stack
// folder: lines of "key = value", "#" starting a comment. Numbers are hexadecimal ("0x"
// allowed).
struct ReaderConf {
    QByteArray model = "SIMULATOR";  // the model name, at most 16 bytes in the code page
    std::uint32_t capabilities = 0;  // the capability word: no back unit, no printer
    std::int32_t open = 0;           // result of opening the reader
    std::int32_t columns = 1;        // result of setting the column count: 1 or a status code
};

struct ReaderConfResult {
    ReaderConf conf;
    QString error;  // names the file and the line; empty when the file was read
    bool ok() const { return error.isEmpty(); }
};

ReaderConfResult ParseReaderConf(const QByteArray& utf8, const QString& fileName);
// A missing file gives the defaults.
ReaderConfResult LoadReaderConf(const QString& path);

}  // namespace varmok
