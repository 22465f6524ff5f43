/*
 * Serves a product page and an update answer from a loopback TCP server, has `WebPages` navigate a
 * `QWebEngineView` to them, and checks the result. The first test checks that the page loads
 * without any script dialog reaching the screen and that the update check yields one notice. The
 * second uses a port nobody listens on and checks that the view shows a fallback page titled
 * "Varmok" in the chosen language. That page must follow a later `SetLanguage`, and the update
 * check must finish without a notice.
 */
#include "gui/web_pages.h"

#include <QApplication>
#include <QDialog>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

namespace {

// A product page whose scripts try every dialog a page can open.
const QByteArray kNoisyPage =
    "<html><head><title>\xc3\x9cr\xc3\xbcn</title></head><body>"
    "<script>alert('a'); confirm('b'); prompt('c'); undefinedFunction();</script>"
    "<p>Optik okuyucu</p></body></html>";

class PageServer : public QObject {
  public:
    // Listens on the loopback address at any free port and answers each connection once. A request
    // starting "GET /surum" gets the plain-text body "SURUM NO:115"; anything else gets the noisy
    // page. Content-Length counts bytes, so the two-byte UTF-8 letters in the title count twice.
    PageServer() {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                // The socket is the context, so this handler goes away with the socket. The whole
                // request is read in one go and only its start decides the answer.
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    const QByteArray request = socket->readAll();
                    const bool update = request.startsWith("GET /surum");
                    const QByteArray body = update ? QByteArray("SURUM NO:115") : kNoisyPage;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: " +
                                  QByteArray(update ? "text/plain" : "text/html; charset=utf-8") +
                                  "\r\nContent-Length: " + QByteArray::number(body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                // Sockets are freed once the client side has closed after the "Connection: close"
                // reply.
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QUrl url(const QString& path) const {
        return QUrl(u"http://127.0.0.1:%1/%2"_s.arg(server_.serverPort()).arg(path));
    }

  private:
    QTcpServer server_;
};

}  // namespace

class WebViewTest : public QObject {
    Q_OBJECT

  private slots:
    // The product page loads in the view without any dialog its scripts ask for, and the
    // update check runs beside it.
    void productPageIsSilent() {
        // Declared first so it is destroyed last, after the view and `WebPages` that may still
        // have connections open.
        PageServer server;
        QWebEngineView view;
        view.setObjectName(u"WebBrowser1"_s);
        view.resize(300, 400);
        view.show();
        WebPages pages({server.url(u"urun"_s), server.url(u"surum"_s), QUrl()});
        // Both spies exist before the first navigation so that its signals are recorded.
        QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
        QSignalSpy notices(&pages, &WebPages::newVersionNotice);
        bool dialogSeen = false;
        QTimer watch;
        // A dialog would wait for an operator; close it so that the test fails instead.
        connect(&watch, &QTimer::timeout, this, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialogSeen = true;
                dialog->reject();
            }
        });
        watch.start(10);

        pages.NavigateInfoPages(&view);
        QVERIFY(loaded.wait(60000));
        QCOMPARE(loaded.last()[0].toBool(), true);
        // The title may settle after loadFinished. It matches only if the charset in the header
        // made the engine decode the UTF-8 bytes.
        QTRY_COMPARE_WITH_TIMEOUT(view.title(), u"Ürün"_s, 10000);
        QVERIFY(!dialogSeen);
        QCOMPARE(view.url(), server.url(u"urun"_s));
        // The notice text is built from the number in the update body: "SURUM NO:115" must give
        // "Yeni Sürüm 115".
        QTRY_COMPARE_WITH_TIMEOUT(notices.size(), 1, 10000);
        QCOMPARE(notices[0][0].toString(), u"Yeni Sürüm 115"_s);

        // Every activation loads the page again, in the same silent page.
        QWebEnginePage* page = view.page();
        // A second call must reuse the view's existing page object rather than install a new one.
        pages.NavigateInfoPages(&view);
        QVERIFY(loaded.wait(60000));
        QCOMPARE(view.page(), page);
        QVERIFY(!dialogSeen);
    }

    void unreachablePageShowsOursQuietly_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("otherWords");
        const QString turkish = u"Şu anda internet bağlantısı yok."_s;
        const QString english = u"No internet connection at the moment."_s;
        // `otherWords` is the sentence expected after switching to the other language.
        QTest::newRow("Turkish") << 0 << turkish << english;
        QTest::newRow("English") << 1 << english << turkish;
    }

    // No network: the product view shows our page in the interface language, and follows it
    // when the language changes; no engine error page, no dialog, and the update check stays
    // silent.
    void unreachablePageShowsOursQuietly() {
        QFETCH(int, language);
        QFETCH(QString, words);
        QFETCH(QString, otherWords);
        QTcpServer closed;
        // Listening and then closing yields a port that was just free, so connections to both URLs
        // are refused.
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const QUrl nowhere(u"http://127.0.0.1:%1/urun"_s.arg(closed.serverPort()));
        const QUrl noUpdate(u"http://127.0.0.1:%1/surum"_s.arg(closed.serverPort()));
        closed.close();
        QWebEngineView view;
        view.resize(300, 400);
        view.show();
        WebPages pages({nowhere, noUpdate, QUrl()});
        QSignalSpy notices(&pages, &WebPages::newVersionNotice);
        QSignalSpy checked(&pages, &WebPages::updateCheckFinished);
        pages.NavigateInfoPages(&view, language);
        QTRY_COMPARE_WITH_TIMEOUT(view.title(), u"Varmok"_s, 60000);
        // The page answers later, maybe after the test has moved on: the text outlives both.
        auto text = std::make_shared<QString>();
        auto asking = std::make_shared<bool>(false);
        // Keeps at most one text request in flight and reports the last text received. Each retry
        // of the QTRY macro either starts a new request or waits for the pending one, so the first
        // call returns false on empty text.
        const auto shows = [&](const QString& wanted) {
            if (!*asking) {
                *asking = true;
                view.page()->toPlainText([text, asking](const QString& t) {
                    *text = t;
                    *asking = false;
                });
            }
            return text->contains(wanted);
        };
        QTRY_VERIFY_WITH_TIMEOUT(shows(words), 20000);
        // Flips 0 to 1 and 1 to 0.
        pages.SetLanguage(1 - language);
        QTRY_VERIFY_WITH_TIMEOUT(shows(otherWords), 20000);
        // Waits for the last request to land so that the text checked below is current.
        QTRY_VERIFY(!*asking);
        QVERIFY(text->startsWith(u"Varmok"_s));
        // Any "ERR_" text would mean the engine's own error page was shown instead of the fallback
        // one.
        QVERIFY(!text->contains(u"ERR_"_s));
        QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 1, 20000);
        QCOMPARE(notices.size(), 0);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

int main(int argc, char* argv[]) {
    // Set before the QApplication exists, as Qt WebEngine requires when it shares GL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    WebViewTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_web_view.moc"
