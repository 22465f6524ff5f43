#pragma once

#include "mark_matrix.h"
#include "page_findings.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace varmok {

// What the reader reports for one sheet, as kept in a sheet file: a UTF-8 text with
// `status HEX`, `lines N`, `barcode TEXT` and `front`/`back` sections of up to 155 rows.
struct SheetImage {
    std::uint32_t status = 0;
    std::optional<int> lines;  // the front side's timing-line count; the expected one when absent
    QByteArray barcode;        // in the system code page, as the barcode unit delivers it
    MarkMatrix front;
    MarkMatrix back;
};

struct SheetFileResult {
    SheetImage sheet;
    QString error;  // names the file and the line; empty when the file was read
    // A scanned page that could not be read: what was found on it; null for other faults.
    std::shared_ptr<const PageFindings> findings;
    bool ok() const { return error.isEmpty(); }
};

SheetFileResult ParseSheetText(const QByteArray& utf8, const QString& fileName);
SheetFileResult LoadSheetFile(const QString& path);

// The sheet file text of a sheet; rows are written as hex digits when every density fits.
QByteArray FormatSheetFile(const SheetImage& sheet, bool withBack);

}  // namespace varmok
