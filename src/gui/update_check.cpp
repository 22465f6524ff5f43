/*
 * Fetches an update page over HTTP, turns its body into plain text and, when the number after a
 * fixed-length prefix is above kNewVersionThreshold, emits a notice built from it. Start issues a
 * GET, and the reply's finished signal calls AnswerArrived. AnswerArrived runs the body through
 * AnswerText and then NewVersionNotice, emits newVersion only for a non-empty notice, and always
 * ends with finished. The guarded reply_ is the only shared state: it is non-null exactly while a
 * request is outstanding, so a second Start is ignored until then.
 */
#include "update_check.h"

#include "layout/numbers.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringDecoder>

using namespace Qt::Literals::StringLiterals;

namespace varmok {

namespace {

// Characters of the page text skipped before the release number is read; their content is never
// checked.
constexpr int kPrefixLength = 9;
// A server that does not answer must not leave a check hanging for the program's life.
constexpr int kTransferTimeoutMs = 15000;

// "&amp;" is replaced last so that an escaped entity such as "&amp;lt;" ends as the literal "&lt;"
// rather than "<".
QString DecodeEntities(QString text) {
    text.replace(u"&nbsp;"_s, u" "_s);
    text.replace(u"&lt;"_s, u"<"_s);
    text.replace(u"&gt;"_s, u">"_s);
    text.replace(u"&quot;"_s, u"\""_s);
    text.replace(u"&#39;"_s, u"'"_s);
    text.replace(u"&amp;"_s, u"&"_s);
    return text;
}

}  // namespace

QString AnswerText(const QByteArray& body, const QString& contentType) {
    // The page names its own encoding in a byte order mark or a meta tag; UTF-8 otherwise.
    QStringDecoder decoder = QStringDecoder::decoderForHtml(body);
    if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
    QString text = decoder.decode(body);
    // Either signal is enough, so a plain-text body that begins with "<" is also stripped as HTML.
    const bool html =
        contentType.contains(u"html"_s, Qt::CaseInsensitive) || body.trimmed().startsWith('<');
    if (!html) return text;
    static const QRegularExpression comments(u"<!--.*?-->"_s,
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(u"<[^>]*>"_s);
    // Comments go before tags: stripping tags first would cut "<!-- a > b -->" at its inner ">"
    // and leave " b -->" in the text.
    text.remove(comments);
    text.remove(tags);
    return DecodeEntities(text);
}

QString NewVersionNotice(const QString& pageText) {
    // Everything after the prefix is taken, trailing spaces or line breaks included, and the
    // notice appends it unchanged; a text of nine characters or fewer gives an empty answer.
    const QString answer = pageText.mid(kPrefixLength);
    if (NumberOrZero(answer) > kNewVersionThreshold) return u"Yeni Sürüm "_s + answer;
    return {};
}

UpdateCheck::UpdateCheck(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)) {}

void UpdateCheck::Start(const QUrl& address) {
    // A check already under way is left alone and emits nothing more; an invalid address with
    // nothing running ends at once, so finished still follows every Start that was not ignored.
    if (reply_ || !address.isValid()) {
        if (!reply_) emit finished();
        return;
    }
    QNetworkRequest request(address);
    // A server that stops sending makes the reply finish with an error after 15 s, which
    // AnswerArrived treats as no notice.
    request.setTransferTimeout(kTransferTimeoutMs);
    // Redirects are followed, except from HTTPS to plain HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::finished, this, &UpdateCheck::AnswerArrived);
}

void UpdateCheck::AnswerArrived() {
    // reply_ is cleared first so that running() is false and Start may begin a new check from a
    // slot connected to newVersion or finished.
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    if (!reply) return;
    // deleteLater rather than delete, because this runs inside the reply's own finished signal and
    // the reply is still read below.
    reply->deleteLater();
    if (reply->error() == QNetworkReply::NoError) {
        const QString notice = NewVersionNotice(AnswerText(
            reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toString()));
        if (!notice.isEmpty()) emit newVersion(notice);
    }
    emit finished();
}

}  // namespace varmok
