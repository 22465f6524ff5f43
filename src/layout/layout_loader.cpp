/*
 * Turns the bytes of a layout file into a FormLayout: the bytes become text by their leading mark,
 * the text is split into lines, the first line is read as header values and each following line as
 * one field, until an empty line or the field limit. FieldParser turns values into 16-bit numbers
 * and gathers warnings as English messages into an optional list that may be null. DeriveField
 * runs on each field as it is read and DeriveLayout on the whole layout at the end. LoadLayout and
 * LoadLayoutFile read the file within kSmallFileLimit before parsing, and a read error stops
 * there.
 */
#include "layout_loader.h"

#include "codepage.h"
#include "field_derivation.h"
#include "file_safety/safe_file.h"
#include "messages/message.h"
#include "numbers.h"

#include <algorithm>
#include <cmath>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kGridLines = 155;
constexpr int kGridChannels = 48;

// The values of a line, each ended by "="; what follows the last "=" is the rest.
struct LineValues {
    QStringList values;
    QString rest;

    // Positions are 1-based; a position past the last "=" gives a null string, so "a=b=c" has
    // value(1) "a", value(2) "b", value(3) empty and rest "c".
    QString value(int position) const {
        return position <= values.size() ? values[position - 1] : QString();
    }
};

// split always yields at least one piece, so takeLast cannot fail; a line without "=" has no
// values and all of it as the rest.
LineValues SplitValues(const QString& line) {
    LineValues result;
    result.values = line.split(u'=');
    result.rest = result.values.takeLast();
    return result;
}

}  // namespace

