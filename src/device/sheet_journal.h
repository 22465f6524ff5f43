#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace varmok {

// What happened to one sheet of a simulated stack.
struct JournalEntry {
    QString fileName;
    std::uint32_t status = 0;  // the status reported for it
    QString error;             // why the sheet file could not be read; empty when it was
    int stacker = 0;           // 1 or 2 once it left the reader; 0 while it is still inside
    std::array<std::optional<QByteArray>, 3> imprint;  // lines 1-3 in the code page, when set
};

// The journal of a simulated stack, sheet by sheet in feeding order.
class SheetJournal {
  public:
    const QList<JournalEntry>& entries() const { return entries_; }
    JournalEntry& Append(const QString& fileName) {
        entries_.append(JournalEntry{});
        entries_.last().fileName = fileName;
        return entries_.last();
    }
    JournalEntry& at(qsizetype i) { return entries_[i]; }
    void Clear() { entries_.clear(); }

    // {"sheets": [{"file", "status", "stacker", "imprint": [3 x text or null], "error"?}]}
    QByteArray ToJson() const;
    // One line per sheet: file, status, stacker and the imprint lines in quotes.
    QByteArray ToText() const;
    // JSON when the path ends in ".json", text otherwise; an error text, empty on success.
    QString Write(const QString& path) const;

  private:
    QList<JournalEntry> entries_;
};

}  // namespace varmok
