#include "device_status.h"

#include "device_messages.h"
#include "status_table.h"

namespace varmok {

namespace {

// "Hatalı Duruş (Ayrıntı bilinmiyor)" / "Unknown Error": the reader has to be opened again.
constexpr std::uint32_t kUnknownError = 0x1;

enum class Decision { Ask, EjectQuietly, DoesNotMatter };

Decision Decide(std::uint32_t code, const StatusEntry* entry, const DeviceSettings& settings) {
    // Codes without a row are asked with the default flags.
    const bool askWithRejectStacker = entry ? entry->askWithRejectStacker : true;
    const bool backSideOnly = entry ? entry->backSideOnly : false;
    if (code == kStatusFeedTrayEmpty) return Decision::Ask;
    if (settings.twoOutputTrays)
        return askWithRejectStacker || settings.stopOnError ? Decision::Ask
                                                            : Decision::EjectQuietly;
    if (!settings.doubleSidedSheet && backSideOnly) return Decision::DoesNotMatter;
    return Decision::Ask;
}

}  // namespace

StatusOutcome DeviceStatusHandler::Handle(std::uint32_t code, bool mustAsk, bool& asked,
                                          bool aboutSheet) {
    asked = false;
    if (code == 0) return StatusOutcome::Proceed;

    StatusOutcome outcome = StatusOutcome::EjectAndContinue;
    const Decision decision =
        mustAsk ? Decision::Ask : Decide(code, FindStatusEntry(code), settings_);
    switch (decision) {
        case Decision::DoesNotMatter:
            return StatusOutcome::Proceed;
        case Decision::EjectQuietly:
            break;
        case Decision::Ask:
            asked = true;
            // Only an explicit No stops: a box that could not be shown goes on.
            if (operator_.AskYesNo(
                    StatusQuestionText(code, settings_.english(),
                                       aboutSheet ? api_.UnreadSheetName() : QString()),
                    kProgramTitle,
                    IsPaperJam(code) ? MessageIcon::Exclamation : MessageIcon::None) == Answer::No)
                outcome = StatusOutcome::Stop;
            break;
    }

    if (outcome == StatusOutcome::EjectAndContinue && code == kUnknownError) {
        const int stopsBefore = stops_;
        const ConnectResult reconnected = reconnect_();
        // The operator declined the check list while reopening (the program ends), or said No
        // to a status met while reopening (the run's files are closed by now): going on would
        // read sheets into closed files.
        if (reconnected == ConnectResult::EndProgram || stops_ != stopsBefore)
            outcome = StatusOutcome::Stop;
    }
    if (outcome == StatusOutcome::Stop) {
        ++stops_;
        if (closeRunFiles_) closeRunFiles_();
    }
    return outcome;
}

}  // namespace varmok
