/*
 * Writes a FormLayout back as layout-file bytes and works out what saving an existing file would
 * alter. LayoutFileBytes refuses texts the grammar cannot carry, builds the header and field
 * lines, joins them with CR LF, encodes them, checks the size, then parses the bytes again and
 * compares them with the layout through ReadsTheSame; SaveLayout writes the bytes only when every
 * check passes. ChangesOnSave parses the original, builds its lines with the same LayoutLines, and
 * compares them line by line and value by value, in the order encoding, line ends, header, fields,
 * trailing lines. Each LayoutChange gives its message through Text.
 */
#include "layout_saver.h"

#include "codepage.h"
#include "file_safety/safe_file.h"
#include "layout_loader.h"
#include "messages/message.h"

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// How many header and field values ChangesOnSave compares one by one.
constexpr int kHeaderValues = 6;
constexpr int kFieldValues = 10;

// At least two digits, as the grammar writes positions and extents.
QString TwoDigits(int n) {
    // Only 0..9 get a leading zero: 5 gives "05", 12 gives "12", -3 stays "-3".
    return n >= 0 && n < 10 ? u"0"_s + QString::number(n) : QString::number(n);
}

// An empty value 5 is written as "0", as files have always had it.
QString WrittenQuestion(const FieldDef& f) {
    return f.questionText.isEmpty() ? u"0"_s : f.questionText;
}

// Spacing is written less one, the loader's inverse: direction 'D' with spacing 3 gives "D2", and
// spacing 0 writes the letter alone.
QString DirectionText(const FieldDef& f) {
    // A NUL direction letter stands for itself when a spacing follows it.
    if (f.direction.isNull() && f.spacing == 0) return {};
    QString text(f.direction);
    if (f.spacing != 0) text += QString::number(f.spacing - 1);
    return text;
}

// Fields before the first back field get no "/", the first one always gets it, and a later one
// only when it carried one when read: with firstBackField 4, field 3 has none, field 4 has one,
// and field 5 only if backMarkWritten.
bool WritesBackMark(const FormLayout& layout, int i) {
    return layout.firstBackField > 0 && i >= layout.firstBackField &&
           (i == layout.firstBackField || layout.field(i).backMarkWritten);
}

// Six values, each ended by "=", and no rest; the orientation is "T" or empty.
QString HeaderLine(const FormLayout& layout) {
    return QString::number(layout.expectedLineCount) + u'=' + layout.channelText + u'=' +
           QString::number(layout.densityThreshold) + u'=' +
           (layout.reversedOrientation ? u"T"_s : QString()) + u'=' + layout.multiMarkText + u'=' +
           layout.blankText + u'=';
}

// Ten values each ended by "=", then restText after the last one, which is where the loader looks
// for the rest.
QString FieldLine(const FormLayout& layout, int i) {
    const FieldDef& f = layout.field(i);
    return (WritesBackMark(layout, i) ? u"/"_s : QString()) + TwoDigits(f.x1) + u'=' +
           TwoDigits(f.x2) + u'=' + TwoDigits(f.y1) + u'=' + TwoDigits(f.y2) + u'=' +
           WrittenQuestion(f) + u'=' + DirectionText(f) + u'=' + f.alphabet + u'=' + f.typeCode +
           u'=' + f.labelText + u'=' + f.upperText + u'=' + f.restText;
}

// Index 0 is the header and index i is field i; ChangesOnSave relies on this matching the lines as
// read.
QStringList LayoutLines(const FormLayout& layout) {
    QStringList lines{HeaderLine(layout)};
    for (int i = 1; i <= layout.fieldCount; ++i) lines.append(FieldLine(layout, i));
    return lines;
}

// UTF-8 always gets the full three-byte mark and is always exact; only the code page can lack a
// character.
QByteArray Encode(const QString& text, LayoutEncoding encoding, bool* exact) {
    if (encoding == LayoutEncoding::Utf8) {
        *exact = true;
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    }
    return TextToAnsi(text, exact);
}

