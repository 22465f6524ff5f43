#include "device_messages.h"
#include "omr_device.h"
#include "status_table.h"

namespace varmok {

namespace {

constexpr std::uint32_t kFeedTrayEmpty = 0x40110000;
// "Hatalı Duruş (Ayrıntı bilinmiyor)" / "Unknown Error": the reader has to be opened again.
constexpr std::uint32_t kUnknownError = 0x1;

enum class Decision { Ask, EjectQuietly, DoesNotMatter };

Decision Decide(std::uint32_t code, const StatusEntry* entry, const DeviceSettings& settings) {
    // Codes without a row are asked with the default flags.
    const bool askWithRejectStacker = entry ? entry->askWithRejectStacker : true;
    const bool backSideOnly = entry ? entry->backSideOnly : false;
    if (code == kFeedTrayEmpty) return Decision::Ask;
    if (settings.twoOutputTrays)
        return askWithRejectStacker || settings.stopOnError ? Decision::Ask
                                                            : Decision::EjectQuietly;
    if (!settings.doubleSidedSheet && backSideOnly) return Decision::DoesNotMatter;
    return Decision::Ask;
}

}  // namespace

StatusOutcome OmrDevice::HandleDeviceStatus(std::uint32_t code) {
    if (code == 0) return StatusOutcome::Proceed;

    StatusOutcome outcome = StatusOutcome::EjectAndContinue;
    switch (Decide(code, FindStatusEntry(code), settings_)) {
        case Decision::DoesNotMatter:
            return StatusOutcome::Proceed;
        case Decision::EjectQuietly:
            break;
        case Decision::Ask:
            // Only an explicit No stops: a box that could not be shown goes on.
            if (operator_.AskYesNo(StatusQuestionText(code, settings_.english()), kProgramTitle,
                                   MessageIcon::None) == Answer::No)
                outcome = StatusOutcome::Stop;
            break;
    }

    if (outcome == StatusOutcome::EjectAndContinue && code == kUnknownError &&
        ConnectAndConfigure() == ConnectResult::EndProgram) {
        // The operator declined the check list while reopening: the program ends, so the
        // run has to stop with its files closed.
        outcome = StatusOutcome::Stop;
    }
    if (outcome == StatusOutcome::Stop && closeRunFiles_) closeRunFiles_();
    return outcome;
}

}  // namespace varmok
