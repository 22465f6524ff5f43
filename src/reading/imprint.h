#pragma once

#include "device/omr_api.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace varmok {

struct ImprintOptions {
    bool sequenceNo = false;   // "Sıra No"
    bool fileName = false;     // "Dosya Adı"
    bool readMark = false;     // "Okundu"
    bool notReadMark = false;  // "Okunmadi"
    bool dateTime = false;     // "Tarih && Saat"
};

constexpr int kImprintWidth = 42;

// The first imprint line of a sheet; `fileName` is cut to 11 characters, date and time are
// written in the system's short formats.
QString ComposeImprintLine(const ImprintOptions& options, int sequence, const QString& fileName,
                           bool sheetOk, const QDateTime& now);

// Hands the three lines to the reader and orders them printed; advances `sequence`.
void ImprintSheet(OmrApi& api, const ImprintOptions& options, const QString& fileName, bool sheetOk,
                  const QDateTime& now, int& sequence);

}  // namespace varmok
