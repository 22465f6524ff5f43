/*
 * Keeps one JournalEntry per sheet of a simulated stack, in feeding order; other code sets stacker
 * to 1 or 2 once a sheet leaves the reader. StreamTo opens an output file and writes the sheets
 * that have already left, and Finish writes every entry up to a given index, with streamed_
 * marking how far the file has got. DropFinished frees leading entries that have left the reader
 * and, while streaming, have already been written, moving streamed_ back by the same amount.
 * ToJson, ToText and Write render whatever entries are held at that moment.
 */
#include "sheet_journal.h"

#include "device/status_table.h"
#include "file_safety/safe_file.h"
#include "layout/codepage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <unistd.h>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

namespace {

// A word of a text line: as it is when it cannot be mistaken, else quoted so that blanks,
// quotes and line breaks inside it cannot split or end the line.
QString Word(const QString& text, bool alwaysQuote) {
    // An empty text is always quoted, giving "", so it still counts as one word on the line.
    bool plain = !alwaysQuote && !text.isEmpty();
    for (QChar c : text) {
        if (c == u' ' || c == u'"' || c == u'\\' || c.category() == QChar::Other_Control)
            plain = false;
    }
    if (plain) return text;
    QString quoted = u"\""_s;
    for (QChar c : text) {
        if (c == u'"' || c == u'\\') {
            quoted += u'\\';
            quoted += c;
        } else if (c == u'\n') {
            quoted += u"\\n"_s;
        } else if (c == u'\r') {
            quoted += u"\\r"_s;
        } else if (c == u'\t') {
            quoted += u"\\t"_s;
        } else if (c.category() == QChar::Other_Control) {
            // Tab, line feed and carriage return are handled above; other control characters
            // become a two-digit hexadecimal escape, so the character U+0001 is written as \x01.
            quoted += u"\\x%1"_s.arg(c.unicode(), 2, 16, QChar(u'0'));
        } else {
            quoted += c;
        }
    }
    quoted += u'"';
    return quoted;
}

}  // namespace

SheetJournal::SheetJournal() = default;

SheetJournal::~SheetJournal() = default;

// The returned reference holds only until entries_ changes again, for example on the next Append.
JournalEntry& SheetJournal::Append(const QString& fileName) {
    entries_.append(JournalEntry{});
    entries_.last().fileName = fileName;
    return entries_.last();
}

void SheetJournal::Clear() {
    entries_.clear();
    streamed_ = 0;
}

QString SheetJournal::StreamTo(const QString& path) {
    stream_ = std::make_unique<QFile>(path);
    streamError_.clear();
    streamed_ = 0;
    // When the file cannot be opened the error text is whatever OpenPlainFile wrote into
    // streamError_; if opening succeeds but QFile will not take the handle, the handle is closed
    // here because no one else owns it.
    const int fd = OpenPlainFile(path, O_WRONLY | O_CREAT | O_TRUNC, true, streamError_);
    if (fd < 0 || !stream_->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) {
            streamError_ = u"%1: %2"_s.arg(path, stream_->errorString());
            ::close(fd);
        }
        stream_.reset();
        return streamError_;
    }
    // Sheets that left the reader before the file was given go to it first.
    qsizetype left = 0;
    while (left < entries_.size() && entries_[left].stacker != 0) ++left;
    if (left > 0) Finish(left - 1);
    return streamError_;
}

void SheetJournal::Finish(qsizetype i) {
    // Writes nothing without a stream, for an index that is already written, or for an index past
    // the end, so calling it twice for the same sheet writes one line.
    if (!stream_ || i < streamed_ || i >= entries_.size()) return;
    // Sheets leave the reader in the order they came in, so the ones before are final too.
    QByteArray lines;
    // With streamed_ at 2, Finish(4) writes entries 2, 3 and 4 and leaves streamed_ at 5.
    for (; streamed_ <= i; ++streamed_) lines += LineOf(entries_[streamed_]);
    // The lines reach the file at once: nothing waits in a buffer for a clean end.
    if ((stream_->write(lines) != lines.size() || !stream_->flush()) && streamError_.isEmpty())
        streamError_ = u"%1: %2"_s.arg(stream_->fileName(), stream_->errorString());
}

void SheetJournal::DropFinished() {
    qsizetype n = 0;
    while (n < entries_.size() && entries_[n].stacker != 0 && (!stream_ || n < streamed_)) ++n;
    entries_.remove(0, n);
    // Moves the mark back by the number of entries dropped so it still points at the same entry:
    // with streamed_ at 5 and 3 entries dropped it becomes 2.
    if (stream_) streamed_ -= n;
}

QByteArray SheetJournal::ToJson() const {
    QJsonArray sheets;
    for (const JournalEntry& e : entries_) {
        QJsonObject sheet;
        sheet[u"file"_s] = e.fileName;
        sheet[u"status"_s] = StatusCodeText(e.status);
        sheet[u"stacker"_s] = e.stacker;
        QJsonArray imprint;
        for (const auto& line : e.imprint)
            imprint.append(line ? QJsonValue(AnsiToText(*line)) : QJsonValue());
        sheet[u"imprint"_s] = imprint;
        if (!e.error.isEmpty()) sheet[u"error"_s] = e.error;
        sheets.append(sheet);
    }
    QJsonObject root;
    root[u"sheets"_s] = sheets;
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QByteArray SheetJournal::LineOf(const JournalEntry& e) {
    // The file name is quoted only when it has to be, while imprint lines and errors are always
    // quoted; imprint lines that were never set are left out, and the rest are numbered 1 to 3.
    QString text = Word(e.fileName, false) + u" status "_s + StatusCodeText(e.status) +
                   u" stacker "_s + QString::number(e.stacker);
    for (std::size_t i = 0; i < e.imprint.size(); ++i) {
        if (e.imprint[i])
            text += u" imprint%1 "_s.arg(i + 1) + Word(AnsiToText(*e.imprint[i]), true);
    }
    if (!e.error.isEmpty()) text += u" error "_s + Word(e.error, true);
    text += u'\n';
    return text.toUtf8();
}

QByteArray SheetJournal::ToText() const {
    QByteArray text;
    for (const JournalEntry& e : entries_) text += LineOf(e);
    return text;
}

QString SheetJournal::Write(const QString& path) const {
    // The suffix check ignores case, so "out.JSON" also produces JSON.
    const QByteArray text = path.endsWith(u".json"_s, Qt::CaseInsensitive) ? ToJson() : ToText();
    return SavePlainFile(path, text, true);
}

}  // namespace varmok
