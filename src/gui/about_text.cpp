/*
 * Supplies the text of the About window: a fixed customer-information notice in Turkish or
 * English, and a line under it giving the program's name, version and, when known, the program
 * folder. AboutText picks one of two constant strings by language. AboutVersionLine builds its
 * line fresh on each call, so a later change of folder shows the next time the window is filled.
 */
#include "about_window.h"

#include "settings/program_folder.h"
#include "settings/settings_model.h"
#include "varmok_version.h"

using namespace Qt::Literals::StringLiterals;

namespace varmok {

namespace {

// The Turkish notice: warranty terms, yearly maintenance, support hours, the use of genuine forms
// and a list of handling rules for the reader. It is held as a raw string, so its line breaks and
// blank lines reach the window unchanged.
const QString kTurkish =
    uR"(MÜŞTERİ BİLGİLENDİRME

Garanti
Optik okuyucunuz teslim tarihinden başlayarak iki yıl boyunca malzeme ve işçilik hatalarına karşı garantilidir. Garanti; yanlış kullanım, düşme, sıvı teması, yetkisiz kişilerce yapılan onarımlar ve okuyucuyla birlikte verilenden başka bir güç adaptörü kullanılmasından doğan arızaları kapsamaz. Garanti belgenizi ve faturanızı saklayınız.

Servis ve yıllık bakım
Okuyucunun ölçüm hassasiyetini korumak için yılda bir kez yetkili servisimizde bakım yaptırmanızı öneririz. Bakımda besleme makarası ve okuma kafası temizlenir, okuma ayarları denetlenir. Yoğun sınav dönemlerinden önce bakım randevusu almanız işinizi kolaylaştırır. Okuyucuyu servise gönderirken özgün kutusunda ve koruyucu malzemesiyle paketleyiniz.

Destek hattı
Teknik destek hattımız hafta içi 09:00 - 18:00, cumartesi 09:00 - 13:00 saatleri arasında hizmet verir. Arama öncesinde okuyucunun modelini, seri numarasını ve ekranda gördüğünüz iletiyi not ediniz. Destek sayfamıza ana penceredeki sayaç yazılarına tıklayarak ulaşabilirsiniz.

Orijinal formlar
Yalnızca orijinal, doğru kâğıda ve doğru mürekkeple basılmış optik formlar kullanınız. Yeni bir form basımını kullanmadan önce birkaç örneği şablonla karşılaştırarak zamanlama izlerinin ve şıkların yerinde olduğunu denetleyiniz. Fotokopiyle çoğaltılmış, nemli, katlanmış ya da yırtılmış formlar hatalı okumalara yol açar.

Okuyucunun kullanımı
- Kabloları okuyucu kapalıyken takıp çıkarınız; kabloları ezilmeyecek ve gerilmeyecek biçimde yerleştiriniz.
- Formlardaki zımbaları, ataşları ve yapışkan etiketleri okumadan önce mutlaka çıkarınız; bunlar okuma kafasını ve makarayı bozar.
- Besleme makarasını haftada bir, hafifçe nemlendirilmiş tüy bırakmayan bir bezle temizleyiniz; alkol ya da çözücü kullanmayınız.
- Formları besleme tepsisine şablonda gösterilen yönde, zamanlama izleri okuyucunun gösterdiği tarafa gelecek biçimde yerleştiriniz; formları tepsiye koymadan önce havalandırıp kenarlarını hizalayınız.
- Okuyucuyu yalnızca birlikte verilen güç adaptörüyle çalıştırınız; başka bir adaptör okuyucuya zarar verebilir ve garantiyi geçersiz kılar.
- Okuyucuyu doğrudan güneş ışığından, tozdan ve nemden uzak, düz bir yüzeyde kullanınız.

Bizi tercih ettiğiniz için teşekkür ederiz.)"_s;

// The English notice, with the same sections in the same order as the Turkish one. Both strings
// are constants built once, so a change to one wording must be made in the other by hand to keep
// the two languages alike.
const QString kEnglish =
    uR"(CUSTOMER INFORMATION

Warranty
Your optical mark reader is guaranteed against defects in materials and workmanship for two years from the date of delivery. The warranty does not cover faults caused by misuse, dropping, contact with liquids, repairs by unauthorised persons, or the use of a power adapter other than the one supplied with the reader. Please keep your warranty certificate and invoice.

Service and yearly maintenance
To keep the reader measuring accurately, we recommend a maintenance visit at our authorised service once a year. The feed roller and the read head are cleaned and the reading settings are checked. Booking the maintenance before your busy examination periods saves trouble. When you send the reader in, pack it in its original box with its protective material.

Support line
Our technical support line is open on weekdays from 09:00 to 18:00 and on Saturdays from 09:00 to 13:00. Before calling, please note the model and serial number of the reader and the message shown on the screen. A click on the counter labels of the main window opens our support page.

Genuine forms
Use only genuine mark-reading forms printed on the right paper with the right ink. Before using a new print run, compare a few sheets with the template to check that the timing marks and the bubbles are in place. Photocopied, damp, folded or torn forms cause misreads.

Handling the reader
- Connect and disconnect the cables only while the reader is switched off; lay the cables where they are neither crushed nor pulled.
- Always remove staples, paper clips and sticky labels from the forms before reading; they damage the read head and the roller.
- Clean the feed roller once a week with a lint-free cloth, lightly moistened; do not use alcohol or solvents.
- Place the forms in the feed tray in the direction shown on the template, with the timing marks on the side the reader indicates; fan the stack and square its edges before loading it.
- Run the reader only with the power adapter supplied with it; another adapter may damage the reader and voids the warranty.
- Use the reader on a level surface, away from direct sunlight, dust and damp.

Thank you for choosing us.)"_s;

}  // namespace

// Only kLanguageEnglish selects English; every other value, including an unknown one, falls back
// to Turkish.
QString AboutText(int language) { return language == kLanguageEnglish ? kEnglish : kTurkish; }

// The version comes from the VARMOK_VERSION macro, read as Latin-1.
QString AboutVersionLine(int language, const QString& programFolder) {
    QString line = u"Varmok "_s + QString::fromLatin1(VARMOK_VERSION);
    // With an empty folder the result is the single version line; otherwise the folder's caption,
    // in the same language, goes on a second line.
    if (!programFolder.isEmpty()) line += u"\n"_s + ProgramFolderCaption(language, programFolder);
    return line;
}

}  // namespace varmok
