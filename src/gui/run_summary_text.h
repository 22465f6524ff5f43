#pragma once

#include "reading/reading_run.h"

#include <QString>

namespace varmok::gui {

// The line the window shows once a run ends or is stopped: sheets saved, rejected and dropped,
// the data file, the time taken and sheets a minute; `language` 1 is English. Empty for a run
// that never reached the reader.
QString RunSummaryText(const RunSummary& run, const QString& dataFileName, qint64 elapsedMs,
                       int language);

// What the window says when nothing on the machine can show a folder or open a web page.
QString NoFileManagerText(const QString& path, int language);
QString NoBrowserText(const QString& address, int language);

}  // namespace varmok::gui
