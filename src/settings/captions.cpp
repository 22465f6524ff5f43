/*
 * Holds the caption tables for the window's controls and switches their captions between Turkish
 * and English. CaptionTable pairs each control key with a Turkish and an English caption, while
 * FixedCaptions lists controls whose caption never changes with the language. CaptionOf looks up
 * one key, DesignCaption lays three overrides over the Turkish entry, and ApplyCaptions hands
 * every table row to a setter supplied by the caller. ToggleLanguage reads the toggle button's
 * current caption to choose the new language, stores it on both the settings and the panel, then
 * applies the captions and opens the panel. Both tables are function-local statics, built on first
 * call and shared read-only by every caller.
 */
#include "captions.h"

using namespace Qt::Literals::StringLiterals;

namespace varmok {

const std::vector<BilingualCaption>& CaptionTable() {
    // Keys are control names, with an index in parentheses for members of a control array. In the
    // Command13 row each language shows the other language's name, so the button always offers the
    // language not in use; ToggleLanguage compares against exactly these two captions.
    static const std::vector<BilingualCaption> table = {
        {u"Var_Mok"_s, u"Varmok Okuma Programı Sürüm 4.109D"_s,
         u"Varmok Reading Software Version 4.109D"_s},
        {u"Command12"_s, u"&Dur"_s, u"&Stop"_s},
        {u"Command1"_s, u"&Oku"_s, u"&Read"_s},
        {u"Command3"_s, u"&Ayarlar"_s, u"Settin&gs"_s},
        {u"Command2"_s, u"Çı&kış"_s, u"E&xit"_s},
        {u"Command13"_s, u"&English"_s, u"&Türkçe"_s},
        {u"Frame14"_s, u"Alan Adları"_s, u"Field Names"_s},
        {u"Check6"_s, u"Görünsün"_s, u"Show"_s},
        {u"Label5"_s, u"Form Dosyası"_s, u"Layout File"_s},
        {u"Label9"_s, u"Son Kaydedilen"_s, u"Last Record"_s},
        {u"Label2(1)"_s, u"Kağıt Sayısı"_s, u"Sheet Count"_s},
        {u"Label2(2)"_s, u"Hatalı Sayısı"_s, u"Error Count"_s},
        {u"Frame4"_s, u"Ayarlar"_s, u"Settings"_s},
        {u"Frame15"_s, u"Optik Okuyucu Seçimi"_s, u"OMR Choice"_s},
        {u"Frame1"_s, u"Bağlantı Noktası"_s, u"Port"_s},
        {u"Frame2"_s, u"Okuma Sürati"_s, u"Read Speed"_s},
        {u"Frame3"_s, u"Çift Çıkış Tepsisi"_s, u"Select Stacker"_s},
        {u"Frame5"_s, u"Çift Yüzlü Makine"_s, u"Back Reading"_s},
        {u"Frame6"_s, u"Çift Yüzlü Kağıt"_s, u"Double sided form"_s},
        {u"Option2(2)"_s, u"Var"_s, u"Yes"_s},
        {u"Option2(3)"_s, u"Yok"_s, u"No"_s},
        {u"Option2(4)"_s, u"Evet"_s, u"Yes"_s},
        {u"Option2(5)"_s, u"Hayır"_s, u"No"_s},
        {u"Option2(6)"_s, u"Evet"_s, u"Yes"_s},
        {u"Option2(7)"_s, u"Hayır"_s, u"No"_s},
        {u"Command4"_s, u"Tamam"_s, u"OK"_s},
        {u"Label3"_s, u"Dosya Uzantısı"_s, u"File Extension"_s},
        {u"Frame10"_s, u"Hata Durumunda"_s, u"Case Error"_s},
        {u"Check2"_s, u"Dursun"_s, u"Stop"_s},
        {u"Frame7"_s, u"Elle Besleme Optik Okuyucu"_s, u"Manual Feed OMR"_s},
        {u"Label4"_s, u"Form Bekleme Süresi (sn)"_s, u"Form Wait Time (sec)"_s},
        {u"Frame8"_s, u"Koyuluk Ayarı"_s, u"Density Setting"_s},
        {u"Label6"_s, u"Kullanılacak mı?"_s, u"Use"_s},
        {u"Label7"_s, u"Üst Sınır"_s, u"Upper Limit"_s},
        {u"Frame21"_s, u"Ayırma"_s, u"Seperation"_s},
        {u"Check9"_s, u"Kullanılsın"_s, u"Use"_s},
        {u"Check4"_s, u"Kullanılsın"_s, u"Use"_s},
        {u"Label15(0)"_s, u"Pozisyon (mm)"_s, u"Position (mm)"_s},
        {u"Label15(1)"_s, u"Metin"_s, u"String"_s},
        {u"Check5(0)"_s, u"Sıra No"_s, u"Serial"_s},
        {u"Check5(1)"_s, u"Okundu"_s, u"Read"_s},
        {u"Check5(2)"_s, u"Tarih && Saat"_s, u"Date && Time"_s},
        {u"Check5(3)"_s, u"Okunmadi"_s, u"Not Read"_s},
        {u"Check5(4)"_s, u"Dosya adı"_s, u"File Name"_s},
        {u"Frame12"_s, u"Barkod"_s, u"Bar Code"_s},
        {u"Check3"_s, u"Var"_s, u"Exists"_s},
        {u"Frame22"_s, u"Lisan"_s, u"Language"_s},
        {u"Command15"_s, u"Klasöre Git"_s, u"Go To Folder"_s},
    };
    // The reference stays valid until the program exits, because the vector is a static built
    // once.
    return table;
}

const std::vector<FixedCaption>& FixedCaptions() {
    // No function here reads this list: ApplyCaptions walks only CaptionTable, so these controls
    // keep whatever caption they already have.
    static const std::vector<FixedCaption> fixed = {
        {u"Label2(4)"_s, u"Okunan Kağıt Sayısı"_s},
        {u"Label2(5)"_s, u"olunca dur."_s},
        {u"Command14"_s, u"Hakkımızda"_s},
        {u"Check10"_s, u"Kiril"_s},
        {u"Check11"_s, u"UTF8 kaydet"_s},
        {u"Frame13"_s, u"Printer"_s},
        {u"Frame16"_s, u"SR 410"_s},
        {u"Check7"_s, u"SR-410"_s},
        {u"Frame17"_s, u"Yıldız Ayarı"_s},
        {u"Frame18"_s, u"Gecici.txt"_s},
        {u"Check8"_s, u"Diğerini kullan"_s},
        {u"Frame19"_s, u"Okuma Hızı"_s},
        {u"Option3(0)"_s, u"Hızlı"_s},
        {u"Option3(1)"_s, u"Normal"_s},
        {u"Frame20"_s, u"13 cm mesafe"_s},
        {u"Label16"_s, u"Okuma Çizgisi"_s},
        {u"Option4(0)"_s, u"Türkçe"_s},
        {u"Option4(1)"_s, u"English"_s},
        {u"Option1(0)"_s, u"Com1"_s},
        {u"Option1(1)"_s, u"Com2"_s},
        {u"Option1(2)"_s, u"USB"_s},
        {u"Option1(3)"_s, u"USB 731"_s},
        {u"Option2(0)"_s, u"38400"_s},
        {u"Option2(1)"_s, u"19200"_s},
        {u"Option2(8)"_s, u"Nanhao"_s},
        {u"Option2(9)"_s, u"Sekonic"_s},
    };
    return fixed;
}

std::optional<QString> CaptionOf(QStringView control, int language) {
    // The language is checked before the search, so a control that is in the table still gives
    // nothing for, say, language 2.
    if (language != kLanguageTurkish && language != kLanguageEnglish) return std::nullopt;
    for (const BilingualCaption& row : CaptionTable()) {
        // A linear scan in which the first matching row wins; keys are compared exactly,
        // parentheses and index included.
        if (row.control == control) return language == kLanguageEnglish ? row.english : row.turkish;
    }
    // Reached for any key not in CaptionTable, which includes every key of FixedCaptions, such as
    // Check10.
    return std::nullopt;
}

std::optional<QString> DesignCaption(QStringView control) {
    // The window design differs from the Turkish captions in three places.
    if (control == u"Command4") return u"&Tamam"_s;
    // The design caption carries a trailing space that the table row lacks.
    if (control == u"Label5") return u"Form Dosyası "_s;
    if (control == u"Check5(4)") return u"Dosya Adı"_s;
    // Every other control falls back to its Turkish table caption; a key outside the table still
    // gives nothing.
    return CaptionOf(control, kLanguageTurkish);
}

bool ApplyCaptions(int language, const CaptionSetter& setCaption) {
    // Rejects an unknown language before any setter call, so controls are never left half in one
    // language.
    if (language != kLanguageTurkish && language != kLanguageEnglish) return false;
    // The setter is called once per row, in table order, with the caption for the chosen language.
    for (const BilingualCaption& row : CaptionTable())
        setCaption(row.control, language == kLanguageEnglish ? row.english : row.turkish);
    return true;
}

void ToggleLanguage(const QString& toggleCaption, AppSettings& settings, SettingsModel& panel,
                    const CaptionSetter& setCaption) {
    // The match is exact, access-key marker included. While the interface is Turkish the button
    // reads "&English", so a click selects English.
    if (toggleCaption == u"&English"_s) {
        // Both the settings and the panel are set, because ComposeSettingsFile writes the language
        // from the panel.
        settings.Language = kLanguageEnglish;
        panel.language = kLanguageEnglish;
    } else if (toggleCaption == u"&Türkçe"_s) {
        settings.Language = kLanguageTurkish;
        panel.language = kLanguageTurkish;
    }
    // When the caption matches neither text, both languages stay as they were and the current
    // captions are applied again.
    ApplyCaptions(settings.Language, setCaption);
    // The panel is opened only after the captions are set, so it appears in the new language.
    panel.OpenPanel();
}

}  // namespace varmok
