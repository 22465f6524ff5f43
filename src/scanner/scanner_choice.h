#pragma once

#include "scanner/scanner_setup.h"

#include <QString>

namespace varmok {

// The scanner the operator chose as the reader, kept in a file of its own in the program
// folder beside sekonic.ini: "key=value" lines (device, source, resolution, duplex), UTF-8.
struct ScannerChoice {
    QString device;  // the SANE device name; empty: no scanner chosen
    QString source;  // empty: the feeder, both sides where duplex is on
    int resolution = 200;
    bool duplex = true;  // both sides in one pass where the scanner can

    bool operator==(const ScannerChoice&) const = default;
};

inline constexpr const char* kScannerChoiceFileName = "scanner.ini";

QString ScannerChoicePath(const QString& programFolder);

struct ScannerChoiceResult {
    ScannerChoice choice;
    QString error;  // names the file and the line; empty when read (or when there is none)
    bool ok() const { return error.isEmpty(); }
};

ScannerChoiceResult ParseScannerChoice(const QByteArray& utf8, const QString& fileName);
// A missing file is no scanner chosen.
ScannerChoiceResult LoadScannerChoice(const QString& path);
// Empty on success, else why not.
QString SaveScannerChoice(const QString& path, const ScannerChoice& choice);
QByteArray FormatScannerChoice(const ScannerChoice& choice);

// The setup a choice gives for a form whose sheets have back pages or not; a source chosen
// is set as the user's own option.
ScannerSetup SetupOfChoice(const ScannerChoice& choice, bool backPages);

}  // namespace varmok
