/*
 * Keeps the reader's status codes in three constant tables and answers lookups over them. The
 * first table holds the hardware reader's codes with their Turkish and English texts. The
 * page-file and scanned-page tables hold the program's own codes, whose words come from the
 * message catalogue. Each row carries the two flags that decide whether a fault is asked about,
 * and text() chooses between the row's own strings and the catalogue. FindStatusEntry searches the
 * three tables in a fixed order and returns a pointer into static storage, so a row stays valid
 * for the program's whole run. IsPaperJam and StatusCodeText work on the bare code and use no
 * table.
 */
#include "status_table.h"

#include <algorithm>
#include <array>

namespace varmok {

namespace {

// Named flags so that each row reads as its two flag columns: the first is askWithRejectStacker
// and the second is backSideOnly, in that order. A row with "yes, no" is asked even with a reject
// stacker, and it still matters on single-sided sheets.
constexpr bool yes = true;
constexpr bool no = false;

// clang-format off
constexpr std::array kStatusTable = {
    // Library and link.
    StatusEntry{0x1, u"Hatalı Duruş (Ayrıntı bilinmiyor)", u"Unknown Error", yes, no},
    StatusEntry{0x2, u"OMR henüz bağlı değil", u"OMR Not connected yet", yes, no},
    StatusEntry{0x3, u"Parametre Hatası", u"Parameter Error", yes, no},
    StatusEntry{0x4, u"DLL hatası", u"DLL Error", yes, no},
    StatusEntry{0x5, u"Zaman aşımı", u"Time Out Error", yes, no},
    StatusEntry{0x6, u"'Hazır Değil' sinyali alındı.", u"'Not Ready' signal received.", yes, no},
    StatusEntry{0x7, u"İletişim format hatası", u"Communication format error", yes, no},
    // Reader.
    StatusEntry{0x10000, u"Bellek hatası 1", u"Memory Error 1", yes, no},
    StatusEntry{0x10001, u"Bellek hatası 2", u"Memory Error 2", yes, no},
    StatusEntry{0x10002, u"Asansör hareket hatası", u"Hopper movement error", yes, no},
    StatusEntry{0x10003, u"Download hatası", u"Download error", yes, no},
    StatusEntry{0x10004, u"Sensör tipi hatası", u"Sensor type error", yes, no},
    // Units: front reading, back reading, barcode, imprinting, output stacker.
    StatusEntry{0x1020000, u"Ön yüz: Şebeke hatası", u"Front: Network Error", yes, no},
    StatusEntry{0x1020001, u"Ön yüz: İç iletişim hatası", u"Front: Internal communication error", yes, no},
    StatusEntry{0x1020002, u"Ön yüz: Bellek hatası", u"Front: Memory error", yes, no},
    StatusEntry{0x1020003, u"Ön yüz: Ayar değeri hatası", u"Front: Setting value error", yes, no},
    StatusEntry{0x1020004, u"Ön yüz: Download hatası", u"Front: Download error", yes, no},
    StatusEntry{0x1020005, u"Ön yüz: İç hata", u"Front: Internal Error", yes, no},
    StatusEntry{0x2020000, u"Arka yüz: Şebeke hatası", u"Back: Network Error", yes, no},
    StatusEntry{0x2020001, u"Arka yüz: İç iletişim hatası", u"Back: Internal communication error", yes, no},
    StatusEntry{0x2020002, u"Arka yüz: Bellek hatası", u"Back: Memory error", yes, no},
    StatusEntry{0x2020003, u"Arka yüz: Ayar değeri hatası", u"Back: Setting value error", yes, no},
    StatusEntry{0x2020004, u"Arka yüz: Download hatası", u"Back: Download error", yes, no},
    StatusEntry{0x2020005, u"Arka yüz: İç hata", u"Back: Internal Error", yes, no},
    StatusEntry{0x3030000, u"Barkod: Şebeke hatası", u"Barcode: Network Error", yes, no},
    StatusEntry{0x3030001, u"Barkod: İç iletişim hatası", u"Barcode: Internal communication error", yes, no},
    StatusEntry{0x3030002, u"Barkod: Bellek hatası", u"Barcode: Memory Error", yes, no},
    StatusEntry{0x3030003, u"Barkod: Sensör hatası", u"Barcode: Sensor type error", yes, no},
    StatusEntry{0x3030004, u"Barkod: Download hatası", u"Barcode: Download error", yes, no},
    StatusEntry{0x3030005, u"Barkod: İç hata", u"Barcode: Internal Error", yes, no},
    StatusEntry{0x4040000, u"Yazıcı: Şebeke hatası", u"Printer: Network Error", yes, no},
    StatusEntry{0x4040001, u"Yazıcı: İç iletişim hatası", u"Printer: Internal communication error", yes, no},
    StatusEntry{0x4040002, u"Yazıcı: Bellek hatası", u"Printer: Memory Error", yes, no},
    StatusEntry{0x4040003, u"Yazıcı: Download hatası", u"Printer: Download error", yes, no},
    StatusEntry{0x4040004, u"Yazıcı: İç hata", u"Printer: Internal Error", yes, no},
    StatusEntry{0x5050000, u"Çıkış Tepsisi: Şebeke hatası", u"SS: Network Error", yes, no},
    StatusEntry{0x5050001, u"Çıkış Tepsisi: İç iletişim hatası", u"SS: Internal communication error", yes, no},
    StatusEntry{0x5050002, u"Çıkış Tepsisi: Bellek hatası", u"SS: Memory Error", yes, no},
    StatusEntry{0x5050003, u"Çıkış Tepsisi: Download hatası", u"SS: Download error", yes, no},
    StatusEntry{0x5050004, u"Çıkış Tepsisi: İç hata", u"SS: Internal Error", yes, no},
    // Commands.
    StatusEntry{0x1F060000, u"1F060000 hatası", u"1F060000 error", yes, no},
    StatusEntry{0x1F060001, u"1F060001 hatası", u"1F060001 error", yes, no},
    StatusEntry{0x1F060002, u"1F060002 hatası", u"1F060002 error", yes, no},
    StatusEntry{0x1F060003, u"1F060003 hatası", u"1F060003 error", yes, no},
    StatusEntry{0x1F060004, u"Komut hatası", u"Command error", yes, no},
    StatusEntry{0x1F060005, u"Parametre hatası", u"Parameter error", yes, no},
    StatusEntry{0x1F060006, u"Protokol hatası", u"Protocol error", yes, no},
    // Covers.
    StatusEntry{0x20070000, u"Ana gövde : Kapak açık", u"Main body: Cover open", yes, no},
    StatusEntry{0x25070001, u"Çıkış ünitesi : Ön Kapak açık", u"SS: Front cover open", yes, no},
    StatusEntry{0x25070002, u"Çıkış ünitesi : Yan Kapak açık", u"SS: Side cover open", yes, no},
    // Paper path.
    StatusEntry{0x30080000, u"Ana Gövde : Kağıt Yok", u"Main body: Sheet empty", yes, no},
    StatusEntry{0x30080001, u"Ana Gövde : Kağıt Besleme Sensörü Kağıt Sıkıştı", u"Main body: Sheet Feed Sensor, paper jam", yes, no},
    StatusEntry{0x30080002, u"Ana Gövde : Okuma Sensörü Kağıt Sıkıştı", u"Main body: Read Sensor, paper jam", yes, no},
    StatusEntry{0x30080003, u"Ana Gövde : Çıkış Bölümü Kağıt Sıkıştı", u"Main body: Output tray, paper jam", yes, no},
    StatusEntry{0x35090000, u"Çıkış Tepsisi : Giriş Bölümü Kağıt Sıkıştı", u"SS: Input tray, paper jam", yes, no},
    StatusEntry{0x35090001, u"Çıkış Tepsisi : Yazıcı Bölümü Kağıt Sıkıştı", u"SS: Printer, paper jam", yes, no},
    StatusEntry{0x35090002, u"Çıkış Tepsisi : Ana Tepsi Kağıt Sıkıştı", u"SS: Main tray, paper jam", yes, no},
    StatusEntry{0x35090003, u"Çıkış Tepsisi : Seçim Tepsisi Kağıt Sıkıştı", u"SS: Reject tray, paper jam", yes, no},
    // Units not connected.
    StatusEntry{0x42100000, u"Arka Okuma Bağlı Değil", u"Back Sensor not connected", yes, yes},
    StatusEntry{0x43100001, u"Barkod Bağlı Değil", u"Barcode not connected", yes, no},
    StatusEntry{0x44100002, u"Yazıcı Bağlı Değil", u"Printer not connected", yes, no},
    StatusEntry{0x45100003, u"Çıkış Tepsisi Bağlı Değil", u"SS not connected", yes, no},
    // Sheet faults.
    StatusEntry{0x40110000, u"Tepsi Boş ", u"Sheet empty", yes, no},
    StatusEntry{0x40110001, u"Çift kağıt geçti", u"Double feed error", no, no},
    StatusEntry{0x40110002, u"Kağıt sol yan hatası", u"Left end skew error", no, no},
    StatusEntry{0x40120000, u"Ana Gövde : Tepsi Acil Sonlandırma", u"Main body: Emergency termination", yes, no},
    StatusEntry{0x40120001, u"Ana Gövde: Kağıt alınamadı", u"Main body: Extract error", yes, no},
    StatusEntry{0x40120002, u"Ana Gövde: Kağıt Giriş Zaman-Aşımı", u"Main body: Time out error", yes, no},
    StatusEntry{0x40120003, u"Ön / Arka Okuma Çizgisi Hatası", u"Front/Back Timing mark error", yes, yes},
    StatusEntry{0x41120003, u"Ön Yüz Okuma Çizgisi Hatası", u"Front: Timing mark error", no, no},
    StatusEntry{0x42120003, u"Arka Yüz Okuma Çizgisi Hatası", u"Back: Timing mark error", no, yes},
    StatusEntry{0x40120004, u"Ön Okuma: Konfigürasyon Hatası", u"Front: Configuration error", no, no},
    StatusEntry{0x41120004, u"Ön / Arka Okuma: Konfigürasyon Hatası", u"Front/Back: Configuration error", no, no},
    StatusEntry{0x42120004, u"Arka Okuma: Konfigürasyon Hatası", u"Back: Configuration error", no, yes},
    StatusEntry{0x41130000, u"Ön Okuma: Beyaz Seviye Hatası", u"Front: White level error", yes, yes},
    StatusEntry{0x41130001, u"Ön Okuma: Siyah Seviye Hatası", u"Front: Black level error", no, no},
    StatusEntry{0x42130000, u"Arka Okuma: Beyaz Seviye Hatası", u"Back: White level error", no, yes},
    StatusEntry{0x42130001, u"Arka Okuma Siyah Seviye Hatası", u"Back: Black level error", no, yes},
    StatusEntry{0x41120005, u"Arka yüz okuma çizgisi hatası", u"Back: Timing mark error", no, yes},
    StatusEntry{0x42120005, u"Arka yüz okuma çizgisi hatası", u"Back: Timing mark error", no, yes},
    // Sheet left behind.
    StatusEntry{0x40140000, u"Ana gövdede kağıt kaldı", u"Main body: Form left", yes, no},
    StatusEntry{0x40140001, u"Ana gövdede kağıt kaldı", u"Main body: Form left", yes, no},
    StatusEntry{0x40140002, u"Ana gövdede kağıt kaldı", u"Main body: Form left", yes, no},
    StatusEntry{0x45140003, u"Çıkış tepsisinde kağıt kaldı", u"SS: Form left", yes, no},
    StatusEntry{0x45140004, u"Çıkış tepsisinde kağıt kaldı", u"SS: paper jam", yes, no},
    StatusEntry{0x45140005, u"Çıkış tepsisinde kağıt kaldı", u"SS: Form left", yes, no},
    StatusEntry{0x45140006, u"Çıkış tepsisinde kağıt kaldı", u"SS: Form left", yes, no},
};
// clang-format on

static_assert(kStatusTable.size() == 87);

// clang-format off
constexpr std::array kPageFileStatusTable = {
    StatusEntry{kStatusPageTooLarge, nullptr, nullptr, yes, no, MessageCode::PageTooLarge},
    StatusEntry{kStatusPageTooSmall, nullptr, nullptr, yes, no, MessageCode::PageTooSmall},
};

// The scanned-page reader's own statuses: a page whose bubbles cannot be placed with certainty,
// a page whose printed code says it is another side or another layout's form, and a page with
// a bubble between empty and marked. All are asked about and go to the reject tray.
constexpr std::array kScannedPageTable = {
    StatusEntry{0x41150000, nullptr, nullptr, yes, no, MessageCode::FrontNotRegistered},
    StatusEntry{0x42150000, nullptr, nullptr, yes, yes, MessageCode::BackNotRegistered},
    StatusEntry{0x41150001, nullptr, nullptr, yes, no, MessageCode::NotFrontOfForm},
    StatusEntry{0x42150001, nullptr, nullptr, yes, yes, MessageCode::NotBackOfForm},
    StatusEntry{kStatusFrontMarkInDoubt, nullptr, nullptr, yes, no, MessageCode::FrontMarkInDoubt},
    StatusEntry{kStatusBackMarkInDoubt, nullptr, nullptr, yes, yes, MessageCode::BackMarkInDoubt},
};
// clang-format on

}  // namespace

// Rows in the page-file and scanned-page tables have null text pointers and a message code, so
// they always take the catalogue branch and never reach fromUtf16. Rows of the reader table keep
// words at None and return one of their two literals. For example, 0x40120001 gives "Main body:
// Extract error" in English and "Ana Gövde: Kağıt alınamadı" otherwise.
QString StatusEntry::text(bool inEnglish) const {
    if (words != MessageCode::None) return MessageText({words, {}}, MessageLanguage(inEnglish));
    return QString::fromUtf16(inEnglish ? english : turkish);
}

// The three accessors wrap constexpr arrays of static storage duration, so the spans they return
// never dangle.
std::span<const StatusEntry> StatusTable() { return kStatusTable; }

std::span<const StatusEntry> PageFileStatusTable() { return kPageFileStatusTable; }

std::span<const StatusEntry> ScannedPageStatusTable() { return kScannedPageTable; }

// This is a linear search over fewer than a hundred rows in all, and the first table that holds
// the code wins. For example, kStatusPageTooLarge is not found among the reader's rows, so it is
// found in the second table. SimulatedReader's kUnreadableSheet (0x40120001) is found in the first
// table. A code in none of the tables, such as 0x8, gives nullptr, and callers must handle that
// case before they read flags or text.
const StatusEntry* FindStatusEntry(std::uint32_t code) {
    const auto matches = [code](const StatusEntry& e) { return e.code == code; };
    // The order of this list is the search order: the hardware table first, then page files, then
    // scanned pages. A code added to two tables would always resolve to its row in the earlier
    // one.
    for (const std::span<const StatusEntry> table :
         {std::span<const StatusEntry>(kStatusTable),
          std::span<const StatusEntry>(kPageFileStatusTable),
          std::span<const StatusEntry>(kScannedPageTable)}) {
        // Codes are compared exactly. Codes that differ only in a leading byte, such as 0x41120003
        // and 0x42120003, are separate rows with separate flags.
        const auto it = std::find_if(table.begin(), table.end(), matches);
        if (it != table.end()) return &*it;
    }
    // This is reached only after all three tables were searched without a match.
    return nullptr;
}

// The result has no "0x" prefix and no padding. For example, 0x40110000 gives "40110000", 0x8
// gives "8", and 0 gives "0", so the text can be matched against the hexadecimal codes the tables
// list.
QString StatusCodeText(std::uint32_t code) { return QString::number(code, 16).toUpper(); }

// These are the codes whose table text names a paper jam. 0x45140004 is included because its
// English text says "SS: paper jam", even though it sits among the "form left" rows. 0x30080000
// ("Sheet empty") is left out even though it belongs to the same family as the main-body jams. A
// code added here should also have a row in StatusTable so that it can be shown to the operator.
bool IsPaperJam(std::uint32_t code) {
    switch (code) {
        case 0x30080001:
        case 0x30080002:
        case 0x30080003:
        case 0x35090000:
        case 0x35090001:
        case 0x35090002:
        case 0x35090003:
        case 0x45140004:
            return true;
        default:
            // Any other code, including 0 and the program's own page statuses, counts as no jam.
            return false;
    }
}

}  // namespace varmok
