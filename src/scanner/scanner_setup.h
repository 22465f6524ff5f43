#pragma once

#include "forms/form_geometry.h"
#include "scanner/sane_options.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace varmok {

// One option set by its SANE name, as the user gave it.
struct ScannerOption {
    QString name;
    QString value;
};

// How a scanner is set up to read forms.
struct ScannerSetup {
    QString device;  // the SANE device name
    // Applied in order after the program's own settings, so that they win.
    QList<ScannerOption> options;
    std::optional<FormGeometry> form;  // the page size; the A4 form without one
    // Each sheet has a back page to read: the feeder scans both sides where it can (duplex),
    // otherwise fronts and backs come in turn.
    bool backPages = false;
    bool duplex = true;    // off: fronts and backs in turn even where the scanner has duplex
    int resolution = 200;  // dots per inch
};

// Parses "NAME=VALUE"; false with an error text.
bool ParseScannerOption(const QString& text, ScannerOption& option, QString& error);

// The words by which a source names the feeder and its both-sides mode.
bool IsFeederSource(const QString& source);
bool IsDuplexSource(const QString& source);

// Sets grey, the resolution, the feeder (both sides when `setup.backPages`, `setup.duplex`
// and the scanner offers it), the scan area of the form's page, then the user's options in order.
// The program's own settings are set where the scanner has them; the user's must all take: the
// first that does not is the error returned (empty when all took).
QString ApplyScannerSetup(SaneOptions& options, const ScannerSetup& setup);

// Whether the scanner, as set up, scans both sides of each sheet.
bool ScansBothSides(const SaneOptions& options);

// The resolution the scanner is set to, in dots per inch; `fallback` when it does not say.
double ScanResolution(const SaneOptions& options, double fallback);

// What a scanner offers the operator to choose from.
struct ScannerOffer {
    QStringList sources;     // empty: one source only
    QList<int> resolutions;  // a few offered values around the usual ones
    bool duplex = false;     // it can scan both sides of a sheet in one pass
    QString model;           // its model name
};

// What an open scanner offers.
ScannerOffer OfferOf(const SaneOptions& options);

// Opens `device` to see what it offers; false with an error text in `language` when it cannot
// be opened.
bool DescribeScanner(const QString& device, ScannerOffer& offer, QString& error, int language);

}  // namespace varmok
