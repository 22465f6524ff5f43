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
        <source>Found on the page</source>
        <translation>Sayfada bulunan</translation>
    </message>
    <message>
        <source>Where the form was expected</source>
        <translation>Formun beklendiği yer</translation>
    </message>
    <message>
        <source>Picture of the page: %1</source>
        <translation>Sayfanın resmi: %1</translation>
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
    <message>
        <source>Reading needs a Sekonic reader connected by USB.</source>
        <translation>Okuma yalnızca USB&apos;ye bağlı Sekonic okuyucu ile yapılabilir.</translation>
    </message>
    <message>
        <source>The rejected sheet could not be written:&#xd;%1</source>
        <translation>Hatalı kağıt kaydı yazılamadı:&#xd;%1</translation>
    </message>
    <message>
        <source>The record could not be written, this sheet was not saved:&#xd;%1&#xd;%2&#xd;Continue reading?</source>
        <translation>Kayıt yazılamadı, bu kağıt kaydedilmedi:&#xd;%1&#xd;%2&#xd;Okumaya devam edilsin mi?</translation>
    </message>
    <message>
        <source>The sheet went to the reject tray.</source>
        <translation>Kağıt hatalı kağıtların bölmesine atıldı.</translation>
    </message>
    <message>
        <source>The sheet went out with the read sheets, please set it apart.</source>
        <translation>Kağıt okunan kağıtların arasına çıktı, lütfen ayırınız.</translation>
    </message>
    <message>
        <source>The layout file %1 defines no fields; nothing can be read with it.</source>
        <translation>%1 form dosyasında hiç alan yok; bu formla okuma yapılamaz.</translation>
    </message>
    <message>
        <source>The layout file %1 has errors; nothing can be read with it:</source>
        <translation>%1 form dosyasında hatalar var; bu formla okuma yapılamaz:</translation>
    </message>
    <message>
        <source>... and %1 more errors</source>
        <translation>... ve %1 hata daha</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2</source>
        <translation>%1 kullanılamıyor: %2</translation>
    </message>
    <message>
        <source>%1 is too large: files of this kind hold at most %2 bytes.</source>
        <translation>%1 çok büyük: bu tür dosyalar en çok %2 bayt olur.</translation>
    </message>
    <message>
        <source>%1 cannot be saved: %2</source>
        <translation>%1 kaydedilemiyor: %2</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2</source>
        <translation>Ayarlar %1 dosyasına kaydedilemedi: %2</translation>
    </message>
    <message>
        <source>Program folder: %1</source>
        <translation>Program klasörü: %1</translation>
    </message>

    <!-- What is found wrong in a layout, and layouts loaded, saved and made. -->
    <message>
        <source>error: The file defines no field.</source>
        <translation>hata: Dosyada hiç alan yok.</translation>
    </message>
    <message>
        <source>error: header: The header's timing-line count (%1) is not between 1 and 155.</source>
        <translation>hata: başlık: Başlıktaki zamanlama çizgisi sayısı (%1) 1 ile 155 arasında değil.</translation>
    </message>
    <message>
        <source>error: field %1 (%2): Its rectangle reaches outside the grid of 155 lines × 48 channels.</source>
        <translation>hata: alan %1 (%2): Dikdörtgeni 155 çizgi × 48 kanallık ızgaranın dışına taşıyor.</translation>
    </message>
    <message>
        <source>error: field %1 (%2): Its last line comes before its first.</source>
        <translation>hata: alan %1 (%2): Son çizgisi ilk çizgisinden önce geliyor.</translation>
    </message>
    <message>
        <source>error: field %1 (%2): Its last channel comes before its first.</source>
        <translation>hata: alan %1 (%2): Son kanalı ilk kanalından önce geliyor.</translation>
    </message>
    <message>
        <source>error: field %1 (%2): It reaches line %3, beyond the header's %4 timing lines.</source>
        <translation>hata: alan %1 (%2): %3. çizgiye uzanıyor; başlık yalnız %4 zamanlama çizgisi bildiriyor.</translation>
    </message>
    <message>
        <source>error: field %1 (%2): Its direction is none of D, Y and K, so nothing is read into it.</source>
        <translation>hata: alan %1 (%2): Yönü D, Y ya da K değil; alana hiçbir şey okunmaz.</translation>
    </message>
    <message>
        <source>warning: field %1 (%2): It reads bubbles that field %3 reads too.</source>
        <translation>uyarı: alan %1 (%2): Alan %3 ile aynı kabarcıkları okuyor.</translation>
    </message>
    <message>
        <source>warning: field %1 (%2): It has %3 letters (or options) for %4 bubble positions; the bubbles beyond them give no letter.</source>
        <translation>uyarı: alan %1 (%2): %3 harfi (ya da seçeneği) var, kabarcık konumu ise %4; fazla kabarcıklar harf vermez.</translation>
    </message>
    <message>
        <source>warning: field %1 (%2): It has %3 letters (or options) for only %4 bubble positions; the rest can never be chosen.</source>
        <translation>uyarı: alan %1 (%2): %3 harfi (ya da seçeneği) var, kabarcık konumu ise yalnız %4; fazlası hiç seçilemez.</translation>
    </message>
    <message>
        <source>warning: field %1 (%2): Its title is the same as field %3's.</source>
        <translation>uyarı: alan %1 (%2): Başlığı alan %3 ile aynı.</translation>
    </message>
    <message>
        <source>warning: field %1 (%2): It has no "/" while the back fields around it have one; it is still read from the back side (which starts at field %3).</source>
        <translation>uyarı: alan %1 (%2): Çevresindeki arka yüz alanlarında "/" var, bunda yok; yine de arka yüzden okunur (arka yüz alan %3 ile başlar).</translation>
    </message>
    <message>
        <source>warning: The file holds more than 500 fields; the last %1 field lines are not read.</source>
        <translation>uyarı: Dosyada 500'den fazla alan var; son %1 alan satırı okunmaz.</translation>
    </message>
    <message>
        <source>warning: %1 lines after an empty line are not read.</source>
        <translation>uyarı: Boş bir satırdan sonraki %1 satır okunmaz.</translation>
    </message>
    <message>
        <source>warning: field %1 (%2): Its range bound (value %3, "%4") is not a number and counts as 0.</source>
        <translation>uyarı: alan %1 (%2): Aralık sınırı (değer %3, "%4") sayı değil; 0 sayılır.</translation>
    </message>
    <message>
        <source>%1 errors, %2 warnings</source>
        <translation>%1 hata, %2 uyarı</translation>
    </message>
    <message>
        <source>The header holds a "=" or a line break, which a layout file cannot hold.</source>
        <translation>Başlık "=" ya da satır sonu içeriyor; form dosyası bunu tutamaz.</translation>
    </message>
    <message>
        <source>Field %1 holds a "=" or a line break, which a layout file cannot hold.</source>
        <translation>Alan %1 "=" ya da satır sonu içeriyor; form dosyası bunu tutamaz.</translation>
    </message>
    <message>
        <source>The multi-mark and blank texts cannot be empty.</source>
        <translation>Çift işaret ve boş metni boş olamaz.</translation>
    </message>
    <message>
        <source>The layout holds characters the Turkish code page lacks; save it as UTF-8.</source>
        <translation>Form, Türkçe kod sayfasında olmayan karakterler içeriyor; UTF-8 olarak kaydedin.</translation>
    </message>
    <message>
        <source>The layout cannot be written to a file as it stands.</source>
        <translation>Form, dosyaya aynen yazılamıyor.</translation>
    </message>
    <message>
        <source>Lines ended by LF alone will end in CR LF.</source>
        <translation>Yalnız LF ile biten satırlar CR LF ile bitecek.</translation>
    </message>
    <message>
        <source>The last line gets its CR LF.</source>
        <translation>Son satırın sonuna CR LF eklenecek.</translation>
    </message>
    <message>
        <source>Bytes that are not valid in the file's encoding will be written as the replacement character.</source>
        <translation>Kodlamaya uymayan baytlar Unicode yedek karakteriyle yazılacak.</translation>
    </message>
    <message>
        <source>The file will be written in %2 instead of %1.</source>
        <translation>Dosya %1 yerine %2 olarak yazılacak.</translation>
    </message>
    <message>
        <source>Header value %1: "%2" will be written as "%3".</source>
        <translation>Başlık, değer %1: "%2" yerine "%3" yazılacak.</translation>
    </message>
    <message>
        <source>The header's text after the sixth "=" ("%1") is never read and will not be written.</source>
        <translation>Başlıkta altıncı "=" işaretinden sonraki "%1" okunmuyor; yazılmayacak.</translation>
    </message>
    <message>
        <source>Line %1 (field %2), value %3: "%4" will be written as "%5".</source>
        <translation>Satır %1 (alan %2), değer %3: "%4" yerine "%5" yazılacak.</translation>
    </message>
    <message>
        <source>Line %1 (field %2): value 5 ("%3") is never read; "0" will be written.</source>
        <translation>Satır %1 (alan %2): değer 5 ("%3") okunmuyor; "0" yazılacak.</translation>
    </message>
    <message>
        <source>Line %1 (field %2): "%3" after the tenth "=" is never read and will not be written.</source>
        <translation>Satır %1 (alan %2): onuncu "=" işaretinden sonraki "%3" okunmuyor; yazılmayacak.</translation>
    </message>
    <message>
        <source>The empty line %1 and the %2 lines after it are never read and will not be written.</source>
        <translation>Satır %1'deki boş satır ve ardından gelen %2 satır okunmuyor; yazılmayacak.</translation>
    </message>
    <message>
        <source>The %2 field lines from line %1 on lie beyond 500 fields; they are never read and will not be written.</source>
        <translation>Satır %1'den başlayan %2 alan satırı 500 alanın ötesinde; okunmuyor, yazılmayacak.</translation>
    </message>
    <message>
        <source>Line %1 will be written as "%2".</source>
        <translation>Satır %1 "%2" olarak yazılacak.</translation>
    </message>
    <message>
        <source>Field %1</source>
        <translation>Alan %1</translation>
    </message>
    <message>
        <source>%1. %2 — %3, front, columns %4</source>
        <translation>%1. %2 — %3, ön, sütun %4</translation>
    </message>
    <message>
        <source>%1. %2 — %3, back, columns %4</source>
        <translation>%1. %2 — %3, arka, sütun %4</translation>
    </message>
    <message>
        <source>Record: %1 characters</source>
        <translation>Kayıt: %1 karakter</translation>
    </message>
    <message>
        <source>Field %1 takes no place in the record.</source>
        <translation>Alan %1 kayıtta yer tutmaz.</translation>
    </message>
    <message>
        <source>Field %1 fills columns %2 to %3.</source>
        <translation>Alan %1, %2. ile %3. sütunları doldurur.</translation>
    </message>
    <message>
        <source>Record:</source>
        <translation>Kayıt:</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Sorular:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Values:</source>
        <translation>Değerler:</translation>
    </message>
    <message>
        <source>The barcode holds only zeros: the sheet is rejected.</source>
        <translation>Barkod yalnızca sıfır: kağıt reddedilir.</translation>
    </message>
    <message>
        <source>The value is out of range: the sheet is dropped.</source>
        <translation>Değer aralık dışında: kağıt atlanır.</translation>
    </message>
    <message>
        <source>The sheet is rejected.</source>
        <translation>Kağıt reddedilir.</translation>
    </message>
    <message>
        <source>Faulty fields%1: the sheet goes to the reject tray.</source>
        <translation>Hatalı alanlar%1: kağıt hatalı kağıt bölümüne gider.</translation>
    </message>
    <message>
        <source>Reading stops after this sheet.</source>
        <translation>Okuma bu kağıttan sonra durur.</translation>
    </message>
    <message>
        <source>Marks, no checks</source>
        <translation>İşaretler, kontrol yok</translation>
    </message>
    <message>
        <source>Answers: a double mark is asked about</source>
        <translation>Cevaplar: çift işaret sorulur</translation>
    </message>
    <message>
        <source>Required field (name, number): a blank or double mark is asked about</source>
        <translation>Zorunlu alan (ad, numara): boş veya çift işaret sorulur</translation>
    </message>
    <message>
        <source>Unique value (student number): a blank, double mark or repeat is asked about</source>
        <translation>Tekrar etmeyen değer (öğrenci numarası): boş, çift işaret ve tekrar sorulur</translation>
    </message>
    <message>
        <source>Group key (booklet type): arms the V and S fields of its group</source>
        <translation>Grup anahtarı (kitapçık türü): V ve S alanlarını etkinleştirir</translation>
    </message>
    <message>
        <source>Depends on its group: a blank or double mark makes the sheet faulty</source>
        <translation>Gruba bağlı: boş veya çift işaret kağıdı hatalı sayar</translation>
    </message>
    <message>
        <source>Depends on its group: a double mark makes the sheet faulty</source>
        <translation>Gruba bağlı: çift işaret kağıdı hatalı sayar</translation>
    </message>
    <message>
        <source>A double mark makes the sheet faulty without asking</source>
        <translation>Çift işaret kağıdı sormadan hatalı sayar</translation>
    </message>
    <message>
        <source>A blank or double mark makes the sheet faulty without asking</source>
        <translation>Boş veya çift işaret kağıdı sormadan hatalı sayar</translation>
    </message>
    <message>
        <source>Not shown in the results, not written to the record</source>
        <translation>Sonuç listesinde gösterilmez, kayda yazılmaz</translation>
    </message>
    <message>
        <source>Range: the value must lie between the lowest and the highest</source>
        <translation>Aralık: değer en küçük ile en büyük arasında olmalı</translation>
    </message>
    <message>
        <source>All or nothing: a partly filled value is confirmed with the operator</source>
        <translation>Hepsi ya da hiçbiri: yarım doldurulmuşsa onay sorulur</translation>
    </message>
    <message>
        <source>A running number when left blank</source>
        <translation>Boşsa sıra numarası yazılır</translation>
    </message>
    <message>
        <source>Stop value: reading stops at this value</source>
        <translation>Durdurma değeri: bu değerde okuma durur</translation>
    </message>
    <message>
        <source>Shown to the operator on every sheet</source>
        <translation>Her kağıtta operatöre gösterilir</translation>
    </message>
    <message>
        <source>Characters written with the separator between them</source>
        <translation>Karakterler ayırıcı ile yazılır</translation>
    </message>
    <message>
        <source>Binary number: the marks become a three-digit number</source>
        <translation>İkili sayı: işaretler üç haneli sayı olur</translation>
    </message>
    <message>
        <source>Groups of four: every four marks become one number</source>
        <translation>Dörtlü gruplar: her dört işaret bir sayı olur</translation>
    </message>
    <message>
        <source>Bit rows: the marks are turned into numbers</source>
        <translation>Bit satırları: işaretler sayılara çevrilir</translation>
    </message>
    <message>
        <source>Box: up to two marks</source>
        <translation>Kutu: iki işarete kadar</translation>
    </message>
    <message>
        <source>Several marks, as a quoted list</source>
        <translation>Çoklu işaret, tırnaklı liste olarak</translation>
    </message>
    <message>
        <source>Several marks, line by line</source>
        <translation>Çoklu işaret, satır satır</translation>
    </message>
    <message>
        <source>Several marks, channel by channel</source>
        <translation>Çoklu işaret, kanal kanal</translation>
    </message>
    <message>
        <source>Fixed text: asked when reading starts</source>
        <translation>Sabit metin: okuma başında sorulur</translation>
    </message>
    <message>
        <source>Constant of the layout: the text in its letters</source>
        <translation>Form sabiti: harfler alanına yazılan metin</translation>
    </message>
    <message>
        <source>Running number: one more on every sheet</source>
        <translation>Sıra numarası: her kağıtta bir artar</translation>
    </message>
    <message>
        <source>Barcode: the sheet's barcode</source>
        <translation>Barkod: kağıdın barkodu</translation>
    </message>
    <message>
        <source>Across: one character per timing line</source>
        <translation>Yatay: her zamanlama çizgisine bir karakter</translation>
    </message>
    <message>
        <source>Down: one character per channel</source>
        <translation>Dikey: her kanala bir karakter</translation>
    </message>
    <message>
        <source>Box: one character for the whole box</source>
        <translation>Kutu: bütün kutu için bir karakter</translation>
    </message>
    <message>
        <source>Not read from marks</source>
        <translation>İşaretlerden okunmaz</translation>
    </message>
    <message>
        <source>Booklet types need at least %1 letters.</source>
        <translation>Kitapçık türleri en az %1 harf olmalı.</translation>
    </message>
    <message>
        <source>Booklet types can have at most %1 letters.</source>
        <translation>Kitapçık türleri en çok %1 harf olabilir.</translation>
    </message>
    <message>
        <source>Booklet types cannot hold a blank, "=", "~" or "€".</source>
        <translation>Kitapçık türleri boşluk, "=", "~" ya da "€" içeremez.</translation>
    </message>
    <message>
        <source>Booklet types hold a letter twice.</source>
        <translation>Kitapçık türleri bir harfi iki kez içeriyor.</translation>
    </message>
    <message>
        <source>Choices need at least %1 letters.</source>
        <translation>Şıklar en az %1 harf olmalı.</translation>
    </message>
    <message>
        <source>Choices can have at most %1 letters.</source>
        <translation>Şıklar en çok %1 harf olabilir.</translation>
    </message>
    <message>
        <source>Choices cannot hold a blank, "=", "~" or "€".</source>
        <translation>Şıklar boşluk, "=", "~" ya da "€" içeremez.</translation>
    </message>
    <message>
        <source>Choices hold a letter twice.</source>
        <translation>Şıklar bir harfi iki kez içeriyor.</translation>
    </message>
    <message>
        <source>"%1" is not of the form NAME:COUNT.</source>
        <translation>"%1" AD:SAYI biçiminde değil.</translation>
    </message>
    <message>
        <source>The student number needs 0 to %1 digits.</source>
        <translation>Öğrenci numarası 0 ile %1 hane arasında olmalı.</translation>
    </message>
    <message>
        <source>The name needs 0 to %1 letters.</source>
        <translation>Ad 0 ile %1 harf arasında olmalı.</translation>
    </message>
    <message>
        <source>The test name "%1" cannot be empty or hold "=", "~" or "€".</source>
        <translation>Test adı "%1" boş olamaz, "=", "~" ya da "€" içeremez.</translation>
    </message>
    <message>
        <source>The test "%1" is given twice.</source>
        <translation>"%1" testi iki kez verilmiş.</translation>
    </message>
    <message>
        <source>The test "%1" needs at least one question.</source>
        <translation>"%1" testinin en az bir sorusu olmalı.</translation>
    </message>
    <message>
        <source>There is no field to put on the form.</source>
        <translation>Forma konacak hiçbir alan yok.</translation>
    </message>
    <message>
        <source>The timing-line count must lie between 1 and %1.</source>
        <translation>Zamanlama çizgisi sayısı 1 ile %1 arasında olmalı.</translation>
    </message>
    <message>
        <source>The number, name and booklet type take %1 lines; the form has %2.</source>
        <translation>Numara, ad ve kitapçık türü %1 çizgi tutuyor; formda %2 çizgi var.</translation>
    </message>
    <message>
        <source>On a form of %1 lines the tests take %2 channels; a sheet has 48.</source>
        <translation>Testler %1 çizgilik formda %2 kanal tutuyor; bir kağıtta 48 kanal var.</translation>
    </message>
    <message>
        <source>The fields could not be placed on the form.</source>
        <translation>Alanlar forma yerleştirilemedi.</translation>
    </message>
    <message>
        <source>Student No</source>
        <translation>Öğrenci No</translation>
    </message>
    <message>
        <source>Student Number</source>
        <translation>Öğrenci Numarası</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad Soyad</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Adı Soyadı</translation>
    </message>
    <message>
        <source>Booklet</source>
        <translation>Kitapçık</translation>
    </message>
    <message>
        <source>Booklet Type</source>
        <translation>Kitapçık Türü</translation>
    </message>
    <message>
        <source>line %1: %2 is not a number: "%3"</source>
        <translation>satır %1: %2 sayı değil: "%3"</translation>
    </message>
    <message>
        <source>line %1: %2 is out of range: "%3"</source>
        <translation>satır %1: %2 aralık dışında: "%3"</translation>
    </message>
    <message>
        <source>line %1: the line count is not a number: "%2"</source>
        <translation>satır %1: zamanlama çizgisi sayısı sayı değil: "%2"</translation>
    </message>
    <message>
        <source>line %1: the line count is out of range: "%2"</source>
        <translation>satır %1: zamanlama çizgisi sayısı aralık dışında: "%2"</translation>
    </message>
    <message>
        <source>line %1: the density threshold is not a number: "%2"</source>
        <translation>satır %1: yoğunluk eşiği sayı değil: "%2"</translation>
    </message>
    <message>
        <source>line %1: the density threshold is out of range: "%2"</source>
        <translation>satır %1: yoğunluk eşiği aralık dışında: "%2"</translation>
    </message>
    <message>
        <source>line %1: field %2 lies outside the 155 x 48 grid (%3..%4, %5..%6)</source>
        <translation>satır %1: alan %2, 155 x 48 ızgaranın dışında (%3..%4, %5..%6)</translation>
    </message>
    <message>
        <source>the layout is empty</source>
        <translation>form boş</translation>
    </message>
    <message>
        <source>line %1: more than 500 fields; this line and the rest are ignored</source>
        <translation>satır %1: 500'den fazla alan; bu satır ve sonrakiler yok sayılır</translation>
    </message>
    <message>
        <source>line %1: field %2 holds no "="</source>
        <translation>satır %1: alan %2 hiç "=" içermiyor</translation>
    </message>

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
        <source>Front: a mark is neither clearly set nor clearly empty</source>
        <translation>Ön Yüz: bir işaret ne açıkça dolu ne açıkça boş</translation>
    </message>
    <message>
        <source>Back: a mark is neither clearly set nor clearly empty</source>
        <translation>Arka Yüz: bir işaret ne açıkça dolu ne açıkça boş</translation>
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
        <source>the bubble of line %1, channel %2 is neither clearly marked nor clearly empty (darkness %3 between %4 and %5)</source>
        <translation>%1. çizgi, %2. kanaldaki kutucuk ne açıkça işaretli ne açıkça boş (koyuluk %3, %4 ile %5 arasında)</translation>
    </message>
    <message>
        <source>the page&apos;s marks are as light as its print: the bubble of line %1, channel %2 and %3 more are evenly grey, hardly darker than the paper (darkness %4)</source>
        <translation>sayfanın işaretleri baskısı kadar açık: %1. çizgi, %2. kanaldaki kutucuk ve %3 kutucuk daha düzgün gri, kağıttan çok az koyu (koyuluk %4)</translation>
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
        <source>%1: the folder cannot be made: %2</source>
        <translation>%1: klasör oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>values line %1: %2</source>
        <translation>değer satırı %1: %2</translation>
    </message>

    <!-- Scores and their reports, and the designer's window. -->
    <message>
        <source>the key is not valid JSON: %1 at byte %2</source>
        <translation>anahtar geçerli bir JSON değil: %1 (%2. bayt)</translation>
    </message>
    <message>
        <source>the key is not a JSON object</source>
        <translation>anahtar bir JSON nesnesi değil</translation>
    </message>
    <message>
        <source>"student" must be an object</source>
        <translation>"student" bir nesne olmalı</translation>
    </message>
    <message>
        <source>"student": "%1" must be a text</source>
        <translation>"student": "%1" bir metin olmalı</translation>
    </message>
    <message>
        <source>the key: "%1" must be a number</source>
        <translation>anahtar: "%1" bir sayı olmalı</translation>
    </message>
    <message>
        <source>"wrongPerCorrect" must be 0 (no deduction) or more</source>
        <translation>"wrongPerCorrect" 0 (düşülmez) ya da daha büyük olmalı</translation>
    </message>
    <message>
        <source>"cancelledCountAs" must be "correct" or "removed"</source>
        <translation>"cancelledCountAs" "correct" ya da "removed" olmalı</translation>
    </message>
    <message>
        <source>the key has no "tests"</source>
        <translation>anahtarda "tests" yok</translation>
    </message>
    <message>
        <source>test %1 is not an object</source>
        <translation>%1. test bir nesne değil</translation>
    </message>
    <message>
        <source>test %1 has no "name"</source>
        <translation>%1. testin "name" değeri yok</translation>
    </message>
    <message>
        <source>test "%1" is named twice</source>
        <translation>"%1" testi iki kez yazılmış</translation>
    </message>
    <message>
        <source>test "%1": "%2" must be a text</source>
        <translation>"%1" testi: "%2" bir metin olmalı</translation>
    </message>
    <message>
        <source>test "%1": "%2" must be a number</source>
        <translation>"%1" testi: "%2" bir sayı olmalı</translation>
    </message>
    <message>
        <source>test "%1" has no "keys" (an object of booklet types and their keys)</source>
        <translation>"%1" testinde "keys" yok (kitapçık türlerini ve anahtarlarını tutan bir nesne)</translation>
    </message>
    <message>
        <source>test "%1": the key of booklet "%2" must be a text</source>
        <translation>"%1" testi: "%2" kitapçığının anahtarı bir metin olmalı</translation>
    </message>
    <message>
        <source>test "%1": "order" must be an object of booklet types</source>
        <translation>"%1" testi: "order" kitapçık türlerini tutan bir nesne olmalı</translation>
    </message>
    <message>
        <source>test "%1": the order of booklet "%2" must be a list of question numbers</source>
        <translation>"%1" testi: "%2" kitapçığının sırası bir soru numaraları listesi olmalı</translation>
    </message>
    <message>
        <source>test "%1": the order of booklet "%2" holds something that is not a question number</source>
        <translation>"%1" testi: "%2" kitapçığının sırasında soru numarası olmayan bir değer var</translation>
    </message>
    <message>
        <source>test "%1": "cancelled" must be a list of question numbers</source>
        <translation>"%1" testi: "cancelled" bir soru numaraları listesi olmalı</translation>
    </message>
    <message>
        <source>test "%1": "cancelled" holds something that is not a question number</source>
        <translation>"%1" testi: "cancelled" içinde soru numarası olmayan bir değer var</translation>
    </message>
    <message>
        <source>test "%1": the layout has no field "%2"</source>
        <translation>"%1" testi: formda "%2" alanı yok</translation>
    </message>
    <message>
        <source>test "%1": the layout has more than one field "%2"</source>
        <translation>"%1" testi: formda birden çok "%2" alanı var</translation>
    </message>
    <message>
        <source>test "%1": the field "%2" does not hold marked answers</source>
        <translation>"%1" testi: "%2" alanı işaretlenen cevapları tutmuyor</translation>
    </message>
    <message>
        <source>test "%1": the field "%2" holds no questions</source>
        <translation>"%1" testi: "%2" alanında soru yok</translation>
    </message>
    <message>
        <source>test "%1", booklet %2: the booklet field "%3" cannot hold %2 (its letters: %4)</source>
        <translation>"%1" testi, %2 kitapçığı: "%3" kitapçık alanında %2 olamaz (harfleri: %4)</translation>
    </message>
    <message>
        <source>test "%1", booklet %2: the key has %3 letters, the field "%4" holds %5 questions</source>
        <translation>"%1" testi, %2 kitapçığı: anahtarda %3 harf var, "%4" alanında %5 soru var</translation>
    </message>
    <message>
        <source>test "%1", booklet %2: letter "%3" of question %4 is not one of the field's letters %5</source>
        <translation>"%1" testi, %2 kitapçığı: %4. sorunun "%3" harfi alanın harflerinden (%5) biri değil</translation>
    </message>
    <message>
        <source>test "%1", booklet %2: the order lists %3 questions, the test has %4</source>
        <translation>"%1" testi, %2 kitapçığı: sırada %3 soru var, testte %4 soru var</translation>
    </message>
    <message>
        <source>test "%1", booklet %2: the order must list each of the questions 1 to %3 once (%4 at place %5)</source>
        <translation>"%1" testi, %2 kitapçığı: sırada 1 ile %3 arasındaki her soru bir kez bulunmalı (%5. yerde %4)</translation>
    </message>
    <message>
        <source>test "%1", booklet A: booklet A numbers the questions; its order can only be 1 to %2</source>
        <translation>"%1" testi, A kitapçığı: soru numaraları A kitapçığınınkilerdir; sırası yalnızca 1, 2, … %2 olabilir</translation>
    </message>
    <message>
        <source>test "%1": booklet %2 has an order but no key</source>
        <translation>"%1" testi: %2 kitapçığının sırası var ama anahtarı yok</translation>
    </message>
    <message>
        <source>test "%1": cancelled question %2 is not among its %3 questions</source>
        <translation>"%1" testi: iptal edilen %2. soru testin %3 sorusu arasında yok</translation>
    </message>
    <message>
        <source>"student": the layout has no number field "%1"</source>
        <translation>"student": formda "%1" numara alanı yok</translation>
    </message>
    <message>
        <source>"student": the layout has no name field "%1"</source>
        <translation>"student": formda "%1" ad alanı yok</translation>
    </message>
    <message>
        <source>"student": the layout has no booklet field "%1"</source>
        <translation>"student": formda "%1" kitapçık alanı yok</translation>
    </message>
    <message>
        <source>"student": the layout has more than one field "%1"</source>
        <translation>"student": formda birden çok "%1" alanı var</translation>
    </message>
    <message>
        <source>test "%1" has keys for several booklet types, and "student" names no booklet field</source>
        <translation>"%1" testinde birden çok kitapçık türünün anahtarı var, ama "student" bir kitapçık alanı belirtmiyor</translation>
    </message>
    <message>
        <source>cannot read the layout: %1</source>
        <translation>Form dosyası okunamadı: %1</translation>
    </message>
    <message>
        <source>the layout %1 defines no fields</source>
        <translation>%1 form dosyasında alan yok</translation>
    </message>
    <message>
        <source>cannot use the key: %1</source>
        <translation>Cevap anahtarı kullanılamıyor: %1</translation>
    </message>
    <message>
        <source>the key does not fit the layout: %1</source>
        <translation>Cevap anahtarı forma uymuyor: %1</translation>
    </message>
    <message>
        <source>cannot read the data file: %1</source>
        <translation>Veri dosyası okunamadı: %1</translation>
    </message>
    <message>
        <source>cannot make the folder %1: %2</source>
        <translation>%1 klasörü oluşturulamadı: %2</translation>
    </message>
    <message>
        <source>Short record: %1 characters, the layout expects %2</source>
        <translation>Kayıt kısa: %1 karakter, düzen %2 karakter bekliyor</translation>
    </message>
    <message>
        <source>Short record: %1 fields, the layout expects %2</source>
        <translation>Kayıt kısa: %1 alan, düzen %2 alan bekliyor</translation>
    </message>
    <message>
        <source>Booklet type blank</source>
        <translation>Kitapçık türü boş</translation>
    </message>
    <message>
        <source>Booklet type marked more than once</source>
        <translation>Kitapçık türü birden çok işaretli</translation>
    </message>
    <message>
        <source>No key for booklet type "%1"</source>
        <translation>Kitapçık türü "%1" için anahtar yok</translation>
    </message>
    <message>
        <source>The field of "%1" has %2 characters, %3 questions expected</source>
        <translation>"%1" alanı %2 karakter, %3 soru bekleniyor</translation>
    </message>
    <message>
        <source>Test "%1" has no key for booklet %2</source>
        <translation>"%1" testinde kitapçık %2 için anahtar yok</translation>
    </message>
    <message>
        <source>Record %1: %2</source>
        <translation>Kayıt %1: %2</translation>
    </message>
    <message>
        <source>Record %1 (student number %2): %3</source>
        <translation>Kayıt %1 (Öğrenci No %2): %3</translation>
    </message>
    <message>
        <source>"%2" is not one of the letters of the field "%1" (letters count as written: "b" is not "B"); counted wrong</source>
        <translation>"%2", "%1" alanının harflerinden biri değil (harfler yazıldığı gibi sayılır: "b", "B" değildir); yanlış sayıldı</translation>
    </message>
    <message>
        <source>The last %1 bytes of the file are a record cut off without a line end; not read</source>
        <translation>Dosyanın sonundaki %1 bayt satır sonu olmadan kesilmiş bir kayıt; okunmadı</translation>
    </message>
    <message>
        <source>%1 records, %2 scored, %3 not scored.</source>
        <translation>%1 kayıt, %2 öğrenci puanlandı, %3 kayıt puanlanmadı.</translation>
    </message>
    <message>
        <source>r negative</source>
        <translation>r negatif</translation>
    </message>
    <message>
        <source>%1 chosen more often than the key</source>
        <translation>%1 anahtardan çok seçilmiş</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>iptal</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Exam results</source>
        <translation>Sınav sonuçları</translation>
    </message>
    <message>
        <source>Students scored</source>
        <translation>Öğrenci</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Ortalama</translation>
    </message>
    <message>
        <source>Std. dev.</source>
        <translation>Std. sapma</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Medyan</translation>
    </message>
    <message>
        <source>Questions flagged</source>
        <translation>Uyarılı soru</translation>
    </message>
    <message>
        <source>Std. dev.: the sample standard deviation of the nets. KR-20: the Kuder-Richardson 20 reliability over the questions not cancelled. p: the share of scored students who answered the question correctly. r: the correlation between answering the question correctly and the number of correct answers to the test's other questions not cancelled (corrected point-biserial).</source>
        <translation>Std. sapma: netlerin örneklem standart sapması. KR-20: iptal edilmemiş sorular üzerinden Kuder-Richardson 20 güvenirliği. p: soruyu doğru yanıtlayan puanlanmış öğrencilerin oranı. r: soruyu doğru yanıtlamak ile testin öteki iptal edilmemiş sorularındaki doğru sayısı arasındaki korelasyon (düzeltilmiş nokta-çift serili).</translation>
    </message>
    <message>
        <source>To look at in the data file:</source>
        <translation>Veri dosyasında dikkat edilecekler:</translation>
    </message>
    <message>
        <source>… and %1 more notes</source>
        <translation>… ve %1 not daha</translation>
    </message>
    <message>
        <source>Students: %1    Mean: %2    Standard deviation: %3    Median: %4    KR-20: %5</source>
        <translation>Öğrenci: %1    Ortalama: %2    Standart sapma: %3    Medyan: %4    KR-20: %5</translation>
    </message>
    <message>
        <source>Marked rows: r negative (the question goes against the rest of the test) or a wrong choice chosen more often than the key (the key may be wrong).</source>
        <translation>İşaretli satırlar: r negatif (soru, testin geri kalanıyla ters gidiyor) ya da yanlış bir şık anahtardan çok seçilmiş (anahtar yanlış olabilir).</translation>
    </message>
    <message>
        <source>Ranking</source>
        <translation>Sıralama</translation>
    </message>
    <message>
        <source>Bkl.</source>
        <translation>Kit.</translation>
    </message>
    <message>
        <source>Records not scored</source>
        <translation>Puanlanmayan kayıtlar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Distribution of nets (%1 students)</source>
        <translation>Net dağılımı (%1 öğrenci)</translation>
    </message>
    <message>
        <source>No student scored</source>
        <translation>Puanlanan öğrenci yok</translation>
    </message>
    <message>
        <source>mean %1</source>
        <translation>ortalama %1</translation>
    </message>
    <message>
        <source>Distribution of the total net (%1 students)</source>
        <translation>Toplam Net dağılımı (%1 öğrenci)</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>Layout file</source>
        <translation>Form dosyası</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Veri dosyası</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Cevap anahtarı</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Seç…</translation>
    </message>
    <message>
        <source>&amp;Score</source>
        <translation>&amp;Puanla</translation>
    </message>
    <message>
        <source>Decimal mark</source>
        <translation>Ondalık ayırıcı</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgül</translation>
    </message>
    <message>
        <source>point</source>
        <translation>nokta</translation>
    </message>
    <message>
        <source>&amp;Write Files…</source>
        <translation>&amp;Dosyalara Yaz…</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Öğrenciler</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Sorular</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Dağılım</translation>
    </message>
    <message>
        <source>Folder for the results</source>
        <translation>Sonuçların klasörü</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Yazıldı: %1</translation>
    </message>
    <message>
        <source>Mean %1   Standard deviation %2   Median %3   KR-20 %4</source>
        <translation>Ortalama %1   Standart sapma %2   Medyan %3   KR-20 %4</translation>
    </message>
    <message>
        <source>Double-click a student, or press Enter, to see their answers beside the key</source>
        <translation>Öğrencinin cevaplarını anahtarın yanında görmek için satırına çift tıklayın ya da Enter&apos;a basın</translation>
    </message>
    <message>
        <source>Answers of %1</source>
        <translation>Cevaplar: %1</translation>
    </message>
    <message>
        <source>Student number %1   Booklet %2   Total net %3   Score %4   Rank %5 of %6</source>
        <translation>Öğrenci No %1   Kitapçık %2   Toplam Net %3   Puan %4   Sıra %5 / %6</translation>
    </message>
    <message>
        <source>Student number %1   Not scored: %2</source>
        <translation>Öğrenci No %1   Puanlanmadı: %2</translation>
    </message>
    <message>
        <source>The answers of record %1 are not at hand; score the data file again</source>
        <translation>Kayıt %1: cevaplar elde değil; veri dosyasını yeniden puanlayın</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Anahtar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Cevap</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>✓ right</source>
        <translation>✓ doğru</translation>
    </message>
    <message>
        <source>✗ wrong</source>
        <translation>✗ yanlış</translation>
    </message>
    <message>
        <source>✗ marked twice</source>
        <translation>✗ çift işaret</translation>
    </message>
    <message>
        <source>– blank</source>
        <translation>– boş</translation>
    </message>
    <message>
        <source>○ cancelled</source>
        <translation>○ iptal</translation>
    </message>
    <message>
        <source>Questions numbered as in booklet %1; booklet A&apos;s number, which the questions table uses, in brackets.</source>
        <translation>Sorular %1 kitapçığındaki numaralarıyla; parantez içinde, soru tablosunun kullandığı A kitapçığı numarası.</translation>
    </message>
    <message>
        <source>Layout Designer — %1</source>
        <translation>Form Tasarımı — %1</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Aç…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Farklı Kaydet…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Delete Field</source>
        <translation>Alanı Sil</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Büyüt</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>Try It</source>
        <translation>Dene</translation>
    </message>
    <message>
        <source>Clear Marks</source>
        <translation>İşaretleri Sil</translation>
    </message>
    <message>
        <source>Print a Test Form…</source>
        <translation>Deneme Formu Yazdır…</translation>
    </message>
    <message>
        <source>Wizard…</source>
        <translation>Sihirbaz…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Yukarı</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>Fields (record order)</source>
        <translation>Alanlar (kayıt sırası)</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Denetim</translation>
    </message>
    <message>
        <source>Record columns</source>
        <translation>Kayıt sütunları</translation>
    </message>
    <message>
        <source>Try-it result</source>
        <translation>Deneme sonucu</translation>
    </message>
    <message>
        <source>Chosen field</source>
        <translation>Seçili alan</translation>
    </message>
    <message>
        <source>Layout header</source>
        <translation>Form başlığı</translation>
    </message>
    <message>
        <source>What it holds</source>
        <translation>Ne tutar</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Gap between bubbles</source>
        <translation>Boşluk</translation>
    </message>
    <message>
        <source>Letters (options end with ~)</source>
        <translation>Harfler (seçenekler ~ ile)</translation>
    </message>
    <message>
        <source>Group / orientation code</source>
        <translation>Grup / yön kodu</translation>
    </message>
    <message>
        <source>Name in the results (a range: its lowest value)</source>
        <translation>Sonuçlardaki adı (aralıksa en küçük değeri)</translation>
    </message>
    <message>
        <source>Highest value</source>
        <translation>En büyük değer</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>First timing line</source>
        <translation>İlk zamanlama çizgisi</translation>
    </message>
    <message>
        <source>Last timing line</source>
        <translation>Son zamanlama çizgisi</translation>
    </message>
    <message>
        <source>First channel</source>
        <translation>İlk kanal</translation>
    </message>
    <message>
        <source>Last channel</source>
        <translation>Son kanal</translation>
    </message>
    <message>
        <source>On the back</source>
        <translation>Arka yüzde</translation>
    </message>
    <message>
        <source>Timing lines</source>
        <translation>Zamanlama çizgisi sayısı</translation>
    </message>
    <message>
        <source>Mark threshold</source>
        <translation>İşaret eşiği</translation>
    </message>
    <message>
        <source>Double-mark text</source>
        <translation>Çift işaret metni</translation>
    </message>
    <message>
        <source>Blank text</source>
        <translation>Boş metni</translation>
    </message>
    <message>
        <source>Read turned (180°)</source>
        <translation>Ters okunur (180°)</translation>
    </message>
    <message>
        <source>Save as UTF-8</source>
        <translation>UTF-8 olarak kaydet</translation>
    </message>
    <message>
        <source>Saving will also change this in the file:

