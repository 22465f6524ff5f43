/*
 * Builds a self-contained HTML page with inline style that shows the product name and two message
 * texts. Language 1 selects English for both the lang attribute and the texts. Any other value
 * gives "tr".
 */
#include "gui/offline_page.h"

#include "messages/message.h"

using namespace Qt::Literals::StringLiterals;

namespace varmok {

QString OfflinePageHtml(int language) {
    const bool english = language == 1;
    const QString lang = english ? u"en"_s : u"tr"_s;
    const QString noConnection = MessageText({MessageCode::OfflineNoConnection, {}}, language);
    const QString later = MessageText({MessageCode::OfflineLater, {}}, language);
    // The message texts are HTML-escaped before insertion, so any '<' or '&' in a translation
    // shows as text.
    return u"<!DOCTYPE html><html lang=\"%1\"><head><meta charset=\"utf-8\"><title>Varmok</title>"
           "<style>body{margin:0;font-family:sans-serif;background:#f4f6fa;color:#44506a;"
           "display:flex;align-items:center;justify-content:center;height:100vh;text-align:center}"
           "h1{font-size:22px;color:#0000c0;margin:0 0 12px}p{font-size:13px;margin:4px 16px}"
           "</style></head><body><div><h1>Varmok</h1><p>%2</p><p>%3</p></div></body></html>"_s.arg(
               lang, noConnection.toHtmlEscaped(), later.toHtmlEscaped());
}

}  // namespace varmok
