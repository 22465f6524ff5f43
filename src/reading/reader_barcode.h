#pragma once

#include "device/omr_api.h"
#include "layout/side_decoder.h"

namespace varmok {

// Fetches a sheet's barcode from the reader for "A" fields.
class ReaderBarcode : public BarcodeSource {
  public:
    explicit ReaderBarcode(OmrApi& api) : api_(api) {}
    void FetchBarcode(int charCount, BarcodeBuffer& buffer) override;

  private:
    OmrApi& api_;
};

}  // namespace varmok
