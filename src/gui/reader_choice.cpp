/*
 * Picks the reader for a run. A scanner named in the home folder's choice file comes first. Next
 * is the vendor library when it loads, and last is a simulated reader over the stack folder.
 * Journals are turned off on both the scanner and the stack reader. PrepareReaderForRun configures
 * back pages on scanners only.
 */
#include "gui/reader_choice.h"

#include "device/vendor_omr_api.h"
#include "layout/layout_loader.h"
#include "page_reading/stack_reader.h"
#include "scanner/scanner_choice.h"
#include "scanner/scanner_omr_api.h"

namespace varmok::gui {

ChosenReader ChooseReader(const QString& stackFolder) {
    ChosenReader chosen;
    auto vendor = std::make_unique<VendorOmrApi>();
    // A library that fails to load is discarded, and the stack reader is used instead.
    if (vendor->isLoaded()) {
        chosen.api = std::move(vendor);
        return chosen;
    }
    // A stack of sheet files or of scanned pages, whichever the folder holds.
    StackReader stack = OpenStackReader(stackFolder);
    // Long stacks are read in constant memory.
    stack.reader->SetKeepJournal(false);
    // The simulated reader is returned even when the stack reported an error, with the error kept
    // in problem.
    chosen.problem = stack.error;
    chosen.api = std::move(stack.reader);
    chosen.simulated = true;
    return chosen;
}

ChosenReader ChooseReader(const QString& home, const QString& stackFolder) {
    const ScannerChoiceResult choice = LoadScannerChoice(ScannerChoicePath(home));
    // An unreadable choice file, or one naming no device, falls back to the other readers. The
    // choice file's error then replaces any stack problem.
    if (!choice.ok() || choice.choice.device.isEmpty()) {
        ChosenReader chosen = ChooseReader(stackFolder);
        if (!choice.ok()) chosen.problem = choice.error;
        return chosen;
    }
    ChosenReader chosen;
    auto scanner = std::make_unique<ScannerOmrApi>(SetupOfChoice(choice.choice, false));
    scanner->SetKeepJournal(false);
    // This raw pointer points into the object that api owns and is valid only as long as api holds
    // it.
    chosen.scanner = scanner.get();
    chosen.api = std::move(scanner);
    return chosen;
}

void PrepareReaderForRun(OmrApi& api, const QString& layoutPath, bool doubleSidedSheet) {
    auto* scanner = dynamic_cast<ScannerOmrApi*>(&api);
    if (!scanner) return;
    const LayoutFile layout = LoadLayoutFile(layoutPath, false);
    // Back pages are read only when all three hold: the sheet is double-sided, the layout loaded
    // without error, and it has back fields.
    scanner->SetBackPages(doubleSidedSheet && layout.error.isEmpty() &&
                          layout.layout.firstBackField > 0);
}

}  // namespace varmok::gui
