#include "transcript.h"

#include <QJsonDocument>

namespace varmok::cli {

QString Transcript::Open(const QString& path) {
    file_ = std::make_unique<QFile>(path);
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QString error = file_->errorString();
        file_.reset();
        return error;
    }
    return {};
}

void Transcript::Write(const QJsonObject& event) {
    if (!file_) return;
    file_->write(QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n');
    file_->flush();
}

}  // namespace varmok::cli
