#pragma once

#include <cstdint>

namespace varmok {

// The operator's settings the device layer reads. The run engine fills it from its settings
// record whenever those change, so each is current at the moment the device layer reads it.
struct DeviceSettings {
    std::int16_t language = 0;         // 0 Turkish, 1 English
    bool twoOutputTrays = false;       // "Çift Çıkış Tepsisi": "Var"
    bool doubleSidedSheet = false;     // "Çift Yüzlü Kağıt": "Evet"
    bool stopOnError = false;          // "Hata Durumunda": "Dursun"
    bool printerEnabled = false;       // "Printer": "Kullanılsın"
    std::int16_t printPositionMm = 0;  // "Pozisyon (mm)"
    bool barcodePresent = false;       // "Barkod": "Var"

    bool english() const { return language == 1; }
    // Rejected sheets go to the second stacker only when there is one.
    std::int32_t rejectStacker() const { return twoOutputTrays ? 2 : 1; }
};

}  // namespace varmok
