#include "sheet_journal.h"

#include "device/status_table.h"
#include "layout/codepage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

QByteArray SheetJournal::ToJson() const {
    QJsonArray sheets;
    for (const JournalEntry& e : entries_) {
        QJsonObject sheet;
        sheet[u"file"_s] = e.fileName;
        sheet[u"status"_s] = StatusCodeText(e.status);
        sheet[u"stacker"_s] = e.stacker;
        QJsonArray imprint;
        for (const auto& line : e.imprint)
            imprint.append(line ? QJsonValue(AnsiToText(*line)) : QJsonValue());
        sheet[u"imprint"_s] = imprint;
        if (!e.error.isEmpty()) sheet[u"error"_s] = e.error;
        sheets.append(sheet);
    }
    QJsonObject root;
    root[u"sheets"_s] = sheets;
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QByteArray SheetJournal::ToText() const {
    QString text;
    for (const JournalEntry& e : entries_) {
        text += e.fileName + u" status "_s + StatusCodeText(e.status) + u" stacker "_s +
                QString::number(e.stacker);
        for (std::size_t i = 0; i < e.imprint.size(); ++i) {
            if (e.imprint[i])
                text += u" imprint%1 \""_s.arg(i + 1) + AnsiToText(*e.imprint[i]) + u'"';
        }
        if (!e.error.isEmpty()) text += u" error \""_s + e.error + u'"';
        text += u'\n';
    }
    return text.toUtf8();
}

QString SheetJournal::Write(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return u"%1: %2"_s.arg(path, file.errorString());
    file.write(path.endsWith(u".json"_s, Qt::CaseInsensitive) ? ToJson() : ToText());
    if (!file.commit()) return u"%1: %2"_s.arg(path, file.errorString());
    return {};
}

}  // namespace varmok