// Names the first text that the grammar cannot carry, for a reason the user can act on.
QString UnwritableText(const FormLayout& layout, bool english) {
    // A CR stays where it is: only the one before a line's LF is taken as its end.
    auto bad = [](const QString& text, bool rest) {
        // A "=" anywhere but the rest would move the following values, and an LF would start a new
        // line; the rest may hold "=" because the loader takes everything after the last one.
        return (!rest && text.contains(u'=')) || text.contains(u'\n');
    };
    if (bad(layout.channelText, false) || bad(layout.multiMarkText, false) ||
        bad(layout.blankText, false))
        return MessageText({MessageCode::LayoutHeaderUnwritable, {}}, MessageLanguage(english));
    // The loader keeps its defaults for empty values 5 and 6, so empty texts would not load back
    // as empty.
    if (layout.multiMarkText.isEmpty() || layout.blankText.isEmpty())
        return MessageText({MessageCode::LayoutEmptyMarkTexts, {}}, MessageLanguage(english));
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const FieldDef& f = layout.field(i);
        // A "=" as the direction letter would itself end value 6.
        if (bad(f.questionText, false) || bad(f.alphabet, false) || bad(f.typeCode, false) ||
            bad(f.labelText, false) || bad(f.upperText, false) || bad(f.restText, true) ||
            f.direction == u'=')
            return MessageText({MessageCode::LayoutFieldUnwritable, {QString::number(i)}},
                               MessageLanguage(english));
    }
    return {};
}

// Covers the derived members as well, so a written field that derives differently counts as
// different; an empty value 5 and "0" compare equal through WrittenQuestion, and backMarkWritten
// is left to ReadsTheSame.
bool SameField(const FieldDef& a, const FieldDef& b) {
    return a.x1 == b.x1 && a.x2 == b.x2 && a.y1 == b.y1 && a.y2 == b.y2 &&
           a.direction == b.direction && a.spacing == b.spacing && a.alphabet == b.alphabet &&
           a.typeCode == b.typeCode && a.label == b.label && a.lowerBound == b.lowerBound &&
           a.upperBound == b.upperBound && a.title == b.title && a.kind == b.kind &&
           a.charCount == b.charCount && a.recordWidth == b.recordWidth && a.options == b.options &&
           a.optionWidth == b.optionWidth && a.labelText == b.labelText &&
           a.upperText == b.upperText && a.restText == b.restText &&
           WrittenQuestion(a) == WrittenQuestion(b);
}

}  // namespace

// Fields past fieldCount are not compared, so leftover entries in the field array do not matter.
bool ReadsTheSame(const FormLayout& a, const FormLayout& b) {
    if (a.expectedLineCount != b.expectedLineCount || a.densityThreshold != b.densityThreshold ||
        a.reversedOrientation != b.reversedOrientation || a.multiMarkText != b.multiMarkText ||
        a.blankText != b.blankText || a.isUtf8 != b.isUtf8 || a.fieldCount != b.fieldCount ||
        a.firstBackField != b.firstBackField || a.channelText != b.channelText)
        return false;
    for (int i = 1; i <= a.fieldCount; ++i) {
        if (!SameField(a.field(i), b.field(i))) return false;
        // Only the later back fields keep a "/" of their own; the first one's is its side.
        if (a.firstBackField > 0 && i > a.firstBackField &&
            a.field(i).backMarkWritten != b.field(i).backMarkWritten)
            return false;
    }
    return true;
}

// On every refusal the bytes are left empty and `error` holds the reason, so ok() alone tells
// whether they can be written.
LayoutBytes LayoutFileBytes(const FormLayout& layout, std::optional<LayoutEncoding> encoding,
                            bool english) {
    LayoutBytes out;
    const LayoutEncoding enc = encoding.value_or(EncodingOf(layout));
    if (const QString why = UnwritableText(layout, english); !why.isEmpty()) {
        out.error = why;
        return out;
    }
    // Every line, the last one included, ends with CR LF.
    const QString text = LayoutLines(layout).join(u"\r\n"_s) + u"\r\n"_s;
    bool exact = true;
    out.bytes = Encode(text, enc, &exact);
    if (!exact) {
        out.error = MessageText({MessageCode::LayoutNotInCodePage, {}}, MessageLanguage(english));
        out.bytes.clear();
        return out;
    }
    // A file the loader refuses as too large would be a file nothing can open.
    if (out.bytes.size() > kSmallFileLimit) {
        out.error =
            MessageText({MessageCode::LayoutFileTooLarge,
                         {QString::number(out.bytes.size()), QString::number(kSmallFileLimit)}},
                        MessageLanguage(english));
        out.bytes.clear();
        return out;
    }
    // Whatever slipped past the checks above: what is written must load back the same.
    FormLayout expected = layout;
    // The reparsed layout takes isUtf8 from the written mark, so the expectation must carry the
    // chosen encoding rather than the layout's own.
    expected.isUtf8 = enc == LayoutEncoding::Utf8;
    if (!ReadsTheSame(ParseLayoutBytes(out.bytes), expected)) {
        out.error = MessageText({MessageCode::LayoutNotWrittenAsIs, {}}, MessageLanguage(english));
        out.bytes.clear();
    }
    return out;
}

