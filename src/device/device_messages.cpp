/*
 * Builds the operator's reader messages, joining their lines with carriage returns. Status texts
 * come from the status table, or from the numeric code text when no row matches.
 */
#include "device_messages.h"

#include "status_table.h"

#include <QStringList>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

namespace {
// Carriage return, the line separator of the multi-line messages here.
constexpr QChar kCr = QChar(13);
}

QString ReaderCheckListText(bool english) {
    const QStringList lines =
        english ? QStringList{u"Please check the following"_s,
                              u"1. OMR on? "_s,
                              u"2. Cables connected?"_s,
                              u"3. Appropriate mode chosen?"_s,
                              QString(),
                              u"Continue?"_s}
                : QStringList{u"Lütfen Optik Okuyucunun"_s, u"1. Açık "_s,
                              u"2. Kablolarının bağlı"_s,   u"3. Uygun mod seçili"_s,
                              u"olduğundan emin olun"_s,    u"Devam Edilecek mi?"_s};
    // Both lists have six entries. The English fifth entry is empty, which gives a blank line
    // before "Continue?".
    return lines.join(kCr);
}

QString ConnectionFaultText() { return u"Bağlantı Hatası"_s; }

QString StatusQuestionText(std::uint32_t code, bool english) {
    return StatusQuestionText(code, english, QString());
}

QString StatusQuestionText(std::uint32_t code, bool english, const QString& sheetName) {
    QString text;
    if (const StatusEntry* entry = FindStatusEntry(code))
        text = entry->text(english);
    else
        text = StatusCodeText(code) + (english ? u" error"_s : u" nolu hata"_s);
    text += kCr;
    // An empty name adds no line, so the two-argument overload gives only the status text, a
    // carriage return and the question.
    if (!sheetName.isEmpty()) {
        text += sheetName;
        text += kCr;
    }
    text += english ? u"Continue?"_s : u"Devam edilecek mi?"_s;
    return text;
}

}  // namespace varmok
