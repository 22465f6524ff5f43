#pragma once

#include <QString>

namespace varmok {

// The page the product view shows when the product page cannot be reached: the product's name
// and a quiet word that there is no connection, in the interface language (1 English).
QString OfflinePageHtml(int language);

}  // namespace varmok
