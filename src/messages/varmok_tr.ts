<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>Message</name>
    <message>
        <source>The record holds characters that code page 1254 cannot carry: %1</source>
        <translation>Kayıtta 1254 kod sayfasının taşıyamadığı karakterler var: %1</translation>
    </message>
    <message>
        <source>The record cannot be written in UTF-8.</source>
        <translation>Kayıt UTF-8 olarak yazılamıyor.</translation>
    </message>
    <message>
        <source>The file %1 was removed or replaced while it was being written.</source>
        <translation>%1 dosyası yazılırken silindi ya da yerine başka dosya kondu.</translation>
    </message>
    <message>
        <source>The file is not open.</source>
        <translation>Dosya açık değil.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 bir klasör, dosya değil.</translation>
    </message>
    <message>
        <source>%1 is a pipe (FIFO), not a plain file.</source>
        <translation>%1 bir boru (FIFO), düz dosya değil.</translation>
    </message>
    <message>
        <source>%1 is a device, not a plain file.</source>
        <translation>%1 bir aygıt, düz dosya değil.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a plain file.</source>
        <translation>%1 bir soket, düz dosya değil.</translation>
    </message>
    <message>
        <source>%1 is not a plain file.</source>
        <translation>%1 düz dosya değil.</translation>
    </message>
    <message>
        <source>file to open is a directory</source>
        <translation>Açılacak dosya bir klasör</translation>
    </message>
    <message>
        <source>No file name specified</source>
        <translation>Dosya adı verilmedi</translation>
    </message>
    <message>
        <source>System error %1</source>
        <translation>Sistem hatası %1</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Diskte yer kalmadı</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Dosya izin verilen boyutu aştı</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disk kotası doldu</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Erişim izni yok</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>İşleme izin verilmedi</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Disk yalnızca okunabilir</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Giriş/çıkış hatası</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Böyle bir dosya ya da klasör yok</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Yolun bir parçası klasör değil</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Bu bir klasör</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Açık dosya sayısı sınırda</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dosya adı çok uzun</translation>
    </message>
    <message>
        <source>%1 is a symbolic link; nothing is written through a link.</source>
        <translation>%1 bir bağlantı (symlink); bağlantı üzerinden yazılmaz.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 bulunamadı.</translation>
    </message>
    <message>
        <source>%1 is a link that loops back on itself.</source>
        <translation>%1 kendi üzerine dönen bir bağlantı.</translation>
    </message>
    <message>
        <source>%1 is a link to a file that does not exist.</source>
        <translation>%1 olmayan bir dosyaya bağlantı.</translation>
    </message>
    <message>
        <source>The last record of the data file is cut short (%1 bytes, no line end). It is not counted; before anything is written it is moved to %2.</source>
        <translation>Veri dosyasının son kaydı yarım kalmış (%1 bayt, satır sonu yok). Kayıt sayılmadı; dosyaya yazılmadan önce %2 dosyasına taşınacak.</translation>
    </message>
    <message>
        <source>The UTF-8 copy %1 no longer follows the data file: %2</source>
        <translation>UTF-8 kopyası %1 artık veri dosyasını izlemiyor: %2</translation>
    </message>
    <message>
        <source>It is not written again in this run and may hold other records than the data file.</source>
        <translation>Bu okumada bir daha yazılmayacak; içindeki kayıtlar veri dosyasındakilerden farklı olabilir.</translation>
    </message>
    <message>
        <source>Saved %1, rejected %2, dropped %3</source>
        <translation>Kaydedilen %1, hatalı %2, atlanan %3</translation>
    </message>
    <message>
        <source>%1 sheets a minute</source>
        <translation>dakikada %1 kağıt</translation>
    </message>
    <message>
        <source>Nothing on this computer can show folders: %1</source>
        <translation>Bu bilgisayarda klasörleri gösterecek program yok: %1</translation>
    </message>
    <message>
        <source>Nothing on this computer can open web pages: %1</source>
        <translation>Bu bilgisayarda web sayfalarını açacak program yok: %1</translation>
    </message>
    <message>
        <source>No internet connection at the moment.</source>
        <translation>Şu anda internet bağlantısı yok.</translation>
    </message>
    <message>
        <source>Product news will show here once there is a connection.</source>
        <translation>Ürün haberleri bağlantı kurulunca burada görünecek.</translation>
    </message>
    <message>
        <source>Sheet %1</source>
        <translation>Kağıt %1</translation>
    </message>
    <message>
        <source>Field %1: %2</source>
        <translation>Alan %1: %2</translation>
    </message>
    <message>
        <source>(not read yet)</source>
        <translation>(henüz okunmadı)</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön Yüz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka Yüz</translation>
    </message>

    <!-- Records and the run's files. -->

    <!-- What is found wrong in a layout, and layouts loaded, saved and made. -->

    <!-- Scanned pages and scanners. -->
    <message>
        <source>Page too large</source>
        <translation>Sayfa çok büyük</translation>
    </message>
    <message>
        <source>Page too small</source>
        <translation>Sayfa çok küçük</translation>
    </message>
    <message>
        <source>Front: the page could not be registered</source>
        <translation>Ön Yüz: Sayfa hizalanamadı</translation>
    </message>
    <message>
        <source>Back: the page could not be registered</source>
        <translation>Arka Yüz: Sayfa hizalanamadı</translation>
    </message>
    <message>
        <source>Front: the page is not the front of this form</source>
        <translation>Ön Yüz: Sayfa bu formun ön yüzü değil</translation>
    </message>
    <message>
        <source>Back: the page is not the back of this form</source>
        <translation>Arka Yüz: Sayfa bu formun arka yüzü değil</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>%2 dosyasının %1. sayfası</translation>
    </message>
    <message>
        <source>the page file</source>
        <translation>sayfa dosyası</translation>
    </message>
    <message>
        <source>%1 is too large: %2</source>
        <translation>%1 çok büyük: %2</translation>
    </message>
    <message>
        <source>%1 is too large: a page file holds at most %2 bytes</source>
        <translation>%1 çok büyük: bir sayfa dosyası en çok %2 bayt olabilir</translation>
    </message>
    <message>
        <source>%1 is not a readable image: %2</source>
        <translation>%1 okunabilir bir görüntü değil: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable image (no PNG, JPEG, TIFF or PDF data)</source>
        <translation>%1 okunabilir bir görüntü değil (PNG, JPEG, TIFF ya da PDF verisi yok)</translation>
    </message>
    <message>
        <source>%1 is not a readable PDF page: %2</source>
        <translation>%1 okunabilir bir PDF sayfası değil: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable PDF file</source>
        <translation>%1 okunabilir bir PDF dosyası değil</translation>
    </message>
    <message>
        <source>page %1 of %2 cannot be rendered</source>
        <translation>%2 dosyasının %1. sayfası çizilemiyor</translation>
    </message>
    <message>
        <source>the stack folder %1 does not exist</source>
        <translation>%1 deste klasörü bulunamadı</translation>
    </message>
    <message>
        <source>the stack folder %1 holds both sheet files and page images</source>
        <translation>%1 deste klasöründe hem kağıt dosyaları hem sayfa görüntüleri var</translation>
    </message>
    <message>
        <source>%1 cannot be opened: its name is not valid UTF-8 text</source>
        <translation>%1 açılamıyor: adı geçerli bir UTF-8 metni değil</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 bulunamadı</translation>
    </message>
    <message>
        <source>%1 has more than %2 pages</source>
        <translation>%1 dosyasında %2 sayfadan fazlası var</translation>
    </message>
    <message>
        <source>%1 has no page %2</source>
        <translation>%1 dosyasında %2. sayfa yok</translation>
    </message>
    <message>
        <source>the page file has no page %1</source>
        <translation>sayfa dosyasında %1. sayfa yok</translation>
    </message>
    <message>
        <source>PDF pages are read from their files</source>
        <translation>PDF sayfaları kendi dosyalarından okunur</translation>
    </message>
    <message>
        <source>its image of %1 x %2 pixels is larger than a page can be (%3 pixels)</source>
        <translation>görüntüsü %1 x %2 piksel, bir sayfa en çok %3 piksel olabilir</translation>
    </message>
    <message>
        <source>its page of %1 x %2 pixels is larger than a page can be (%3 pixels)</source>
        <translation>sayfası %1 x %2 piksel, bir sayfa en çok %3 piksel olabilir</translation>
    </message>
    <message>
        <source>damaged PNG data (%1)</source>
        <translation>bozuk PNG verisi (%1)</translation>
    </message>
    <message>
        <source>damaged JPEG data (%1)</source>
        <translation>bozuk JPEG verisi (%1)</translation>
    </message>
    <message>
        <source>damaged TIFF data (%1)</source>
        <translation>bozuk TIFF verisi (%1)</translation>
    </message>
    <message>
        <source>not a readable TIFF file (%1)</source>
        <translation>okunabilir bir TIFF dosyası değil (%1)</translation>
    </message>
    <message>
        <source>the TIFF file is not open</source>
        <translation>TIFF dosyası açık değil</translation>
    </message>
    <message>
        <source>it has no page %1 (%2)</source>
        <translation>%1. sayfası yok (%2)</translation>
    </message>
    <message>
        <source>the PDF renderer %1 is missing</source>
        <translation>PDF çizici %1 bulunamadı</translation>
    </message>
    <message>
        <source>the PDF renderer could not be started: %1</source>
        <translation>PDF çizici başlatılamadı: %1</translation>
    </message>
    <message>
        <source>the PDF renderer did not finish within %1 s</source>
        <translation>PDF çizici %1 saniyede bitiremedi</translation>
    </message>
    <message>
        <source>the PDF renderer failed</source>
        <translation>PDF çizici başarısız oldu</translation>
    </message>
    <message>
        <source>the PDF renderer gave no page count</source>
        <translation>PDF çizici sayfa sayısını vermedi</translation>
    </message>
    <message>
        <source>the PDF renderer gave no page</source>
        <translation>PDF çizici sayfayı vermedi</translation>
    </message>
    <message>
        <source>%1 is too small for a form page: %2 x %3 pixels</source>
        <translation>%1 bir form sayfası için çok küçük: %2 x %3 piksel</translation>
    </message>
    <message>
        <source>%1 holds no grey image</source>
        <translation>%1 gri bir görüntü taşımıyor</translation>
    </message>
    <message>
        <source>the page holds no image</source>
        <translation>sayfada görüntü yok</translation>
    </message>
    <message>
        <source>the page is too small to hold a form</source>
        <translation>sayfa bir formu taşıyamayacak kadar küçük</translation>
    </message>
    <message>
        <source>the page's resolution is too low to read a form</source>
        <translation>sayfanın çözünürlüğü bir formu okumak için çok düşük</translation>
    </message>
    <message>
        <source>nothing is printed on the page</source>
        <translation>sayfada basılı bir şey yok</translation>
    </message>
    <message>
        <source>no timing track found on the page</source>
        <translation>sayfada okuma çizgisi izi bulunamadı</translation>
    </message>
    <message>
        <source>the timing marks are too light to read the page</source>
        <translation>okuma çizgileri sayfayı okumak için çok açık</translation>
    </message>
    <message>
        <source>the timing track holds %1 lines, more than the form has</source>
        <translation>okuma çizgisi izinde %1 çizgi var, formdakinden fazla</translation>
    </message>
    <message>
        <source>the page could not be registered: the orientation mark is not where the form puts it (a mirrored page, or not this form)</source>
        <translation>sayfa hizalanamadı: yön işareti formdaki yerinde değil (ters çevrilmiş bir sayfa ya da bu form değil)</translation>
    </message>
    <message>
        <source>the page could not be registered: the form's code above the first line cannot be read</source>
        <translation>sayfa hizalanamadı: ilk çizginin üstündeki form kodu okunamıyor</translation>
    </message>
    <message>
        <source>the page could not be registered: the marks lie up to %1 of a pitch off their bubbles</source>
        <translation>sayfa hizalanamadı: işaretler kutucuklarından aralığın %1 katına kadar kaymış</translation>
    </message>
    <message>
        <source>the page is the back of a form, read as a front</source>
        <translation>sayfa bir formun arka yüzü, ön yüz olarak okundu</translation>
    </message>
    <message>
        <source>the page is the front of a form, read as a back</source>
        <translation>sayfa bir formun ön yüzü, arka yüz olarak okundu</translation>
    </message>
    <message>
        <source>%1: the page was printed for another layout</source>
        <translation>%1: sayfa başka bir form düzeni için basılmış</translation>
    </message>
    <message>
        <source>%1: the stack ends without the back page</source>
        <translation>%1: deste arka sayfa olmadan bitiyor</translation>
    </message>
    <message>
        <source>%1: the back page is not of the same printed sheet as %2</source>
        <translation>%1: arka sayfa %2 ile aynı basılı kağıdın değil</translation>
    </message>
    <message>
        <source>%1: the back page is not of the same printed sheet</source>
        <translation>%1: arka sayfa aynı basılı kağıdın değil</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Operation not supported</source>
        <translation>İşlem desteklenmiyor</translation>
    </message>
    <message>
        <source>Operation was canceled</source>
        <translation>İşlem iptal edildi</translation>
    </message>
    <message>
        <source>Device busy</source>
        <translation>Aygıt meşgul</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Geçersiz değer</translation>
    </message>
    <message>
        <source>End of file reached</source>
        <translation>Verinin sonuna gelindi</translation>
    </message>
    <message>
        <source>Document feeder jammed</source>
        <translation>Besleyicide kağıt sıkıştı</translation>
    </message>
    <message>
        <source>Document feeder out of documents</source>
        <translation>Besleyicide kağıt kalmadı</translation>
    </message>
    <message>
        <source>Scanner cover is open</source>
        <translation>Tarayıcının kapağı açık</translation>
    </message>
    <message>
        <source>Error during device I/O</source>
        <translation>Aygıtla iletişimde giriş/çıkış hatası</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Bellek yetersiz</translation>
    </message>
    <message>
        <source>Access to resource has been denied</source>
        <translation>Aygıta erişim izni verilmedi</translation>
    </message>
    <message>
        <source>SANE could not be set up: %1</source>
        <translation>SANE kurulamadı: %1</translation>
    </message>
    <message>
        <source>SANE could not list the scanners: %1</source>
        <translation>SANE tarayıcıları listeleyemedi: %1</translation>
    </message>
    <message>
        <source>the scanner %1 cannot be opened: %2</source>
        <translation>%1 tarayıcısı açılamıyor: %2</translation>
    </message>
    <message>
        <source>no scanner named; varmok-cli scanners lists them</source>
        <translation>tarayıcı adı verilmedi; varmok-cli scanners tarayıcıları listeler</translation>
    </message>
    <message>
        <source>no scanners found</source>
        <translation>tarayıcı bulunamadı</translation>
    </message>
    <message>
        <source>a scanner option is NAME=VALUE, not "%1"</source>
        <translation>tarayıcı seçeneği AD=DEĞER biçiminde yazılır, "%1" değil</translation>
    </message>
    <message>
        <source>the scanner has no option %1</source>
        <translation>tarayıcının %1 seçeneği yok</translation>
    </message>
    <message>
        <source>the scanner's option %1 is not in use as it is set up</source>
        <translation>tarayıcının %1 seçeneği bu ayarlarla kullanılmıyor</translation>
    </message>
    <message>
        <source>the scanner's option %1 cannot be set</source>
        <translation>tarayıcının %1 seçeneği ayarlanamıyor</translation>
    </message>
    <message>
        <source>option %1 takes yes or no, not "%2"</source>
        <translation>%1 seçeneği yes ya da no alır, "%2" değil</translation>
    </message>
    <message>
        <source>option %1 takes %2 numbers</source>
        <translation>%1 seçeneği %2 sayı alır</translation>
    </message>
    <message>
        <source>option %1 takes a number, not "%2"</source>
        <translation>%1 seçeneği bir sayı alır, "%2" değil</translation>
    </message>
    <message>
        <source>option %1 takes one of: %2</source>
        <translation>%1 seçeneği şunlardan birini alır: %2</translation>
    </message>
    <message>
        <source>option %1 takes at most %2 bytes</source>
        <translation>%1 seçeneği en çok %2 bayt alır</translation>
    </message>
    <message>
        <source>the scanner refused %1=%2: %3</source>
        <translation>tarayıcı %1=%2 ayarını kabul etmedi: %3</translation>
    </message>
    <message>
        <source>the scanner did not start the page: %1</source>
        <translation>tarayıcı sayfayı başlatmadı: %1</translation>
    </message>
    <message>
        <source>no scan size: %1</source>
        <translation>tarama boyutu alınamadı: %1</translation>
    </message>
    <message>
        <source>the scan stopped: %1</source>
        <translation>tarama durdu: %1</translation>
    </message>
    <message>
        <source>the scan was cancelled</source>
        <translation>tarama iptal edildi</translation>
    </message>
    <message>
        <source>the scanner delivers a frame of %1 bits, %2 pixels a line</source>
        <translation>tarayıcı %1 bitlik, satırı %2 piksel bir görüntü veriyor</translation>
    </message>
    <message>
        <source>the scanner delivers a frame type this program does not read</source>
        <translation>tarayıcı bu programın okumadığı türde bir görüntü veriyor</translation>
    </message>
    <message>
        <source>the scanner's lines are shorter than their pixels</source>
        <translation>tarayıcının satırları piksellerinden kısa</translation>
    </message>
    <message>
        <source>the page is too large</source>
        <translation>sayfa çok büyük</translation>
    </message>
    <message>
        <source>the scanner delivered no image</source>
        <translation>tarayıcı görüntü vermedi</translation>
    </message>
    <message>
        <source>the scanner delivered an incomplete colour page</source>
        <translation>tarayıcı eksik bir renkli sayfa verdi</translation>
    </message>
    <message>
        <source>page %1</source>
        <translation>sayfa %1</translation>
    </message>
    <message>
        <source>%1 (not scanned)</source>
        <translation>%1 (taranmadı)</translation>
    </message>
    <message>
        <source>page %1: the back page did not come: %2</source>
        <translation>sayfa %1: arka sayfa gelmedi: %2</translation>
    </message>
    <message>
        <source>scanned after the last sheet and not read</source>
        <translation>son kağıttan sonra tarandı, okunmadı</translation>
    </message>
    <message>
        <source>cancelled while it was scanned</source>
        <translation>taranırken iptal edildi</translation>
    </message>
    <message>
        <source>%1 page(s) went through the scanner after the last sheet and were not read: put them back on the feeder</source>
        <translation>%1 sayfa son kağıttan sonra tarayıcıdan geçti ve okunmadı: onları besleyiciye geri koyun</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Tarayıcı</translation>
    </message>
    <message>
        <source>No scanner: the mark reader</source>
        <translation>Tarayıcı yok: optik okuyucu</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Aygıt</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Resolution (dpi)</source>
        <translation>Çözünürlük (dpi)</translation>
    </message>
    <message>
        <source>Both sides at once (duplex)</source>
        <translation>İki yüz birden (dupleks)</translation>
    </message>
    <message>
        <source>Feeder (automatic)</source>
        <translation>Besleyici (kendiliğinden)</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, satır %2: %3</translation>
    </message>
    <message>
        <source>not key=value</source>
        <translation>anahtar=değer biçiminde değil</translation>
    </message>
    <message>
        <source>a resolution of 50 to 1200 dpi</source>
        <translation>çözünürlük 50 ile 1200 dpi arasında olur</translation>
    </message>
    <message>
        <source>duplex is 0 or 1</source>
        <translation>duplex 0 ya da 1 olur</translation>
    </message>
    <message>
        <source>unknown key %1</source>
        <translation>bilinmeyen anahtar %1</translation>
    </message>
    <message>
        <source>%1 is %2; it must be a size of 0 mm or more</source>
        <translation>%1 değeri %2; 0 mm ya da daha büyük bir boyut olmalı</translation>
    </message>
    <message>
        <source>every size and pitch must be larger than 0 mm</source>
        <translation>her boyut ve aralık 0 mm'den büyük olmalı</translation>
    </message>
    <message>
        <source>min_line_pitch is larger than line_pitch</source>
        <translation>min_line_pitch, line_pitch değerinden büyük</translation>
    </message>
    <message>
        <source>last_line_limit lies above first_line</source>
        <translation>last_line_limit, first_line değerinin üstünde</translation>
    </message>
    <message>
        <source>timing marks and bubbles must be shorter than the line pitch</source>
        <translation>okuma çizgileri ve kutucuklar çizgi aralığından kısa olmalı</translation>
    </message>
    <message>
        <source>bubbles must be narrower than the channel pitch</source>
        <translation>kutucuklar kanal aralığından dar olmalı</translation>
    </message>
    <message>
        <source>the bubbles reach off the page</source>
        <translation>kutucuklar sayfanın dışına taşıyor</translation>
    </message>
    <message>
        <source>the timing track reaches off the page</source>
        <translation>okuma çizgisi izi sayfanın dışına taşıyor</translation>
    </message>
    <message>
        <source>the bubbles come within %1 mm of the timing track</source>
        <translation>kutucuklar okuma çizgisi izine %1 mm'den fazla yaklaşıyor</translation>
    </message>
    <message>
        <source>the orientation mark lies off the page</source>
        <translation>yön işareti sayfanın dışında</translation>
    </message>
    <message>
        <source>the orientation mark touches the bubbles or the timing track</source>
        <translation>yön işareti kutucuklara ya da okuma çizgisi izine değiyor</translation>
    </message>
    <message>
        <source>the orientation mark must lie towards one side of the page</source>
        <translation>yön işareti sayfanın bir yanına yakın olmalı</translation>
    </message>
    <message>
        <source>the barcode area lies off the page</source>
        <translation>barkod alanı sayfanın dışında</translation>
    </message>
    <message>
        <source>the barcode area touches the bubbles, the timing track or the orientation mark</source>
        <translation>barkod alanı kutucuklara, okuma çizgisi izine ya da yön işaretine değiyor</translation>
    </message>
    <message>
        <source>expected "key = value"</source>
        <translation>"anahtar = değer" bekleniyordu</translation>
    </message>
    <message>
        <source>%1 has no value</source>
        <translation>%1 için değer yok</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 iki kez verilmiş</translation>
    </message>
    <message>
        <source>page must come before every other key</source>
        <translation>page her anahtardan önce gelmeli</translation>
    </message>
    <message>
        <source>page is "%1"; it must be A4 or Letter</source>
        <translation>page değeri "%1"; A4 ya da Letter olmalı</translation>
    </message>
    <message>
        <source>track_side is "%1"; it must be left or right</source>
        <translation>track_side değeri "%1"; left ya da right olmalı</translation>
    </message>
    <message>
        <source>unknown key "%1"</source>
        <translation>bilinmeyen anahtar "%1"</translation>
    </message>
    <message>
        <source>%1 is "%2", not a number of millimetres</source>
        <translation>%1 değeri "%2", milimetre cinsinden bir sayı değil</translation>
    </message>
    <message>
        <source>the form geometry: %1</source>
        <translation>form ölçüleri: %1</translation>
    </message>
    <message>
        <source>the layout expects no timing lines</source>
        <translation>form düzeni hiç okuma çizgisi beklemiyor</translation>
    </message>
    <message>
        <source>the layout expects %1 timing lines; the page holds at most %2</source>
        <translation>form düzeni %1 okuma çizgisi bekliyor; sayfa en çok %2 çizgi alır</translation>
    </message>
    <message>
        <source>field %1: %2 of its bubbles lie beyond the form's %3 timing lines and 48 channels and are left out</source>
        <translation>alan %1: kutucuklarından %2 tanesi formun %3 okuma çizgisi ve 48 kanalının dışında kalıyor, basılmadı</translation>
    </message>
    <message>
        <source>a mark falls on timing line %1, beyond the form's %2 lines</source>
        <translation>bir işaret %1. okuma çizgisine, formun %2 çizgisinin ötesine düşüyor</translation>
    </message>
    <message>
        <source>the barcode value is empty</source>
        <translation>barkod değeri boş</translation>
    </message>
    <message>
        <source>%1: no such layout file</source>
        <translation>%1: böyle bir form düzeni dosyası yok</translation>
    </message>
    <message>
        <source>%1: more than %2 lines</source>
        <translation>%1: %2 satırdan fazla</translation>
    </message>
    <message>
        <source>%1: no values lines</source>
        <translation>%1: değer satırı yok</translation>
    </message>
    <message>
        <source>%1: the PDF cannot be written</source>
        <translation>%1: PDF yazılamıyor</translation>
    </message>
    <message>
        <source>%1 already holds PNG files; give an empty folder</source>
        <translation>%1 klasöründe zaten PNG dosyaları var; boş bir klasör verin</translation>
    </message>
    <message>
        <source>%1: the folder cannot be made</source>
        <translation>%1: klasör oluşturulamıyor</translation>
    </message>
    <message>
        <source>values line %1: %2</source>
        <translation>değer satırı %1: %2</translation>
    </message>

    <!-- Scores and their reports, and the designer's window. -->

</context>
</TS>
