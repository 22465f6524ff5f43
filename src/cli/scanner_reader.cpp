/*
 * Builds a scanner setup from the device name, the "NAME=VALUE" options and an optional form
 * geometry, then creates and opens a ScannerOmrApi. Every failing step fills `error` and returns
 * null. After a successful open, the scanner's option notes are printed as warnings.
 */
#include "scanner_reader.h"

#include "cli_output.h"

#include "forms/form_geometry.h"
#include "messages/english_text.h"

namespace varmok::cli {

using namespace Qt::Literals::StringLiterals;

std::unique_ptr<ScannerOmrApi> OpenScannerReader(const QString& device, const QStringList& options,
                                                 const QString& geometryFile, bool backPages,
                                                 QString& error) {
    ScannerSetup setup;
    setup.device = device;
    setup.backPages = backPages;
    // An empty device name is refused before any option or geometry is parsed.
    if (device.isEmpty()) {
        error = EnglishText(MessageCode::NoScannerNamed);
        return nullptr;
    }
    for (const QString& text : options) {
        ScannerOption option;
        // The first option that does not parse stops the setup, and ParseScannerOption supplies
        // `error`.
        if (!ParseScannerOption(text, option, error)) return nullptr;
        setup.options.append(option);
    }
    if (!geometryFile.isEmpty()) {
        FormGeometryResult form = LoadFormGeometry(geometryFile);
        // A geometry that loads but fails Check() counts as an error, with the file name in front
        // of Check's text.
        if (form.ok() && !form.geometry.Check().isEmpty())
            form.error = geometryFile + u": "_s + form.geometry.Check();
        if (!form.ok()) {
            error = form.error;
            return nullptr;
        }
        setup.form = form.geometry;
    }
    auto scanner = std::make_unique<ScannerOmrApi>(std::move(setup));
    // Open() returns an error text, which is empty on success.
    error = scanner->Open();
    if (!error.isEmpty()) return nullptr;
    // The notes are only printed and do not stop the scanner from being returned.
    for (const QString& note : scanner->optionNotes()) PrintError(u"warning: "_s + note);
    return scanner;
}

}  // namespace varmok::cli
