#include "gui/reader_choice.h"

#include "device/simulated_reader.h"
#include "device/vendor_omr_api.h"

namespace varmok::gui {

ChosenReader ChooseReader(const QString& stackFolder) {
    ChosenReader chosen;
    auto vendor = std::make_unique<VendorOmrApi>();
    if (vendor->isLoaded()) {
        chosen.api = std::move(vendor);
        return chosen;
    }
    auto simulated = std::make_unique<SimulatedReader>();
    // Long stacks are read in constant memory.
    simulated->SetKeepJournal(false);
    if (!simulated->Load(stackFolder)) chosen.problem = simulated->errorString();
    chosen.api = std::move(simulated);
    chosen.simulated = true;
    return chosen;
}

}  // namespace varmok::gui
