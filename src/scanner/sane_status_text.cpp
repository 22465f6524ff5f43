#include "scanner/sane_status_text.h"

namespace varmok {

QString SaneStatusText(SANE_Status status) { return QString::fromUtf8(sane_strstatus(status)); }

}  // namespace varmok
