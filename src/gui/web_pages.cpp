/*
 * Holds the product, update and support addresses, each built in or replaced from the environment,
 * and drives three uses of them. The product page is loaded into a web view through a page
 * subclass that silences script dialogs and console output. When the product address itself fails
 * to load, the page's content is replaced with an offline page in the current language. language_
 * and offlineShownIn_ are shared between that load handler and SetLanguage, which re-renders the
 * offline page in place. Update checks are delegated to an owned UpdateCheck whose signals are
 * forwarded as this object's own.
 */
#include "web_pages.h"

#include "gui/offline_page.h"
#include "gui/update_check.h"

#include <QDesktopServices>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

using namespace Qt::Literals::StringLiterals;

namespace varmok {

namespace {

// A page whose scripts can neither open dialogs nor report errors to the operator.
class SilentWebPage : public QWebEnginePage {
  public:
    using QWebEnginePage::QWebEnginePage;

  protected:
    void javaScriptAlert(const QUrl&, const QString&) override {}
    // Every confirm dialog is answered as if cancelled, and every prompt as if dismissed, leaving
    // its result untouched.
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override {
        return false;
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}
};

// A variable that is unset or only whitespace keeps the built-in address; QUrl::fromUserInput
// turns a bare "example.com" into an http URL, and a value that still yields an invalid URL falls
// back as well.
QUrl AddressFrom(const char* variable, const QUrl& builtIn) {
    const QString value = qEnvironmentVariable(variable).trimmed();
    if (value.isEmpty()) return builtIn;
    const QUrl url = QUrl::fromUserInput(value);
    return url.isValid() ? url : builtIn;
}

}  // namespace

WebAddresses WebAddresses::BuiltIn() {
    return {QUrl(u"https://www.varmok.com.tr/optik-okuyucu"_s),
            QUrl(u"https://www.varmok.com.tr/surum.txt"_s),
            QUrl(u"https://www.varmok.com.tr/destek"_s)};
}

WebAddresses WebAddresses::FromEnvironment() {
    const WebAddresses builtIn = BuiltIn();
    // Each address falls back on its own, so setting one variable leaves the other two built in.
    return {AddressFrom("VARMOK_PRODUCT_URL", builtIn.product),
            AddressFrom("VARMOK_UPDATE_URL", builtIn.update),
            AddressFrom("VARMOK_SUPPORT_URL", builtIn.support)};
}

WebPages::WebPages(const WebAddresses& addresses, QObject* parent)
    : QObject(parent), addresses_(addresses), updateCheck_(new UpdateCheck(this)) {
    // Signal-to-signal connections: the check's results reach listeners of this object without an
    // intermediate slot.
    connect(updateCheck_, &UpdateCheck::newVersion, this, &WebPages::newVersionNotice);
    connect(updateCheck_, &UpdateCheck::finished, this, &WebPages::updateCheckFinished);
}

void WebPages::NavigateInfoPages(QWebEngineView* productView, int language) {
    LoadProductPage(productView, language);
    CheckForUpdate();
}

void WebPages::LoadProductPage(QWebEngineView* productView, int language) {
    if (!productView) return;
    language_ = language;
    // The silent page is created and connected once per view; later calls only set the URL again,
    // so handlers are never connected twice.
    if (!dynamic_cast<SilentWebPage*>(productView->page())) {
        // The page is parented to the view and dies with it, and the QPointer offlineShownIn_ then
        // reads null.
        auto* page = new SilentWebPage(productView);
        // The engine's own error page is English and looks like a fault.
        page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        connect(page, &QWebEnginePage::loadingChanged, this,
                [this, page](const QWebEngineLoadingInfo& info) {
                    // A load cut short by the next one is no failure to reach the page.
                    constexpr int kAborted = -3;
                    if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
                        info.errorCode() != kAborted && info.url() == addresses_.product) {
                        page->setHtml(OfflinePageHtml(language_));
                        offlineShownIn_ = page;
                    } else if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus &&
                               info.url() == addresses_.product) {
                        // A fresh product-page load clears the mark so that SetLanguage does not
                        // overwrite a real page with the offline one.
                        offlineShownIn_ = nullptr;
                    }
                });
        productView->setPage(page);
    }
    // Called on every navigation, so the product page is reloaded even when it already shows.
    productView->setUrl(addresses_.product);
}

void WebPages::SetLanguage(int language) {
    if (language == language_) return;
    language_ = language;
    // Only a page that currently shows the offline HTML is rewritten; otherwise the new language
    // takes effect at the next failed load.
    if (offlineShownIn_) offlineShownIn_->setHtml(OfflinePageHtml(language_));
}

// Ignored while an earlier check is still running.
void WebPages::CheckForUpdate() { updateCheck_->Start(addresses_.update); }

// The result of openUrl is discarded.
void WebPages::OpenSupportPage() { QDesktopServices::openUrl(addresses_.support); }

}  // namespace varmok
