/*
 * Checks the update check and the choice of web addresses against a local HTTP test server on
 * 127.0.0.1. The server answers every request with a chosen status, content type and body, and
 * WebPages must turn that answer into at most one newVersionNotice before updateCheckFinished.
 * Other tests cover an address where nothing listens and an UpdateCheck whose server never
 * answers. They also cover addresses taken from environment variables, and the support page going
 * to the handler QDesktopServices uses for http links. Waiting goes through QSignalSpy, which runs
 * the event loop so that server and request can both progress in the one thread.
 */
#include "gui/update_check.h"
#include "gui/web_pages.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace varmok;

namespace {

// A web server on 127.0.0.1 that gives every request the same answer.
class OneAnswerServer : public QObject {
  public:
    // Listens on a port the system picks, which url() reads back. Each accepted socket is a child
    // of the server and is deleted once the client disconnects.
    OneAnswerServer(int status, QByteArray contentType, QByteArray body)
        : status_(status), contentType_(std::move(contentType)), body_(std::move(body)) {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // Waits for a chunk that holds the blank line ending the request headers; what
                    // the request says is otherwise ignored.
                    if (!socket->readAll().contains("\r\n\r\n")) return;
                    // When silent, the request gets no answer and the connection stays open.
                    if (silent_) return;
                    // The reason phrase is a fixed "X", and Content-Length is the body size in
                    // bytes. Connection: close tells the client that the connection ends with this
                    // response.
                    socket->write("HTTP/1.1 " + QByteArray::number(status_) +
                                  " X\r\nContent-Type: " + contentType_ +
                                  "\r\nContent-Length: " + QByteArray::number(body_.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body_);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    // Every request goes to the /surum path on the listening port.
    QUrl url() const { return QUrl(u"http://127.0.0.1:%1/surum"_s.arg(server_.serverPort())); }
    void setSilent() { silent_ = true; }

  private:
    QTcpServer server_;
    int status_;
    QByteArray contentType_;
    QByteArray body_;
    bool silent_ = false;
};

// A port on 127.0.0.1 where nothing listens.
QUrl NoServer() {
    // Takes a free port from the system and releases it at once, so a connection there is expected
    // to be refused rather than answered.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(u"http://127.0.0.1:%1/surum"_s.arg(port));
}

// Receives what would have gone to the system's browser.
class BrowserStandIn : public QObject {
    Q_OBJECT

  public slots:
    // QDesktopServices::setUrlHandler calls this by name, which is why it is a slot in a Q_OBJECT
    // class.
    void open(const QUrl& url) { opened.append(url); }

  public:
    QList<QUrl> opened;
};

}  // namespace

class UpdateCheckTest : public QObject {
    Q_OBJECT

  private slots:
    void notice_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("notice");  // empty: none

        const QByteArray text = "text/plain; charset=utf-8";
        // The rows set the rule the check must follow. The text after the colon becomes the
        // notice, prefixed with "Yeni Sürüm " and with its blanks kept, when its number is above
        // 108. An answer of 108, a lower number, no colon, no number, an empty body or an error
        // status gives no notice.
        QTest::newRow("109") << 200 << text << QByteArray("SURUM NO:109 Mart")
                             << u"Yeni Sürüm 109 Mart"_s;
        QTest::newRow("108") << 200 << text << QByteArray("SURUM NO:108") << QString();
        QTest::newRow("below") << 200 << text << QByteArray("SURUM NO:99") << QString();
        QTest::newRow("blanks before the number")
            << 200 << text << QByteArray("SURUM NO:   110") << u"Yeni Sürüm    110"_s;
        QTest::newRow("fraction above")
            << 200 << text << QByteArray("SURUM NO:108.5") << u"Yeni Sürüm 108.5"_s;
        QTest::newRow("no number") << 200 << text << QByteArray("SURUM NO:yok") << QString();
        QTest::newRow("number too early") << 200 << text << QByteArray("109") << QString();
        QTest::newRow("empty") << 200 << text << QByteArray() << QString();
        QTest::newRow("Turkish letters in the prefix")
            << 200 << text << QByteArray("Sürüm no:120") << u"Yeni Sürüm 120"_s;
        // An HTML body is read as text: tags are dropped and &amp; becomes &, so "Versiyon:111 &
        // yeni" leaves "111 & yeni" after the colon.
        QTest::newRow("HTML page")
            << 200 << QByteArray("text/html")
            << QByteArray("<html><body><p>Versiyon:</p><b>111</b> &amp; yeni</body></html>")
            << u"Yeni Sürüm 111 & yeni"_s;
        // The body holds a number but the status is 404, so the answer must be ignored.
        QTest::newRow("error page carrying a number")
            << 404 << text << QByteArray("NOT FOUND 404") << QString();
    }
    void notice() {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, notice);
        OneAnswerServer server(status, contentType, body);
        // The three addresses are product, update and support, in the order WebAddresses uses;
        // only the update address matters here.
        WebPages pages({QUrl(), server.url(), QUrl()});
        QSignalSpy notices(&pages, &WebPages::newVersionNotice);
        QSignalSpy finished(&pages, &WebPages::updateCheckFinished);
        pages.CheckForUpdate();
        // Waiting for the finish before counting notices means a notice sent just before the
        // finish is still counted.
        QVERIFY(finished.wait(10000));
        if (notice.isEmpty()) {
            QCOMPARE(notices.size(), 0);
        } else {
            QCOMPARE(notices.size(), 1);
            QCOMPARE(notices[0][0].toString(), notice);
        }
    }

