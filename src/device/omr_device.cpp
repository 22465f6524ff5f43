#include "omr_device.h"

#include "capability_word.h"
#include "device_messages.h"
#include "layout/codepage.h"

#include <array>

namespace varmok {

namespace {

// Keeps IsConfiguring() true for the length of a scope, also when configuration nests through
// the status handler.
class ConfiguringScope {
  public:
    explicit ConfiguringScope(int& depth) : depth_(depth) { ++depth_; }
    ~ConfiguringScope() { --depth_; }
    ConfiguringScope(const ConfiguringScope&) = delete;
    ConfiguringScope& operator=(const ConfiguringScope&) = delete;

  private:
    int& depth_;
};

constexpr std::int32_t kReadingMethod = 3;
constexpr std::int32_t kColumns = 48;
constexpr std::int32_t kColumnsAccepted = 1;

}  // namespace

ConnectResult OmrDevice::ConnectAndConfigure() {
    ConfiguringScope scope(configuring_);
    return Configure();
}

ConnectResult OmrDevice::Configure() {
    api_.OMR_CloseDevice();
    if (api_.OMR_OpenDeviceUSB() != 0) {
        const Answer answer = operator_.AskYesNo(ReaderCheckListText(settings_.english()),
                                                 kProgramTitle, MessageIcon::None);
        if (answer == Answer::No) {
            programEndRequested_ = true;
            return ConnectResult::EndProgram;
        }
        // The operator says the reader is ready now; it is not reset after this second open.
        api_.OMR_CancelError();
        api_.OMR_CloseDevice();
        api_.OMR_OpenDeviceUSB();
    } else {
        api_.OMR_Reset();
    }

    // A refusal that the flags eject without a question would otherwise retry for ever with
    // nobody asked; after a few the operator decides.
    int unaskedRetries = 0;
    for (;;) {
        api_.OMR_SetReadingMethod(kReadingMethod, 0);
        const std::int32_t columns = api_.OMR_SetNumberOfColumnsToRead(kColumns);
        if (columns == kColumnsAccepted) break;
        bool asked = false;
        const StatusOutcome outcome =
            status_.Handle(static_cast<std::uint32_t>(columns),
                           unaskedRetries >= kMaxUnaskedRetries, asked, false);
        if (outcome == StatusOutcome::Proceed) break;
        api_.OMR_EjectSheet(settings_.rejectStacker());
        if (outcome == StatusOutcome::Stop) return ConnectResult::NotReady;
        unaskedRetries = asked ? 0 : unaskedRetries + 1;
    }

    api_.OMR_GetMachineName(nameBuffer_.data());
    qsizetype length = 0;
    while (length < 16 && nameBuffer_[static_cast<std::size_t>(length)] != 0) ++length;
    machineName_ = AnsiToText(QByteArrayView(nameBuffer_.data(), length));

    const CapabilityWord capabilities(api_.OMR_GetDeviceInfo());
    if (capabilities.connectionFault()) {
        operator_.ShowMessage(ConnectionFaultText(), kProgramTitle, MessageIcon::None);
        return ConnectResult::NotReady;
    }
    hasBackUnit_ = capabilities.hasBackUnit();
    hasPrinter_ = capabilities.hasPrinter();

    std::int32_t backSensor = 1;
    api_.OMR_SetBackSensorUnit(backSensor);
    if (hasBackUnit_) {
        backSensor = settings_.doubleSidedSheet ? 1 : 0;
        api_.OMR_SetBackSensorUnit(backSensor);
        SendBackReadingCommand(settings_.doubleSidedSheet);
    }

    if (hasPrinter_ && settings_.printerEnabled) SetUpPrinter();
    return ConnectResult::Ready;
}

void OmrDevice::SendBackReadingCommand(bool on) {
    std::array<std::uint8_t, 5> command{'B', 'R', '1', ',',
                                        static_cast<std::uint8_t>(on ? '1' : '0')};
    std::int32_t length = static_cast<std::int32_t>(command.size());
    api_._OMR_SendData(command.data(), length);

    // The reply is read and not looked at; the buffer is roomy in case a reader writes more.
    std::array<std::uint8_t, 256> reply{};
    std::int32_t count = 1;
    api_._OMR_ReceiveData(reply.data(), count);
    count = 6;
    api_._OMR_ReceiveData(reply.data(), count);
}

void OmrDevice::SetUpPrinter() {
    api_.OMR_SetPrintPosition(settings_.printPositionMm);
    api_.OMR_SetPrintAngle(1);
    api_.OMR_SetPrintFontSize(32);
    api_.OMR_SetPrintFontPitch(8);
    api_.OMR_SetPrinterMode(2);
}

}  // namespace varmok