QString SaveLayout(const FormLayout& layout, const QString& path,
                   std::optional<LayoutEncoding> encoding, bool english) {
    // The file is written only when all the checks in LayoutFileBytes pass; SavePlainFile's result
    // is returned as it is.
    const LayoutBytes bytes = LayoutFileBytes(layout, encoding, english);
    if (!bytes.ok()) return bytes.error;
    return SavePlainFile(path, bytes.bytes, english);
}

QString LayoutChange::Text(bool english) const {
    const QString lineText = QString::number(line);
    const QString fieldText = QString::number(field);
    Message message;
    switch (kind) {
        case Kind::LineEnds:
            message = {MessageCode::ChangeLineEnds, {}};
            break;
        case Kind::FinalLineEnd:
            message = {MessageCode::ChangeFinalLineEnd, {}};
            break;
        case Kind::Encoding:
            // An Encoding change with no former encoding is the one ChangesOnSave adds when the
            // bytes alone differ.
            message = was.isEmpty() ? Message{MessageCode::ChangeInvalidBytes, {}}
                                    : Message{MessageCode::ChangeEncoding, {was, becomes}};
            break;
        case Kind::HeaderValue:
            message = {MessageCode::ChangeHeaderValue, {QString::number(position), was, becomes}};
            break;
        case Kind::HeaderRest:
            message = {MessageCode::ChangeHeaderRest, {was}};
            break;
        case Kind::FieldNumber:
        // Number and direction changes share one message, told apart by position.
        case Kind::Direction:
            message = {MessageCode::ChangeFieldValue,
                       {lineText, fieldText, QString::number(position), was, becomes}};
            break;
        case Kind::FieldValue5:
            message = {MessageCode::ChangeFieldValue5, {lineText, fieldText, was}};
            break;
        case Kind::ExtraValues:
            message = {MessageCode::ChangeExtraValues, {lineText, fieldText, was}};
            break;
        case Kind::LinesAfterEmptyLine:
            message = {MessageCode::ChangeLinesAfterEmptyLine, {lineText, QString::number(count)}};
            break;
        case Kind::LinesBeyondLimit:
            message = {MessageCode::ChangeLinesBeyondLimit, {lineText, QString::number(count)}};
            break;
        case Kind::OtherLine:
            message = {MessageCode::ChangeOtherLine, {lineText, becomes}};
            break;
    }
    return MessageText(message, MessageLanguage(english));
}

namespace {

// The names shown in encoding changes; any encoding other than UTF-8 is named as the Turkish code
// page.
QString EncodingName(LayoutEncoding encoding) {
    return encoding == LayoutEncoding::Utf8 ? u"UTF-8"_s : u"windows-1254"_s;
}

QString ValueAt(const QStringList& values, int position) {
    return position <= values.size() ? values[position - 1] : QString();
}

// Values ended by "=" and the rest after the last one.
QStringList ValuesOf(const QString& line, QString& rest) {
    QStringList values = line.split(u'=');
    rest = values.takeLast();
    return values;
}

// One HeaderValue change for each position 1..6 that differs; text after the sixth "=" in the
// original gives one HeaderRest change, since the header is always written without it.
void CompareHeader(const QString& was, const QString& becomes, std::vector<LayoutChange>& changes) {
    QString wasRest;
    QString becomesRest;
    const QStringList a = ValuesOf(was, wasRest);
    const QStringList b = ValuesOf(becomes, becomesRest);
    for (int p = 1; p <= kHeaderValues; ++p) {
        if (ValueAt(a, p) == ValueAt(b, p)) continue;
        LayoutChange change;
        change.kind = LayoutChange::Kind::HeaderValue;
        change.line = 1;
        change.position = p;
        change.was = ValueAt(a, p);
        change.becomes = ValueAt(b, p);
        changes.push_back(change);
    }
    if (a.size() > kHeaderValues || !wasRest.isEmpty()) {
        LayoutChange change;
        change.kind = LayoutChange::Kind::HeaderRest;
        change.line = 1;
        // For "20=ab=5====x" there are six values and the rest "x", so `was` is "x"; with seven
        // values it would be the seventh, "=", and the rest.
        change.was = (a.mid(kHeaderValues) + QStringList{wasRest}).join(u'=');
        changes.push_back(change);
    }
}

// `before` tells whether this line produced any change of its own; values 7..10 and the rest get
// no change of their own, so a difference only there ends as OtherLine.
void CompareField(int line, int field, const QString& was, const QString& becomes,
                  std::vector<LayoutChange>& changes) {
    const size_t before = changes.size();
    QString wasRest;
    QString becomesRest;
    QStringList a = ValuesOf(was, wasRest);
    QStringList b = ValuesOf(becomes, becomesRest);
    auto add = [&](LayoutChange::Kind kind, int position, const QString& from, const QString& to) {
        LayoutChange change;
        change.kind = kind;
        change.line = line;
        change.field = field;
        change.position = position;
        change.was = from;
        change.becomes = to;
        changes.push_back(change);
    };
    for (int p = 1; p <= kFieldValues; ++p) {
        const QString from = ValueAt(a, p);
        const QString to = ValueAt(b, p);
        if (from == to) continue;
        if (p <= 4)
            add(LayoutChange::Kind::FieldNumber, p, from, to);
        else if (p == 5)
            add(LayoutChange::Kind::FieldValue5, p, from, to);
        else if (p == 6)
            add(LayoutChange::Kind::Direction, p, from, to);
    }
    if (a.size() > kFieldValues)
        add(LayoutChange::Kind::ExtraValues, 0, a.mid(kFieldValues).join(u'=') + u'=', {});
    // Anything else (values missing, a rest that moves): the line as it will be written.
    if (changes.size() == before) add(LayoutChange::Kind::OtherLine, 0, was, becomes);
}

}  // namespace

