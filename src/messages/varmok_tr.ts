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
        <source>cannot make the folder %1</source>
        <translation>%1 klasörü oluşturulamadı</translation>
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
        <source>"%2", not a letter, counted wrong in the field "%1"</source>
        <translation>"%1" alanında harf olmayan "%2" yanlış sayıldı</translation>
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
        <source>Label (lowest value)</source>
        <translation>Etiket (en küçük değer)</translation>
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
        <source>There are unsaved changes. Discard them?</source>
        <translation>Kaydedilmemiş değişiklikler var. Atılsın mı?</translation>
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
        <source>No field chosen</source>
        <translation>Alan seçilmedi</translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Bulgu yok</translation>
    </message>

</context>
</TS>
