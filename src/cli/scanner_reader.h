#pragma once

#include "scanner/scanner_omr_api.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace varmok::cli {

// The scanner `device` opened and set up for reading: `options` ("NAME=VALUE", applied in
// order after the program's own), the form of `geometryFile` (A4 when empty), back pages when
// the run reads the back of each sheet. Null with an error text when it cannot be used.
std::unique_ptr<ScannerOmrApi> OpenScannerReader(const QString& device, const QStringList& options,
                                                 const QString& geometryFile, bool backPages,
                                                 QString& error);

}  // namespace varmok::cli
