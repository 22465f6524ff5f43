#pragma once

#include "mark_matrix.h"
#include "page_findings.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace varmok {

// A bubble a scanned page showed neither clearly empty nor clearly marked: side 0 front, 1 back.
struct BubbleInDoubt {
    int side = 0;
    int line = 0;
    int channel = 0;
    bool operator==(const BubbleInDoubt&) const = default;
};

// What the reader reports for one sheet, as kept in a sheet file: a UTF-8 text with
// `status HEX`, `lines N`, `barcode TEXT` and `front`/`back` sections of up to 155 rows.
struct SheetImage {
    std::uint32_t status = 0;
    std::optional<int> lines;  // the front side's timing-line count; the expected one when absent
    QByteArray barcode;        // in the system code page, as the barcode unit delivers it
    MarkMatrix front;
    MarkMatrix back;
    // Bubbles the run has to ask about; a sheet file never holds any (a page with them is not
    // written as one).
    std::vector<BubbleInDoubt> inDoubt;
};

struct SheetFileResult {
    SheetImage sheet;
    QString error;  // names the file and the line; empty when the file was read
    // A scanned page that could not be read: what was found on it; null for other faults.
    std::shared_ptr<const PageFindings> findings;
    bool ok() const { return error.isEmpty(); }
    // A scanned page read but for bubbles in doubt: `error` and the status say so to a caller
    // that cannot carry them, and `sheet` holds the marks and the bubbles for one that can.
    bool readInDoubt() const { return !ok() && !sheet.inDoubt.empty(); }
};

SheetFileResult ParseSheetText(const QByteArray& utf8, const QString& fileName);
SheetFileResult LoadSheetFile(const QString& path);

// The sheet file text of a sheet; rows are written as hex digits when every density fits.
QByteArray FormatSheetFile(const SheetImage& sheet, bool withBack);

}  // namespace varmok
