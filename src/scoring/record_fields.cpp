/*
 * Cuts data-file records into field values, either by fixed character columns taken from the
 * layout or by splitting at a separator. The constructor builds the list of written columns and a
 * table from layout index to column position. cut() must run on each line before value() and
 * whole(), which read the views it stored. Those views point into the caller's line, so that
 * string must outlive the queries. DetectSeparator tries candidate separators on a file's first
 * lines, using the same column list.
 */
#include "scoring/record_fields.h"

namespace varmok {

namespace {

using namespace Qt::Literals::StringLiterals;

// The written fields in record order: every field but "Q", a field of no width included, since
// records written with a separator still hold its place.
std::vector<FieldColumn> WrittenColumns(const FormLayout& layout) {
    // The ranges are indexed directly by the 1-based layout field number.
    const std::vector<FieldColumnRange> ranges = FieldColumns(layout);
    std::vector<FieldColumn> columns;
    for (int i = 1; i <= layout.fieldCount; ++i) {
        if (layout.field(i).typeLetter() == u'Q') continue;
        const FieldColumnRange& r = ranges[static_cast<std::size_t>(i)];
        // A zero-width field is kept with width 0, so that it still takes up a separated part.
        columns.push_back({i, r.first - 1, r.empty() ? 0 : r.last - r.first + 1});
    }
    return columns;
}

bool Fits(const std::vector<FieldColumn>& columns, QStringView line, QStringView separator) {
    const qsizetype k = separator.size();
    for (std::size_t j = 1; j < columns.size(); ++j) {
        // Field j's separator lies at its fixed start, shifted by the j-1 separators before it.
        // With starts 0, 5, 9 and k=1, separators are expected at 5 and 10.
        const qsizetype at = columns[j].start + static_cast<qsizetype>(j - 1) * k;
        if (at + k > line.size() || line.mid(at, k) != separator) return false;
    }
    return true;
}

}  // namespace

RecordFields::RecordFields(const FormLayout& layout, const QString& separator)
    : separator_(separator), columns_(WrittenColumns(layout)) {
    // Sized kMaxFields+1 so it can be indexed by the 1-based field number; -1 marks Q and unused
    // fields.
    place_.assign(static_cast<std::size_t>(kMaxFields + 1), -1);
    for (std::size_t j = 0; j < columns_.size(); ++j) {
        place_[static_cast<std::size_t>(columns_[j].field)] = static_cast<int>(j);
        // Columns come in record order, so this ends as the end of the last column, the least
        // length of a fixed record.
        width_ = columns_[j].start + columns_[j].width;
    }
}

bool RecordFields::cut(QStringView line, Message* why) {
    line_ = line;
    if (separator_.isEmpty()) {
        // Lines longer than the layout are accepted.
        if (line.size() >= width_) return true;
        *why = {MessageCode::ScoreShortRecord,
                {QString::number(line.size()), QString::number(width_)}};
        return false;
    }
    parts_.clear();
    qsizetype from = 0;
    // n separators give n+1 parts; a trailing separator gives an empty last part.
    for (;;) {
        const qsizetype at = line.indexOf(separator_, from);
        if (at < 0) {
            parts_.push_back(line.mid(from));
            break;
        }
        parts_.push_back(line.mid(from, at - from));
        from = at + separator_.size();
    }
    // Extra parts are accepted. On refusal parts_ stays filled, so value() and whole() still
    // answer for the short record.
    if (parts_.size() >= columns_.size()) return true;
    *why = {MessageCode::ScoreShortSeparatedRecord,
            {QString::number(parts_.size()), QString::number(columns_.size())}};
    return false;
}

QStringView RecordFields::value(int field) const {
    // A field number outside 1..kMaxFields reads as not written.
    const int j = field > 0 && field <= kMaxFields ? place_[static_cast<std::size_t>(field)] : -1;
    if (j < 0) return {};
    if (!separator_.isEmpty())
        return static_cast<std::size_t>(j) < parts_.size() ? parts_[static_cast<std::size_t>(j)]
                                                           : QStringView();
    const FieldColumn& c = columns_[static_cast<std::size_t>(j)];
    // A field that starts inside a short line gives the part that is there.
    if (c.start >= line_.size()) return {};
    return line_.mid(c.start, c.width);
}

bool RecordFields::whole(int field) const {
    const int j = field > 0 && field <= kMaxFields ? place_[static_cast<std::size_t>(field)] : -1;
    if (j < 0) return false;
    if (!separator_.isEmpty()) {
        // The last part of a short record may be cut off in the middle.
        const auto at = static_cast<std::size_t>(j);
        // A part is whole if a later part follows it, or if the record had every part.
        return at < parts_.size() && (at + 1 < parts_.size() || parts_.size() >= columns_.size());
    }
    const FieldColumn& c = columns_[static_cast<std::size_t>(j)];
    return c.start + c.width <= line_.size();
}

QString DetectSeparator(const FormLayout& layout, const QStringList& firstLines) {
    const std::vector<FieldColumn> columns = WrittenColumns(layout);
    if (columns.size() < 2 || firstLines.isEmpty()) return {};
    // The candidates come from the longest of the lines: a short first record shows nothing.
    QStringView first = firstLines.front();
    for (const QString& line : firstLines)
        if (line.size() > first.size()) first = line;
    for (qsizetype k = 1; k <= 4; ++k) {
        const qsizetype at = columns[1].start;
        if (at + k > first.size()) break;
        const QStringView candidate = first.mid(at, k);
        bool plain = true;
        // A candidate may hold no letter, digit or space.
        for (const QChar c : candidate) plain = plain && !c.isLetterOrNumber() && !c.isSpace();
        if (!plain) continue;
        // Records too short to hold every separator are listed as short later; the rest must
        // all show it.
        const qsizetype needed =
            columns.back().start + static_cast<qsizetype>(columns.size() - 1) * k;
        int fitting = 0;
        bool all = true;
        for (const QString& line : firstLines) {
            if (line.size() < needed) continue;
            const bool fits = Fits(columns, line, candidate);
            all = all && fits;
            fitting += fits ? 1 : 0;
        }
        // The first k whose candidate fits every long enough line wins; with no such line the
        // candidate is rejected.
        if (all && fitting > 0) return candidate.toString();
    }
    return {};
}

}  // namespace varmok
