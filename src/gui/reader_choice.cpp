#include "gui/reader_choice.h"

#include "device/vendor_omr_api.h"
#include "scan/stack_reader.h"

namespace varmok::gui {

ChosenReader ChooseReader(const QString& stackFolder) {
    ChosenReader chosen;
    auto vendor = std::make_unique<VendorOmrApi>();
    if (vendor->isLoaded()) {
        chosen.api = std::move(vendor);
        return chosen;
    }
    // A stack of sheet files or of scanned pages, whichever the folder holds.
    StackReader stack = OpenStackReader(stackFolder);
    // Long stacks are read in constant memory.
    stack.reader->SetKeepJournal(false);
    chosen.problem = stack.error;
    chosen.api = std::move(stack.reader);
    chosen.simulated = true;
    return chosen;
}

}  // namespace varmok::gui
