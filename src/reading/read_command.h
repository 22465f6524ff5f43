#pragma once

#include "layout/layout_checks.h"

#include <QString>

#include <vector>

namespace varmok {

// The steps of the Read command around the run that every front end shares.

// The layout file of the layout named in the layout list.
QString LayoutFilePath(const QString& programFolder, const QString& layoutName);

// Shown when the chosen layout has no file.
QString LayoutMissingText(bool english);

// Shown when the chosen layout file holds no field.
QString LayoutWithoutFieldsText(bool english, const QString& layoutPath);

// Shown when the chosen layout has errors: a field that cannot be read, no usable line count.
// Empty when `findings` hold no error.
QString LayoutFaultsText(bool english, const QString& layoutPath,
                         const std::vector<LayoutFinding>& findings);

// The data file path as the run uses it: "." and the extension are appended unless the name
// already ends in them, in any letter case.
QString DataFilePathWithExtension(const QString& chosen, const QString& dataExtension);

}  // namespace varmok
