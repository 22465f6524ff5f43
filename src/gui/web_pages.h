#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>

class QWebEngineView;

namespace varmok {

class UpdateCheck;

// The supplier's three pages. Each is fixed in the program and can be replaced through an
// environment variable: VARMOK_PRODUCT_URL, VARMOK_UPDATE_URL, VARMOK_SUPPORT_URL.
struct WebAddresses {
    QUrl product;
    QUrl update;
    QUrl support;

    static WebAddresses BuiltIn();
    static WebAddresses FromEnvironment();
};

// The product page in the main window's web view, the update check behind it and the support
// page in the system's browser. None of them raises a message or waits on the network.
class WebPages : public QObject {
    Q_OBJECT

  public:
    explicit WebPages(const WebAddresses& addresses, QObject* parent = nullptr);

    const WebAddresses& addresses() const { return addresses_; }

    // Loads the product page into `productView` (script errors and script dialogs kept silent)
    // and starts an update check.
    // A page that cannot be reached is replaced by a quiet page of ours in `language`.
    void NavigateInfoPages(QWebEngineView* productView, int language = 0);
    void LoadProductPage(QWebEngineView* productView, int language = 0);
    // The interface language changed: the quiet page, when it shows, follows.
    void SetLanguage(int language);
    void CheckForUpdate();
    // Hands the support page to the system's browser; a failure is passed over.
    void OpenSupportPage();

  signals:
    // The text for the new-version notice label.
    void newVersionNotice(const QString& text);
    // An update check ended, with or without a notice.
    void updateCheckFinished();

  private:
    WebAddresses addresses_;
    UpdateCheck* updateCheck_;
    int language_ = 0;
    QPointer<QWebEnginePage> offlineShownIn_;  // the page showing our quiet page, if one does
};

}  // namespace varmok
