#include "field_types.h"

namespace varmok {

using namespace Qt::Literals::StringLiterals;

const QList<FieldType>& FieldTypes() {
    static const QList<FieldType> types{
        {u' ', u"İşaretler, kontrol yok"_s, u"Marks, no checks"_s},
        {u'Y', u"Cevaplar: çift işaret sorulur"_s, u"Answers: a double mark is asked about"_s},
        {u'W', u"Zorunlu alan (ad, numara): boş veya çift işaret sorulur"_s,
         u"Required field (name, number): a blank or double mark is asked about"_s},
        {u'G', u"Tekrar etmeyen değer (öğrenci numarası): boş, çift işaret ve tekrar sorulur"_s,
         u"Unique value (student number): a blank, double mark or repeat is asked about"_s},
        {u'K', u"Grup anahtarı (kitapçık türü): V ve S alanlarını etkinleştirir"_s,
         u"Group key (booklet type): arms the V and S fields of its group"_s},
        {u'V', u"Gruba bağlı: boş veya çift işaret kağıdı hatalı sayar"_s,
         u"Depends on its group: a blank or double mark makes the sheet faulty"_s},
        {u'S', u"Gruba bağlı: çift işaret kağıdı hatalı sayar"_s,
         u"Depends on its group: a double mark makes the sheet faulty"_s},
        {u'Z', u"Çift işaret kağıdı sormadan hatalı sayar"_s,
         u"A double mark makes the sheet faulty without asking"_s},
        {u'U', u"Boş veya çift işaret kağıdı sormadan hatalı sayar"_s,
         u"A blank or double mark makes the sheet faulty without asking"_s},
        {u'Q', u"Sonuç listesinde gösterilmez, kayda yazılmaz"_s,
         u"Not shown in the results, not written to the record"_s},
        {u'B', u"Aralık: değer en küçük ile en büyük arasında olmalı"_s,
         u"Range: the value must lie between the lowest and the highest"_s},
        {u'P', u"Hepsi ya da hiçbiri: yarım doldurulmuşsa onay sorulur"_s,
         u"All or nothing: a partly filled value is confirmed with the operator"_s},
        {u'T', u"Boşsa sıra numarası yazılır"_s, u"A running number when left blank"_s},
        {u'Ş', u"Durdurma değeri: bu değerde okuma durur"_s,
         u"Stop value: reading stops at this value"_s},
        {u'Ç', u"Her kağıtta operatöre gösterilir"_s, u"Shown to the operator on every sheet"_s},
        {u'E', u"Karakterler ayırıcı ile yazılır"_s,
         u"Characters written with the separator between them"_s},
        {u'N', u"İkili sayı: işaretler üç haneli sayı olur"_s,
         u"Binary number: the marks become a three-digit number"_s},
        {QChar(0x130), u"Dörtlü gruplar: her dört işaret bir sayı olur"_s,
         u"Groups of four: every four marks become one number"_s},
        {u'I', u"Bit satırları: işaretler sayılara çevrilir"_s,
         u"Bit rows: the marks are turned into numbers"_s},
        {u'F', u"Kutu: iki işarete kadar"_s, u"Box: up to two marks"_s},
        {u'J', u"Çoklu işaret, tırnaklı liste olarak"_s, u"Several marks, as a quoted list"_s},
        {u'C', u"Çoklu işaret, satır satır"_s, u"Several marks, line by line"_s},
        {u'M', u"Çoklu işaret, kanal kanal"_s, u"Several marks, channel by channel"_s},
        {u'D', u"Sabit metin: okuma başında sorulur"_s, u"Fixed text: asked when reading starts"_s,
         false},
        {u'H', u"Form sabiti: harfler alanına yazılan metin"_s,
         u"Constant of the layout: the text in its letters"_s, false},
        {u'R', u"Sıra numarası: her kağıtta bir artar"_s,
         u"Running number: one more on every sheet"_s, false},
        {u'A', u"Barkod: kağıdın barkodu"_s, u"Barcode: the sheet's barcode"_s, false},
    };
    return types;
}

const FieldType& FieldTypeOf(QChar letter) {
    for (const FieldType& t : FieldTypes())
        if (t.letter == letter) return t;
    return FieldTypes().front();
}

QString DirectionMeaning(QChar direction, bool inEnglish) {
    switch (direction.unicode()) {
        case u'Y':
            return inEnglish ? u"Across: one character per timing line"_s
                             : u"Yatay: her zamanlama çizgisine bir karakter"_s;
        case u'D':
            return inEnglish ? u"Down: one character per channel"_s
                             : u"Dikey: her kanala bir karakter"_s;
        case u'K':
            return inEnglish ? u"Box: one character for the whole box"_s
                             : u"Kutu: bütün kutu için bir karakter"_s;
        default:
            return inEnglish ? u"Not read from marks"_s : u"İşaretlerden okunmaz"_s;
    }
}

}  // namespace varmok
