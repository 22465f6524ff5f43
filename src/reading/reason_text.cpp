#include "reading/reason_text.h"

#include <array>
#include <cerrno>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

struct Pattern {
    const char16_t* english;  // %1 stands for any text, carried over
    const char16_t* turkish;
};

constexpr std::array kPatterns{
    Pattern{u"The record holds characters that code page 1254 cannot carry: %1",
            u"Kayıtta 1254 kod sayfasının taşıyamadığı karakterler var: %1"},
    Pattern{u"The file %1 was removed or replaced while it was being written.",
            u"%1 dosyası yazılırken silindi ya da yerine başka dosya kondu."},
    Pattern{u"The file is not open.", u"Dosya açık değil."},
    Pattern{u"The record cannot be written in UTF-8.", u"Kayıt UTF-8 olarak yazılamıyor."},
    // What stands where a file should be; the Turkish is the one the file opens give.
    Pattern{u"%1 is a folder, not a file.", u"%1 bir klasör, dosya değil."},
    Pattern{u"%1 is a pipe (FIFO), not a plain file.", u"%1 bir boru (FIFO), düz dosya değil."},
    Pattern{u"%1 is a device, not a plain file.", u"%1 bir aygıt, düz dosya değil."},
    Pattern{u"%1 is a socket, not a plain file.", u"%1 bir soket, düz dosya değil."},
    Pattern{u"%1 is not a plain file.", u"%1 düz dosya değil."},
    // Qt's own words for a file it will not open.
    Pattern{u"file to open is a directory", u"Açılacak dosya bir klasör"},
    Pattern{u"No file name specified", u"Dosya adı verilmedi"},
};

struct SystemReason {
    int error;
    const char16_t* turkish;
};

constexpr std::array kSystemReasons{
    SystemReason{ENOSPC, u"Diskte yer kalmadı"},
    SystemReason{EFBIG, u"Dosya izin verilen boyutu aştı"},
    SystemReason{EDQUOT, u"Disk kotası doldu"},
    SystemReason{EACCES, u"Erişim izni yok"},
    SystemReason{EPERM, u"İşleme izin verilmedi"},
    SystemReason{EROFS, u"Disk yalnızca okunabilir"},
    SystemReason{EIO, u"Giriş/çıkış hatası"},
    SystemReason{ENOENT, u"Böyle bir dosya ya da klasör yok"},
    SystemReason{ENOTDIR, u"Yolun bir parçası klasör değil"},
    SystemReason{EISDIR, u"Bu bir klasör"},
    SystemReason{EMFILE, u"Açık dosya sayısı sınırda"},
    SystemReason{ENAMETOOLONG, u"Dosya adı çok uzun"},
};

QString FromPattern(const Pattern& p, const QString& reason) {
    const QString english = QString::fromUtf16(p.english);
    const qsizetype hole = english.indexOf(u"%1"_s);
    if (hole < 0) return reason == english ? QString::fromUtf16(p.turkish) : QString();
    const QString before = english.left(hole);
    const QString after = english.mid(hole + 2);
    if (reason.size() < before.size() + after.size() || !reason.startsWith(before) ||
        !reason.endsWith(after))
        return {};
    const QString filled = reason.mid(before.size(), reason.size() - before.size() - after.size());
    return QString::fromUtf16(p.turkish).replace(u"%1"_s, filled);
}

}  // namespace

QString ReasonText(const QString& reason, bool english) {
    if (english || reason.isEmpty()) return reason;
    for (const Pattern& p : kPatterns) {
        if (QString turkish = FromPattern(p, reason); !turkish.isEmpty()) return turkish;
    }
    for (const SystemReason& s : kSystemReasons) {
        if (reason == qt_error_string(s.error)) return QString::fromUtf16(s.turkish);
    }
    return reason;
}

}  // namespace varmok
