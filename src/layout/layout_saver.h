#pragma once

#include "form_layout.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace varmok {

enum class LayoutEncoding { Ansi, Utf8 };

inline LayoutEncoding EncodingOf(const FormLayout& layout) {
    return layout.isUtf8 ? LayoutEncoding::Utf8 : LayoutEncoding::Ansi;
}

struct LayoutBytes {
    QByteArray bytes;
    QString error;  // why the layout cannot be written, in the operator's language
    bool ok() const { return error.isEmpty(); }
};

// The layout as a layout file: the header, one line per field, CR LF after every line; in the
// Turkish code page or UTF-8 with its byte-order mark (the layout's own encoding when none is
// given); x1..y2 with at least two digits, "/" on the first back field (and on later ones
// that carried it). Refused, with the reason, when what it would write does not load back to
// the same layout: a "=" or a line break in a text, a character the code page lacks, an
// empty multi-mark or blank text.
LayoutBytes LayoutFileBytes(const FormLayout& layout,
                            std::optional<LayoutEncoding> encoding = std::nullopt,
                            bool english = false);

// Writes the layout file in one step (see LayoutFileBytes); empty on success, else why not.
QString SaveLayout(const FormLayout& layout, const QString& path,
                   std::optional<LayoutEncoding> encoding = std::nullopt, bool english = false);

// Whether two layouts are read alike: every member the run, the decoders and saving use.
bool ReadsTheSame(const FormLayout& a, const FormLayout& b);

// Something a layout file holds that saving it does not write back as it stands. None of
// them changes how a sheet is decoded.
struct LayoutChange {
    enum class Kind {
        LineEnds,             // lines ended by LF alone become CR LF
        FinalLineEnd,         // the last line gets its CR LF
        Encoding,             // the file is written in another encoding, or its mark is mended
        HeaderValue,          // a header value written another way (`position`, `was`, `becomes`)
        HeaderRest,           // header text after the sixth "=", which is never read
        FieldNumber,          // x1..y2 written another way ("1" as "01", "005" as "05")
        FieldValue5,          // value 5, which is never read, becomes "0"
        Direction,            // value 6 written another way ("d2" as "D2")
        ExtraValues,          // values between the tenth and the last "=", never read
        LinesAfterEmptyLine,  // the empty line and the lines after it, never read
        LinesBeyondLimit,     // field lines after the 500th
        OtherLine,            // any other difference: the line as it will be written
    };
    Kind kind = Kind::OtherLine;
    int line = 0;      // 1-based line of the file; 0 for the whole file
    int field = 0;     // field number, 0 for the header or the whole file
    int position = 0;  // value position 1..10 where one is concerned
    int count = 0;     // lines concerned, for the kinds that drop lines
    QString was;
    QString becomes;

    QString Text(bool english) const;
};

// What saving the file `original` (as LoadLayout reads it) in `encoding` (its own when none)
// would change; empty when it would be written back byte for byte.
std::vector<LayoutChange> ChangesOnSave(const QByteArray& original,
                                        std::optional<LayoutEncoding> encoding = std::nullopt);

}  // namespace varmok
