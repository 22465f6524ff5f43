/*
 * Reads an existing data file back the way a run wrote it. WalkFields cuts a record line into
 * field values, either by fixed written widths or by separators. ReadEarlierRecords streams the
 * file through ReadDataLines: it counts lines, collects distinct G values and keeps only the last
 * line. That last line is then split for the last values, the shown record and the next R
 * counters.
 */
#include "reading/earlier_records.h"

#include "layout/numbers.h"
#include "reading/data_file_lines.h"
#include "reading/record_widths.h"

#include <QSet>

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// Q fields are not part of a written record, so every walk below skips them.
bool Written(const FieldDef& f) { return f.typeLetter() != u'Q'; }

// Calls `take(i, value)` for every written field of the line, in field order; returns where
// the fields end. Each field is cut as the run writes it: its written width, or with a
// separator as many parts as it has characters when they were joined by that separator.
template <typename Take>
qsizetype WalkFields(const FormLayout& layout, QStringView line, const QString& separator,
                     const QString& characterSeparator, Take&& take) {
    qsizetype pos = 0;
    for (int i = 1; i <= layout.fieldCount; ++i) {
        const FieldDef& f = layout.field(i);
        if (!Written(f)) continue;
        QStringView value;
        // Once pos has passed the line's end, every later field gets an empty view, yet take is
        // still called for it.
        if (pos <= line.size()) {
            if (separator.isEmpty()) {
                value = line.mid(pos, WrittenWidth(f, characterSeparator));
                pos += value.size();
            } else {
                // One value spans several parts only when the field separator is also the
                // character separator and the field joins its characters. For example, 3
                // characters with ';' take "a;b;c" out of "a;b;c;x" and leave pos at 6.
                const int parts = separator == characterSeparator && JoinsCharacters(f)
                                      ? std::max(ValueCharacters(f), 1)
                                      : 1;
                // end starts one separator before pos, so the first search begins exactly at pos;
                // a missing separator makes the value run to the line's end.
                qsizetype end = pos - separator.size();
                for (int part = 0; part < parts && end < line.size(); ++part) {
                    end = line.indexOf(separator, end + separator.size());
                    if (end < 0) end = line.size();
                }
                value = line.mid(pos, end - pos);
                pos = end + separator.size();
            }
        }
        take(i, value);
    }
    return pos;
}

}  // namespace

FieldTexts SplitRecordLine(const FormLayout& layout, QStringView line, const QString& separator,
                           const QString& characterSeparator, QString* shownLines) {
    FieldTexts values = MakeFieldTexts();
    const qsizetype used =
        WalkFields(layout, line, separator, characterSeparator, [&](int i, QStringView value) {
            values[static_cast<std::size_t>(i)] = value.toString();
            // Each value, an empty one too, becomes its own CR-ended line of the shown text.
            if (shownLines) *shownLines += value + u"\r"_s;
        });
    // Whatever the fields leave over is shown after them, as it stands in the line.
    if (shownLines && separator.isEmpty() && used < line.size()) *shownLines += line.mid(used);
    return values;
}

QStringList UniqueValuesOfLine(const FormLayout& layout, QStringView line, const QString& separator,
                               const QString& characterSeparator) {
    QStringList values;
    WalkFields(layout, line, separator, characterSeparator, [&](int i, QStringView value) {
        if (!value.isEmpty() && layout.field(i).typeLetter() == u'G') {
            QString text = value.toString();
            if (!values.contains(text)) values.append(std::move(text));
        }
    });
    return values;
}

EarlierRecords ReadEarlierRecords(const QString& dataPath, const FormLayout& layout,
                                  const QString& separator, const QString& characterSeparator) {
    EarlierRecords out;
    QString lastLine;
    QSet<QString> seen;
    bool anyUnique = false;
    // Without any G field the per-line walk is skipped, and each line is only counted and kept.
    for (int i = 1; i <= layout.fieldCount; ++i) anyUnique |= layout.field(i).typeLetter() == u'G';

    auto onLine = [&](const QString& line) {
        ++out.count;
        // Only the last line is kept; it alone is split fully once the whole file has been read.
        lastLine = line;
        if (!anyUnique) return;
        WalkFields(layout, line, separator, characterSeparator, [&](int i, QStringView value) {
            // A field the line is too short for holds no value, not an empty one.
            if (value.isEmpty() || layout.field(i).typeLetter() != u'G') return;
            QString text = value.toString();
            if (seen.contains(text)) return;
            seen.insert(text);
            out.uniqueValues.append(std::move(text));
        });
    };
    Message error = ReadDataLines(dataPath, layout.isUtf8, onLine);
    if (!error.isEmpty()) {
        out.readable = false;
        out.error = std::move(error);
        return out;
    }
    // An empty file leaves lastValues, lastRecordLines and nextCounters at their empty defaults.
    if (out.count == 0) return out;

    out.lastValues =
        SplitRecordLine(layout, lastLine, separator, characterSeparator, &out.lastRecordLines);
    for (int i = 1; i <= layout.fieldCount; ++i) {
        if (layout.field(i).typeLetter() != u'R') continue;
        const auto index = static_cast<std::size_t>(i);
        // Only R fields get a next counter; a last value of "41", for example, gives "42".
        out.nextCounters[index] = ShortestDecimal(NumberOrZero(out.lastValues[index]) + 1);
    }
    return out;
}

}  // namespace varmok