%1

Save anyway?</source>
        <translation>Kaydetmek dosyada şunları da değiştirecek:

%1

Yine de kaydedilsin mi?</translation>
    </message>
    <message>
        <source>The layout has unsaved changes. Save them?</source>
        <translation>Formda kaydedilmemiş değişiklikler var. Kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Layout File (*.fmt)</source>
        <translation>Form Dosyası (*.fmt)</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Kağıt</translation>
    </message>
    <message>
        <source>Save the layout before printing it.</source>
        <translation>Yazdırmadan önce form kaydedilmeli.</translation>
    </message>
    <message>
        <source>Test form written: %1</source>
        <translation>Deneme formu yazıldı: %1</translation>
    </message>
    <message>
        <source>Student number digits</source>
        <translation>Öğrenci numarası hane sayısı</translation>
    </message>
    <message>
        <source>Name letters</source>
        <translation>Ad soyad harf sayısı</translation>
    </message>
    <message>
        <source>Booklet types</source>
        <translation>Kitapçık türleri</translation>
    </message>
    <message>
        <source>Tests (NAME:COUNT,NAME:COUNT)</source>
        <translation>Testler (AD:SORU,AD:SORU)</translation>
    </message>
    <message>
        <source>Maths:40</source>
        <translation>Matematik:40</translation>
    </message>
    <message>
        <source>Choices</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Timing lines (0: fewest)</source>
        <translation>Zamanlama çizgisi (0: en az)</translation>
    </message>
    <message>
        <source>fewest that fit</source>
        <translation>sığan en az</translation>
    </message>
    <message>
        <source>First question number</source>
        <translation>İlk soru numarası</translation>
    </message>
    <message>
        <source>Not applied: the value must lie between %1 and %2.</source>
        <translation>Uygulanmadı: değer %1 ile %2 arasında olmalı.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>Repeat Block…</source>
        <translation>Bloğu Tekrarla…</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Designer Help</source>
        <translation>Tasarım Yardımı</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>varmok-designer %1: draws, checks, tries and prints layout files (.fmt).</source>
        <translation>varmok-designer %1: form dosyalarını (.fmt) çizer, denetler, dener ve yazdırır.</translation>
    </message>
    <message>
        <source>More copies</source>
        <translation>Ek kopya sayısı</translation>
    </message>
    <message>
        <source>Step (timing lines or channels)</source>
        <translation>Adım (zamanlama çizgisi ya da kanal)</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Aşağı</translation>
    </message>
    <message>
        <source>To the right</source>
        <translation>Sağa</translation>
    </message>
    <message>
        <source>Each copy goes</source>
        <translation>Her kopya</translation>
    </message>
    <message>
        <source>%1 fields chosen: dragging one moves them all</source>
        <translation>%1 alan seçili: biri sürüklenince hepsi taşınır</translation>
    </message>
    <message>
        <source>Choose the fields first (click, Shift+click, or Shift and drag a band).</source>
        <translation>Önce alanları seçin (tıklayın, Shift+tıklayın ya da Shift ile bir alan çerçeveleyin).</translation>
    </message>
    <message>
        <source>There is no free room on the sheet beside or below the chosen fields; nothing was added.</source>
        <translation>Seçili alanların yanında ya da altında formda boş yer yok; hiçbir şey eklenmedi.</translation>
    </message>
    <message>
        <source>The copies would leave the sheet (%1 timing lines × %2 channels); nothing was added.</source>
        <translation>Kopyalar formun dışına taşar (%1 zamanlama çizgisi × %2 kanal); hiçbir şey eklenmedi.</translation>
    </message>
    <message>
        <source>A layout holds at most %1 fields; nothing was added.</source>
        <translation>Bir form en çok %1 alan tutar; hiçbir şey eklenmedi.</translation>
    </message>
    <message>
        <source>The clipboard holds no layout fields.</source>
        <translation>Panoda form alanı yok.</translation>
    </message>
    <message>
        <source>No field chosen</source>
        <translation>Alan seçilmedi</translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Bulgu yok</translation>
    </message>
    <message>
        <source>%1 is also an input of this command; it is not written over</source>
        <translation>%1 bu komutun girdilerinden biri; üzerine yazılmaz</translation>
    </message>
    <message>
        <source>&quot;wrongPerCorrect&quot; must be 0 (no deduction) or from %1 to %2</source>
        <translation>&quot;wrongPerCorrect&quot; 0 (düşülmez) ya da %1 ile %2 arası olmalı</translation>
    </message>
    <message>
        <source>&quot;base&quot; must be from -%1 to %1</source>
        <translation>&quot;base&quot; -%1 ile %1 arası olmalı</translation>
    </message>
    <message>
        <source>test &quot;%1&quot;: &quot;weight&quot; must be from -%2 to %2</source>
        <translation>&quot;%1&quot; testi: &quot;weight&quot; -%2 ile %2 arası olmalı</translation>
    </message>
    <message>
        <source>The layout would take %1 bytes; a layout file may hold at most %2, so nothing could load it. Shorten its texts.</source>
        <translation>Düzen %1 bayt tutacaktı; bir düzen dosyası en çok %2 bayt olabilir, bu yüzden hiçbir şey onu yükleyemezdi. Metinlerini kısaltın.</translation>
    </message>
    <message>
        <source>option %1 takes %2 to %3, not %4</source>
        <translation>%1 seçeneği %2 ile %3 arası bir değer alır, %4 değil</translation>
    </message>
    <message>
        <source>option %1 takes one of: %2; not %3</source>
        <translation>%1 seçeneği şunlardan birini alır: %2; %3 değil</translation>
    </message>
    <message>
        <source>option %1: the scanner took %2 as %3</source>
        <translation>%1 seçeneği: tarayıcı %2 değerini %3 olarak aldı</translation>
    </message>
    <message>
        <source>none of the %1 records could be scored: %2</source>
        <translation>%1 kaydın hiçbiri puanlanamadı: %2</translation>
    </message>
    <message>
        <source>%1 of the %2 records are not scored, most for one reason: %3</source>
        <translation>%2 kaydın %1 tanesi puanlanmadı, çoğu aynı nedenle: %3</translation>
    </message>
    <message>
        <source>the data file %1 is written in UTF-8, but the layout reads windows-1254, so each Turkish letter comes out as two characters; score it with the layout saved in UTF-8</source>
        <translation>%1 veri dosyası UTF-8 ile yazılmış, ama düzen windows-1254 okuyor; bu yüzden her Türkçe harf iki karakter olarak çıkıyor. Düzeni UTF-8 olarak kaydedip onunla puanlayın</translation>
    </message>
    <message>
        <source>the data file %1 is written in windows-1254, but the layout reads UTF-8; score it with the layout saved in windows-1254</source>
        <translation>%1 veri dosyası windows-1254 ile yazılmış, ama düzen UTF-8 okuyor; düzeni windows-1254 olarak kaydedip onunla puanlayın</translation>
    </message>
    <message>
        <source>the layout %1 is written in UTF-8 without a byte-order mark, so it is read as windows-1254 and each Turkish letter comes out as two characters; save it again in UTF-8 with the mark</source>
        <translation>%1 düzeni bayt sırası işareti olmadan UTF-8 ile yazılmış; bu yüzden windows-1254 olarak okunuyor ve her Türkçe harf iki karakter olarak çıkıyor. Düzeni işaretiyle UTF-8 olarak yeniden kaydedin</translation>
    </message>
    <message>
        <source>the records do not fit the layout's columns: is it the layout they were read with, and is the separator theirs?</source>
        <translation>kayıtlar düzenin sütunlarına uymuyor: kayıtlar bu düzenle mi okundu, ayırıcı onların ayırıcısı mı?</translation>
    </message>
    <message>
        <source>the field &quot;%1&quot; holds no booklet type of the key: is it the booklet field?</source>
        <translation>&quot;%1&quot; alanında anahtarın hiçbir kitapçık türü yok: kitapçık alanı bu mu?</translation>
    </message>

    <message>
        <source>The exam database address %1 cannot be read: %2</source>
        <translation>Sınav veritabanı adresi %1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>The exam database cannot be reached: %1</source>
        <translation>Sınav veritabanına ulaşılamıyor: %1</translation>
    </message>
    <message>
        <source>The exam database refused the password of user %1: %2</source>
        <translation>Sınav veritabanı %1 kullanıcısının parolasını kabul etmedi: %2</translation>
    </message>
    <message>
        <source>The exam database was set up by a newer program (schema %1; this program knows up to %2). Nothing is sent to it.</source>
        <translation>Sınav veritabanı daha yeni bir programla kurulmuş (şema %1; bu program en çok %2 sürümünü tanıyor). Veritabanına bir şey gönderilmiyor.</translation>
    </message>
    <message>
        <source>The exam database has no tables of this program yet and this user may not make them: %1. Run an exam command once as the database's owner.</source>
        <translation>Sınav veritabanında bu programın tabloları henüz yok ve bu kullanıcı onları oluşturamıyor: %1. Bir sınav komutunu bir kez veritabanı sahibi olarak çalıştırın.</translation>
    </message>
    <message>
        <source>The station goes on with its data file; its records are sent when the server answers again.</source>
        <translation>İstasyon veri dosyasına yazmaya devam ediyor; kayıtlar sunucu yeniden yanıt verdiğinde gönderilecek.</translation>
    </message>
    <message>
        <source>The exam database refused a statement: %1</source>
        <translation>Sınav veritabanı bir komutu reddetti: %1</translation>
    </message>
    <message>
        <source>The exam already holds other records of data file %1 of station %2 (record %3 differs). The file was overwritten or replaced: give it a new name to send it.</source>
        <translation>Sınav, %2 istasyonunun %1 veri dosyası için başka kayıtlar tutuyor (%3. kayıt farklı). Dosya üzerine yazılmış ya da değiştirilmiş: göndermek için yeni bir ad verin.</translation>
    </message>
    <message>
        <source>The exam database holds no exam named %1.</source>
        <translation>Sınav veritabanında %1 adlı bir sınav yok.</translation>
    </message>
    <message>
        <source>Saved before at station %1 (%2), %3</source>
        <translation>Daha önce %1 istasyonunda kaydedildi (%2), %3</translation>
    </message>
    <message>
        <source>%1 records wait to be sent to the exam database; they are sent at the next start or with varmok-cli exam send.</source>
        <translation>%1 kayıt sınav veritabanına gönderilmeyi bekliyor; bir sonraki açılışta ya da varmok-cli exam send ile gönderilecek.</translation>
    </message>
    <message>
        <source>Exam database</source>
        <translation>Sınav Veritabanı</translation>
    </message>
    <message>
        <source>Database address (URI)</source>
        <translation>Veritabanı adresi (URI)</translation>
    </message>
    <message>
        <source>Exam</source>
        <translation>Sınav</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>İstasyon</translation>
    </message>
    <message>
        <source>Use the exam database</source>
        <translation>Sınav veritabanını kullan</translation>
    </message>
    <message>
        <source>Passwords are never kept here: use libpq's password file (PGPASSFILE) or service file (PGSERVICE).</source>
        <translation>Parolalar burada saklanmaz: libpq'nun parola dosyasını (PGPASSFILE) ya da servis dosyasını (PGSERVICE) kullanın.</translation>
    </message>
    <message>
        <source>Station %1: %2 saved, %3 rejected, %4 waiting</source>
        <translation>%1 istasyonu: %2 kaydedildi, %3 hatalı, %4 bekliyor</translation>
    </message>
    <message>
        <source>Exam %1: %2 sheets saved at %3 stations</source>
        <translation>Sınav %1: %3 istasyonda %2 kağıt kaydedildi</translation>
    </message>
    <message>
        <source>This station: %1 sent, %2 waiting</source>
        <translation>Bu istasyon: %1 gönderildi, %2 bekliyor</translation>
    </message>
    <message>
        <source>Exam…</source>
        <translation>Sınav…</translation>
    </message>
    <message>
        <source>The exam database address holds a password; keep it in libpq's password file (PGPASSFILE, ~/.pgpass) or service file instead.</source>
        <translation>Sınav veritabanı adresinde bir parola var; parolayı libpq'nun parola dosyasında (PGPASSFILE, ~/.pgpass) ya da servis dosyasında tutun.</translation>
    </message>
</context>
</TS>
