#include "layout/other_encoding.h"

#include <algorithm>
#include <array>

namespace varmok {

namespace {

constexpr qsizetype kLookedAt = qsizetype(1) << 20;

// The Turkish letters beyond ASCII, as UTF-8 sequences: Ç ç Ö ö Ü ü (C3), Ğ ğ İ ı (C4), Ş ş (C5).
bool IsTurkishUtf8(unsigned char lead, unsigned char next) {
    switch (lead) {
        case 0xC3:
            return next == 0x87 || next == 0xA7 || next == 0x96 || next == 0xB6 || next == 0x9C ||
                   next == 0xBC;
        case 0xC4:
            return next == 0x9E || next == 0x9F || next == 0xB0 || next == 0xB1;
        case 0xC5:
            return next == 0x9E || next == 0x9F;
        default:
            return false;
    }
}

// The same letters in windows-1254.
bool IsTurkishAnsi(unsigned char c) {
    constexpr std::array<unsigned char, 12> letters = {0xC7, 0xE7, 0xD6, 0xF6, 0xDC, 0xFC,
                                                       0xD0, 0xF0, 0xDD, 0xFD, 0xDE, 0xFE};
    return std::find(letters.begin(), letters.end(), c) != letters.end();
}

// The length of the valid UTF-8 sequence at `at`, or 0.
qsizetype Utf8Length(QByteArrayView bytes, qsizetype at) {
    const auto c = static_cast<unsigned char>(bytes[at]);
    qsizetype length = 0;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF)
        length = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        length = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        length = 4;
    else
        return 0;
    if (at + length > bytes.size()) return 0;
    for (qsizetype i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(bytes[at + i]) & 0xC0) != 0x80) return 0;
    return length;
}

}  // namespace

OtherEncoding OtherEncodingOf(QByteArrayView bytes, bool readAsUtf8) {
    const QByteArrayView head = bytes.first(std::min(bytes.size(), kLookedAt));
    if (!readAsUtf8) {
        if (head.startsWith("\xEF\xBB\xBF")) return OtherEncoding::Utf8;
        // UTF-8 Turkish letters, and nothing that is no UTF-8.
        bool turkish = false;
        for (qsizetype i = 0; i < head.size();) {
            const qsizetype length = Utf8Length(head, i);
            if (length == 0)
                return i + 4 >= head.size() && turkish ? OtherEncoding::Utf8 : OtherEncoding::None;
            if (length == 2 && IsTurkishUtf8(static_cast<unsigned char>(head[i]),
                                             static_cast<unsigned char>(head[i + 1])))
                turkish = true;
            i += length;
        }
        return turkish ? OtherEncoding::Utf8 : OtherEncoding::None;
    }
    // Read as UTF-8: a Turkish letter of windows-1254 standing where no UTF-8 sequence does.
    for (qsizetype i = 0; i < head.size();) {
        const qsizetype length = Utf8Length(head, i);
        if (length == 0) {
            // The last few bytes may be a sequence cut by the megabyte's end.
            if (head.size() == kLookedAt && i + 4 >= head.size()) return OtherEncoding::None;
            return IsTurkishAnsi(static_cast<unsigned char>(head[i])) ? OtherEncoding::Ansi
                                                                      : OtherEncoding::None;
        }
        i += length;
    }
    return OtherEncoding::None;
}

}  // namespace varmok
