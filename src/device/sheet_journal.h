#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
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

// The journal of a simulated stack, sheet by sheet in feeding order. Besides keeping every
// entry it can write each sheet to a file the moment the sheet leaves the reader, so that a
// run that ends abruptly still leaves the journal of every sheet that went through.
class SheetJournal {
  public:
    SheetJournal();
    ~SheetJournal();
    SheetJournal(const SheetJournal&) = delete;
    SheetJournal& operator=(const SheetJournal&) = delete;

    const QList<JournalEntry>& entries() const { return entries_; }
    JournalEntry& Append(const QString& fileName);
    JournalEntry& at(qsizetype i) { return entries_[i]; }
    void Clear();

    // Writes every finished entry from now on, one text line each (see ToText), to `path`,
    // which is truncated. Returns an error text, empty on success.
    QString StreamTo(const QString& path);
    // Entry `i` is final (its sheet left the reader, or the reader closes with it inside):
    // it goes to the stream, once.
    void Finish(qsizetype i);
    // Lets go of the finished entries at the front that need no more writing.
    void DropFinished();
    // The first failure of the stream; empty while every line was written.
    const QString& streamError() const { return streamError_; }

    // {"sheets": [{"file", "status", "stacker", "imprint": [3 x text or null], "error"?}]}
    QByteArray ToJson() const;
    // One line per sheet: file, status, stacker and the imprint lines in quotes. Texts with
    // blanks, quotes, backslashes or control characters are quoted with backslash escapes.
    QByteArray ToText() const;
    static QByteArray LineOf(const JournalEntry& entry);
    // JSON when the path ends in ".json", text otherwise; an error text, empty on success.
    // The file is replaced only once it is complete.
    QString Write(const QString& path) const;

  private:
    QList<JournalEntry> entries_;
    qsizetype streamed_ = 0;  // entries before this one are in the stream
    std::unique_ptr<QFile> stream_;
    QString streamError_;
};

}  // namespace varmok