// A CR is dropped only where it stands right before an LF, and only one trailing empty line is
// removed, so "a\n\n" gives {"a", ""} and the empty line still stops the field lines.
QStringList SplitLayoutLines(const QString& text) {
    QStringList lines = text.split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

namespace {

// What a number is called in the warnings about it: the code for each fault, and the value's
// name in the file's grammar where the message has a hole for it.
struct NumberName {
    MessageCode notNumber;
    MessageCode outOfRange;
    QString name;
};

// Warning codes for one of a field's values, with its grammar name ("x1", "y2") placed in the
// message.
NumberName FieldValueName(const char16_t* name) {
    return {MessageCode::LoaderValueNotNumber, MessageCode::LoaderValueOutOfRange,
            QString::fromUtf16(name)};
}

// The warnings are the command line's, told in English as it tells them.
class FieldParser {
  public:
    explicit FieldParser(QStringList* warnings) : warnings_(warnings) {}

    // Message arguments are the line number, the value's name when it has one, then the raw value.
    // A value that is not a number warns and gives 0; a zero from ToInt16 for a number that does
    // not round to zero is taken as out of range, and that 0 is still returned.
    std::int16_t Number16(const QString& value, int lineNo, const NumberName& what) {
        auto warn = [&](MessageCode code) {
            QStringList args{QString::number(lineNo)};
            if (!what.name.isEmpty()) args << what.name;
            Warn(code, args << value);
        };
        const auto number = LeadingNumber(value);
        if (!number) {
            warn(what.notNumber);
            return 0;
        }
        const std::int16_t result = ToInt16(*number);
        if (result == 0 && std::nearbyint(*number) != 0.0) warn(what.outOfRange);
        return result;
    }

    // Without a warnings list the message is dropped; messages are always in English, whatever the
    // operator's language.
    void Warn(MessageCode code, const QStringList& args = {}) {
        if (warnings_) warnings_->append(MessageText({code, args}, kMessageEnglish));
    }

  private:
    QStringList* warnings_;
};

// Only fields with a kind whose type letter is not D, R, H or A are held to the grid bounds.
bool DecodedFromMarks(const FieldDef& field) {
    const QChar letter = field.typeLetter();
    return !field.kind.isNull() && letter != u'D' && letter != u'R' && letter != u'H' &&
           letter != u'A';
}

// Reads values 1..10 and the rest of one field line; startsBackSide tells the caller whether value
// 1 began with "/".
FieldDef ParseField(const QString& line, int fieldNo, int lineNo, FieldParser& parser,
                    bool& startsBackSide) {
    const LineValues v = SplitValues(line);
    FieldDef field;

    QString x1Text = v.value(1);
    // The "/" is removed before the number is read, so "/05" gives x1 5 with the back mark noted.
    startsBackSide = x1Text.startsWith(u'/');
    if (startsBackSide) x1Text.remove(0, 1);
    field.backMarkWritten = startsBackSide;
    field.x1 = parser.Number16(x1Text, lineNo, FieldValueName(u"x1"));
    field.x2 = parser.Number16(v.value(2), lineNo, FieldValueName(u"x2"));
    field.y1 = parser.Number16(v.value(3), lineNo, FieldValueName(u"y1"));
    field.y2 = parser.Number16(v.value(4), lineNo, FieldValueName(u"y2"));
    field.questionText = v.value(5);

    const QString directionText = v.value(6);
    if (!directionText.isEmpty()) {
        // The direction letter is uppercased and up to two following characters give the spacing
        // plus one: "d2" gives direction 'D' and spacing 3, which the saver writes back as "D2".
        field.direction = directionText[0].toUpper();
        if (directionText.size() > 1)
            field.spacing = static_cast<std::int16_t>(
                ToInt16(NumberOrZero(QStringView(directionText).mid(1, 2))) + 1);
    }
    field.alphabet = v.value(7);
    field.typeCode = v.value(8);
    field.labelText = v.value(9);
    field.upperText = v.value(10);
    field.restText = v.rest;
    // DecodedFromMarks reads kind, which this function does not set itself, so the grid check has
    // to come after DeriveField.
    DeriveField(field);

    // Only the low end of x1 and y1 and the high end of x2 and y2 are checked.
    if (DecodedFromMarks(field) &&
        (field.x1 < 1 || field.x2 > kGridLines || field.y1 < 1 || field.y2 > kGridChannels))
        parser.Warn(
            MessageCode::LoaderOutsideGrid,
            {QString::number(lineNo), QString::number(fieldNo), QString::number(field.x1),
             QString::number(field.x2), QString::number(field.y1), QString::number(field.y2)});
    return field;
}

// Header values in order: 1 the expected line count (trimmed), 2 the channel text, 3 the density
// threshold, 4 "T" for reversed orientation, 5 the multi-mark text, 6 the blank text.
FormLayout ParseLines(const QStringList& lines, bool isUtf8, QStringList* warnings) {
    FormLayout layout;
    layout.isUtf8 = isUtf8;
    FieldParser parser(warnings);
    if (lines.isEmpty()) {
        parser.Warn(MessageCode::LoaderEmpty);
        return layout;
    }

    const LineValues header = SplitValues(lines[0]);
    layout.expectedLineCount = parser.Number16(
        header.value(1).trimmed(), 1,
        {MessageCode::LoaderLineCountNotNumber, MessageCode::LoaderLineCountOutOfRange, {}});
    layout.densityThreshold = parser.Number16(
        header.value(3), 1,
        {MessageCode::LoaderThresholdNotNumber, MessageCode::LoaderThresholdOutOfRange, {}});
    layout.channelText = header.value(2);
    // Only an exact "T" sets the flag; "t" or " T" leave it off.
    layout.reversedOrientation = header.value(4) == u"T"_s;
    // An empty value 5 or 6 keeps whatever FormLayout holds by default, which is why the saver
    // refuses empty mark texts.
    if (!header.value(5).isEmpty()) layout.multiMarkText = header.value(5);
    if (!header.value(6).isEmpty()) layout.blankText = header.value(6);

    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QString& line = lines[n];
        // The empty line ends the fields; only the non-empty lines after it are counted.
        if (line.isEmpty()) {
            for (qsizetype rest = n + 1; rest < lines.size(); ++rest)
                if (!lines[rest].isEmpty()) ++layout.linesAfterEmptyLine;
            break;
        }
        const int lineNo = static_cast<int>(n + 1);
        // The count starts at the current line and stops at the next empty line.
        if (layout.fieldCount == kMaxFields) {
            parser.Warn(MessageCode::LoaderTooManyFields, {QString::number(lineNo)});
            for (qsizetype rest = n; rest < lines.size() && !lines[rest].isEmpty(); ++rest)
                ++layout.linesBeyondFieldLimit;
            break;
        }
        const int fieldNo = layout.fieldCount + 1;
        // A line without "=" is still taken as a field, with all ten values empty and the whole
        // line as its rest.
        if (!line.contains(u'='))
            parser.Warn(MessageCode::LoaderNoEquals,
                        {QString::number(lineNo), QString::number(fieldNo)});
        bool startsBackSide = false;
        // Fields are stored from index 1, so field n is fields[n] and index 0 is unused.
        layout.fields[static_cast<std::size_t>(fieldNo)] =
            ParseField(line, fieldNo, lineNo, parser, startsBackSide);
        // Only the first "/" is kept; firstBackField stays 0 when no field carries one.
        if (startsBackSide && layout.firstBackField == 0)
            layout.firstBackField = static_cast<std::int16_t>(fieldNo);
        layout.fieldCount = static_cast<std::int16_t>(fieldNo);
    }
    DeriveLayout(layout);
    return layout;
}

// Only the first two bytes of the UTF-8 mark are checked; a third byte other than BF still counts
// as the mark.
bool HasUtf8Mark(const QByteArray& bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
           static_cast<unsigned char>(bytes[1]) == 0xBB;
}

}  // namespace

