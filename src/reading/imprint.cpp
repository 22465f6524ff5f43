/*
 * Builds the first imprint line of a sheet from the chosen options and hands it to the reader's
 * printer together with two blank lines of the same width.
 */
#include "reading/imprint.h"

#include "layout/codepage.h"
#include "reading/value_conversions.h"

#include <QLocale>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

QString ComposeImprintLine(const ImprintOptions& options, int sequence, const QString& fileName,
                           bool sheetOk, const QDateTime& now) {
    QString line;
    if (options.sequenceNo) line = SignedNumberText(sequence);
    // Without a sequence number, the line starts with the space before the name.
    if (options.fileName) line += u' ' + fileName.left(11);
    if (sheetOk && options.readMark) line += u" Sinav Okundu"_s;
    if (!sheetOk && options.notReadMark) line += u" Sinav Okunmadi"_s;
    if (options.dateTime) {
        const QLocale locale = QLocale::system();
        line += u' ' + locale.toString(now.date(), QLocale::ShortFormat) + u' ' +
                locale.toString(now.time(), QLocale::ShortFormat);
    }
    // Shorter lines are padded with spaces to exactly kImprintWidth; longer ones are left as they
    // are.
    if (line.size() < kImprintWidth) line += QString(kImprintWidth - line.size(), u' ');
    return line;
}

void ImprintSheet(OmrApi& api, const ImprintOptions& options, const QString& fileName, bool sheetOk,
                  const QDateTime& now, int& sequence) {
    const QByteArray blanks(kImprintWidth, ' ');
    api.OMR_SetPrintString(
        1, TextToAnsi(ComposeImprintLine(options, sequence, fileName, sheetOk, now)));
    api.OMR_SetPrintString(2, blanks);
    api.OMR_SetPrintString(3, blanks);
    api.OMR_SetPrintOrder(1, 2, 3);
    // The sequence advances for every imprinted sheet, whether or not it was read.
    ++sequence;
}

}  // namespace varmok