// The original is parsed and written as LayoutFileBytes would write it, and the lines compared; a
// changed encoding, or a UTF-8 file whose mark lacks its third byte, comes first.
std::vector<LayoutChange> ChangesOnSave(const QByteArray& original,
                                        std::optional<LayoutEncoding> encoding) {
    std::vector<LayoutChange> changes;
    const FormLayout layout = ParseLayoutBytes(original);
    const LayoutEncoding own = EncodingOf(layout);
    const LayoutEncoding enc = encoding.value_or(own);
    if (enc != own) {
        LayoutChange change;
        change.kind = LayoutChange::Kind::Encoding;
        change.was = EncodingName(own);
        change.becomes = EncodingName(enc);
        changes.push_back(change);
    } else if (own == LayoutEncoding::Utf8 && !original.startsWith("\xEF\xBB\xBF")) {
        LayoutChange change;
        change.kind = LayoutChange::Kind::Encoding;
        // The first up to three bytes as spaced upper-case hex, as the mark read.
        change.was = QString::fromLatin1(original.left(3).toHex(' ').toUpper());
        change.becomes = u"EF BB BF"_s;
        changes.push_back(change);
    }

    // Decoded the same way as ParseLayoutBytes, so these lines are the ones the fields were parsed
    // from.
    const QString text =
        own == LayoutEncoding::Utf8 ? LayoutBytesToText(original) : AnsiToText(original);
    // Reported once, at the first LF without a CR before it.
    for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1)) {
        if (at == 0 || text[at - 1] != u'\r') {
            LayoutChange change;
            change.kind = LayoutChange::Kind::LineEnds;
            changes.push_back(change);
            break;
        }
    }
    // An empty file gets no FinalLineEnd.
    if (!text.isEmpty() && !text.endsWith(u'\n')) {
        LayoutChange change;
        change.kind = LayoutChange::Kind::FinalLineEnd;
        changes.push_back(change);
    }

    const QStringList was = SplitLayoutLines(text);
    const QStringList becomes = LayoutLines(layout);
    if (was.isEmpty()) {
        LayoutChange change;
        change.line = 1;
        change.becomes = becomes[0];
        changes.push_back(change);
    } else if (was[0] != becomes[0]) {
        CompareHeader(was[0], becomes[0], changes);
    }
    // Each field i was parsed from was[i], so was has at least fieldCount + 1 lines here.
    for (int i = 1; i <= layout.fieldCount; ++i)
        if (was[i] != becomes[i]) CompareField(i + 1, i, was[i], becomes[i], changes);

    const qsizetype next = layout.fieldCount + 1;
    if (next < was.size()) {
        LayoutChange change;
        change.line = static_cast<int>(next + 1);
        change.count = static_cast<int>(was.size() - next);
        if (was[next].isEmpty()) {
            change.kind = LayoutChange::Kind::LinesAfterEmptyLine;
            --change.count;
        } else {
            change.kind = LayoutChange::Kind::LinesBeyondLimit;
        }
        changes.push_back(change);
    }

    // With no other change found, the bytes to be written are compared whole; any remaining
    // difference, such as bytes that do not survive decoding, is reported as an Encoding change
    // with no `was`.
    if (changes.empty()) {
        bool exact = true;
        const QByteArray bytes = Encode(becomes.join(u"\r\n"_s) + u"\r\n"_s, enc, &exact);
        if (bytes != original) {
            LayoutChange change;
            change.kind = LayoutChange::Kind::Encoding;
            changes.push_back(change);
        }
    }
    return changes;
}

}  // namespace varmok
