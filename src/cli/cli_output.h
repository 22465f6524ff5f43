#pragma once

#include <QJsonObject>
#include <QString>

namespace varmok::cli {

void PrintJson(const QJsonObject& object);
void PrintError(const QString& text);
void PrintLine(const QString& text);

}  // namespace varmok::cli