    void noServer() {
        // A refused connection must still end in updateCheckFinished, with no notice.
        WebPages pages({QUrl(), NoServer(), QUrl()});
        QSignalSpy notices(&pages, &WebPages::newVersionNotice);
        QSignalSpy finished(&pages, &WebPages::updateCheckFinished);
        pages.CheckForUpdate();
        QVERIFY(finished.wait(10000));
        QCOMPARE(notices.size(), 0);
    }

    // Start-up does not wait for a server that takes its time, and a second activation does
    // not pile up requests.
    void nothingWaits() {
        OneAnswerServer server(200, "text/plain", "SURUM NO:200");
        // The server accepts the request but never answers, so the check stays open for the whole
        // test.
        server.setSilent();
        UpdateCheck check;
        QSignalSpy finished(&check, &UpdateCheck::finished);
        check.Start(server.url());
        // Start returns while the request is outstanding, with running() true and no finished
        // signal yet.
        QVERIFY(check.running());
        QCOMPARE(finished.size(), 0);
        // A second Start while the first request is running must not emit finished either.
        check.Start(server.url());
        QCOMPARE(finished.size(), 0);
    }

    void addresses_data() {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("update");
        QTest::addColumn<QString>("support");
        QTest::newRow("built in") << QString() << QString() << QString();
        QTest::newRow("all replaced")
            << u"http://127.0.0.1:1/urun"_s << u"http://127.0.0.1:2/surum"_s
            << u"http://127.0.0.1:3/destek"_s;
        QTest::newRow("one replaced") << QString() << u"http://localhost:8080/s.txt"_s << QString();
    }
    void addresses() {
        QFETCH(QString, product);
        QFETCH(QString, update);
        QFETCH(QString, support);
        // An empty column value removes the variable, so that row gets the built-in address.
        const auto set = [](const char* name, const QString& value) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value.toUtf8());
        };
        set("VARMOK_PRODUCT_URL", product);
        set("VARMOK_UPDATE_URL", update);
        set("VARMOK_SUPPORT_URL", support);
        const WebAddresses builtIn = WebAddresses::BuiltIn();
        const WebAddresses chosen = WebAddresses::FromEnvironment();
        // Each address is chosen on its own: a set variable wins, and an unset one falls back to
        // BuiltIn().
        QCOMPARE(chosen.product, product.isEmpty() ? builtIn.product : QUrl(product));
        QCOMPARE(chosen.update, update.isEmpty() ? builtIn.update : QUrl(update));
        QCOMPARE(chosen.support, support.isEmpty() ? builtIn.support : QUrl(support));
        QVERIFY(builtIn.product.isValid() && builtIn.update.isValid() && builtIn.support.isValid());
        // The variables are removed at the end so that later rows and tests start from the
        // built-in addresses.
        qunsetenv("VARMOK_PRODUCT_URL");
        qunsetenv("VARMOK_UPDATE_URL");
        qunsetenv("VARMOK_SUPPORT_URL");
    }

    void supportPageGoesToTheBrowser() {
        BrowserStandIn browser;
        // Until unsetUrlHandler is called, opening an http link calls browser.open instead of the
        // system browser.
        QDesktopServices::setUrlHandler(u"http"_s, &browser, "open");
        WebPages pages({QUrl(), QUrl(), QUrl(u"http://127.0.0.1:9/destek"_s)});
        pages.OpenSupportPage();
        // Unset before the comparison, because a failing QCOMPARE returns from the test and would
        // leave the handler registered.
        QDesktopServices::unsetUrlHandler(u"http"_s);
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(u"http://127.0.0.1:9/destek"_s)});
    }
};

// QTEST_MAIN rather than the GUI-less variant, as QDesktopServices belongs to Qt GUI.
QTEST_MAIN(UpdateCheckTest)
#include "test_update_check.moc"
