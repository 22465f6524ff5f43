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

    <!-- What is found wrong in a layout, and layouts loaded, saved and made. -->

    <!-- Scanned pages and scanners. -->

    <!-- Scores and their reports, and the designer's window. -->

</context>
</TS>
