#pragma once

#include "device/simulated_reader.h"

#include <QString>

#include <memory>

namespace varmok {

// The reader of a stack folder, loaded: the simulated reader when the folder holds sheet files,
// the scanned-page reader when it holds page images (PNG, JPEG, TIFF, PDF). A form description
// kFormFileName in the folder gives the form the pages were printed on (A4 or Letter by the
// pages' shape without one). A folder holding both kinds is refused rather than read in part.
// There is always a reader; when the stack could not be loaded it has nothing to feed.
struct StackReader {
    std::unique_ptr<SimulatedReader> reader;
    bool scanned = false;
    QString error;  // why the stack could not be loaded; empty when it was
};

inline constexpr const char* kFormFileName = "form.geometry";

StackReader OpenStackReader(const QString& folder);

}  // namespace varmok
