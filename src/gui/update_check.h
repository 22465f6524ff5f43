#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

namespace varmok {

// A published release number above this means a newer release exists.
inline constexpr double kNewVersionThreshold = 108;

// The text content of an answer: an HTML page without its tags, anything else as it is.
QString AnswerText(const QByteArray& body, const QString& contentType);

// The new-version notice an update page's text calls for, empty when it calls for none. The
// release number follows a prefix of 9 characters.
QString NewVersionNotice(const QString& pageText);

// Fetches the update page in the background and tells the notice it calls for. Nothing waits on
// the network and nothing is reported when it cannot be reached.
class UpdateCheck : public QObject {
    Q_OBJECT

  public:
    explicit UpdateCheck(QObject* parent = nullptr);

    // Starts a check unless one is under way.
    void Start(const QUrl& address);
    bool running() const { return reply_ != nullptr; }

  signals:
    // A newer release exists; `notice` is the text for the notice label.
    void newVersion(const QString& notice);
    // The check ended, with or without a notice.
    void finished();

  private:
    void AnswerArrived();

    QNetworkAccessManager* network_;
    QPointer<QNetworkReply> reply_;
};

}  // namespace varmok
