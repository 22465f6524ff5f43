#include "designer_captions.h"

#include <QHash>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

QString DesignerCaption(QStringView key, bool english) {
    struct Pair {
        QString turkish;
        QString english;
    };
    static const QHash<QString, Pair> captions{
        {u"window"_s, {u"Form Tasarımı"_s, u"Layout Designer"_s}},
        {u"new"_s, {u"Yeni"_s, u"New"_s}},
        {u"open"_s, {u"Aç…"_s, u"Open…"_s}},
        {u"save"_s, {u"Kaydet"_s, u"Save"_s}},
        {u"saveAs"_s, {u"Farklı Kaydet…"_s, u"Save As…"_s}},
        {u"undo"_s, {u"Geri Al"_s, u"Undo"_s}},
        {u"redo"_s, {u"Yinele"_s, u"Redo"_s}},
        {u"delete"_s, {u"Alanı Sil"_s, u"Delete Field"_s}},
        {u"zoomIn"_s, {u"Büyüt"_s, u"Zoom In"_s}},
        {u"zoomOut"_s, {u"Küçült"_s, u"Zoom Out"_s}},
        {u"try"_s, {u"Dene"_s, u"Try It"_s}},
        {u"clearMarks"_s, {u"İşaretleri Sil"_s, u"Clear Marks"_s}},
        {u"print"_s, {u"Deneme Formu Yazdır…"_s, u"Print a Test Form…"_s}},
        {u"wizard"_s, {u"Sihirbaz…"_s, u"Wizard…"_s}},
        {u"language"_s, {u"English"_s, u"Türkçe"_s}},
        {u"up"_s, {u"Yukarı"_s, u"Up"_s}},
        {u"down"_s, {u"Aşağı"_s, u"Down"_s}},
        {u"fields"_s, {u"Alanlar (kayıt sırası)"_s, u"Fields (record order)"_s}},
        {u"properties"_s, {u"Özellikler"_s, u"Properties"_s}},
        {u"findings"_s, {u"Denetim"_s, u"Findings"_s}},
        {u"record"_s, {u"Kayıt sütunları"_s, u"Record columns"_s}},
        {u"tryResult"_s, {u"Deneme sonucu"_s, u"Try-it result"_s}},
        {u"fieldGroup"_s, {u"Seçili alan"_s, u"Chosen field"_s}},
        {u"headerGroup"_s, {u"Form başlığı"_s, u"Layout header"_s}},
        {u"typeLabel"_s, {u"Ne tutar"_s, u"What it holds"_s}},
        {u"directionLabel"_s, {u"Yön"_s, u"Direction"_s}},
        {u"gapLabel"_s, {u"Boşluk"_s, u"Gap between bubbles"_s}},
        {u"lettersLabel"_s, {u"Harfler (seçenekler ~ ile)"_s, u"Letters (options end with ~)"_s}},
        {u"codeLabel"_s, {u"Grup / yön kodu"_s, u"Group / orientation code"_s}},
        {u"labelLabel"_s, {u"Etiket (en küçük değer)"_s, u"Label (lowest value)"_s}},
        {u"highestLabel"_s, {u"En büyük değer"_s, u"Highest value"_s}},
        {u"titleLabel"_s, {u"Başlık"_s, u"Title"_s}},
        {u"linesLabel"_s, {u"İlk zamanlama çizgisi"_s, u"First timing line"_s}},
        {u"linesToLabel"_s, {u"Son zamanlama çizgisi"_s, u"Last timing line"_s}},
        {u"channelsLabel"_s, {u"İlk kanal"_s, u"First channel"_s}},
        {u"channelsToLabel"_s, {u"Son kanal"_s, u"Last channel"_s}},
        {u"backLabel"_s, {u"Arka yüzde"_s, u"On the back"_s}},
        {u"lineCountLabel"_s, {u"Zamanlama çizgisi sayısı"_s, u"Timing lines"_s}},
        {u"thresholdLabel"_s, {u"İşaret eşiği"_s, u"Mark threshold"_s}},
        {u"multiMarkLabel"_s, {u"Çift işaret metni"_s, u"Double-mark text"_s}},
        {u"blankLabel"_s, {u"Boş metni"_s, u"Blank text"_s}},
        {u"reversedLabel"_s, {u"Ters okunur (180°)"_s, u"Read turned (180°)"_s}},
        {u"utf8Label"_s, {u"UTF-8 olarak kaydet"_s, u"Save as UTF-8"_s}},
        {u"saveChanges"_s,
         {u"Kaydetmek dosyada şunları da değiştirecek:"_s,
          u"Saving will also change this in the file:"_s}},
        {u"saveAnyway"_s, {u"Yine de kaydedilsin mi?"_s, u"Save anyway?"_s}},
        {u"discard"_s,
         {u"Kaydedilmemiş değişiklikler var. Atılsın mı?"_s,
          u"There are unsaved changes. Discard them?"_s}},
        {u"layoutFiles"_s, {u"Form Dosyası (*.fmt)"_s, u"Layout File (*.fmt)"_s}},
        {u"pdfFiles"_s, {u"PDF (*.pdf)"_s, u"PDF (*.pdf)"_s}},
        {u"page"_s, {u"Kağıt"_s, u"Paper"_s}},
        {u"printSaveFirst"_s,
         {u"Yazdırmadan önce form kaydedilmeli."_s, u"Save the layout before printing it."_s}},
        {u"printed"_s, {u"Deneme formu yazıldı: %1"_s, u"Test form written: %1"_s}},
        {u"wizardNumber"_s, {u"Öğrenci numarası hane sayısı"_s, u"Student number digits"_s}},
        {u"wizardName"_s, {u"Ad soyad harf sayısı"_s, u"Name letters"_s}},
        {u"wizardBooklets"_s, {u"Kitapçık türleri"_s, u"Booklet types"_s}},
        {u"wizardTests"_s, {u"Testler (AD:SORU,AD:SORU)"_s, u"Tests (NAME:COUNT,NAME:COUNT)"_s}},
        {u"wizardChoices"_s, {u"Seçenekler"_s, u"Choices"_s}},
        {u"wizardLines"_s, {u"Zamanlama çizgisi (0: en az)"_s, u"Timing lines (0: fewest)"_s}},
        {u"noField"_s, {u"Alan seçilmedi"_s, u"No field chosen"_s}},
        {u"none"_s, {u"Bulgu yok"_s, u"No findings"_s}},
        {u"direction.Y"_s, {u"Y — yatay"_s, u"Y — across"_s}},
    };
    const auto it = captions.constFind(key.toString());
    if (it == captions.cend()) return key.toString();
    return english ? it->english : it->turkish;
}

}  // namespace varmok