// Up to three mark bytes are skipped after EF BB; after FF FE the body is read as UTF-16LE with an
// odd last byte dropped; any other bytes go through the system code page.
QString LayoutBytesToText(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    if (HasUtf8Mark(bytes))
        return Utf8BytesToText(QByteArrayView(bytes).sliced(std::min<qsizetype>(3, bytes.size())));
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        const QByteArrayView body = QByteArrayView(bytes).sliced(2);
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(body.data()), body.size() / 2);
    }
    return AnsiToText(bytes);
}

QString ReadLayoutText(const QString& path) {
    return LayoutBytesToText(ReadPlainFile(path, kSmallFileLimit).bytes);
}

// isUtf8 follows the mark alone, so a file read this way is saved back in the encoding it was read
// in.
FormLayout ParseLayoutBytes(const QByteArray& bytes, QStringList* warnings) {
    const bool isUtf8 = HasUtf8Mark(bytes);
    // Without the mark the file is read in the system code page, whatever it starts with.
    const QString text = isUtf8 ? LayoutBytesToText(bytes) : AnsiToText(bytes);
    return ParseLines(SplitLayoutLines(text), isUtf8, warnings);
}

// Messages are in English, and a read error is added to the warnings after any parse warnings, the
// layout then staying empty.
FormLayout LoadLayout(const QString& path, QStringList* warnings) {
    LayoutFile file = LoadLayoutFile(path, true, warnings);
    if (!file.error.isEmpty() && warnings) warnings->append(file.error);
    return std::move(file.layout);
}

// On a read error the bytes are not parsed, so only `error` tells what went wrong and no parse
// warnings are added.
LayoutFile LoadLayoutFile(const QString& path, bool english, QStringList* warnings) {
    LayoutFile result;
    const FileBytes bytes = ReadPlainFile(path, kSmallFileLimit, english);
    if (!bytes.ok()) {
        result.error = bytes.error;
        return result;
    }
    result.layout = ParseLayoutBytes(bytes.bytes, warnings);
    return result;
}

}  // namespace varmok
