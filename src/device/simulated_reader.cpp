#include "simulated_reader.h"

#include "layout/folder_names.h"

#include <QDir>

#include <algorithm>
#include <cstring>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

SimulatedReader::~SimulatedReader() {
    if (inside_) journal_.Finish(*inside_);
}

bool SimulatedReader::Load(const QString& folder) {
    if (inside_) journal_.Finish(*inside_);
    folder_ = folder;
    error_.clear();
    conf_ = ReaderConf();
    files_.clear();
    listed_.clear();
    next_ = 0;
    journal_.Clear();
    inside_.reset();
    readable_ = false;
    findings_.reset();
    status_ = 0;
    const QDir dir(folder);
    if (!dir.exists()) {
        error_ = u"the stack folder %1 does not exist"_s.arg(folder);
        return false;
    }
    const ReaderConfResult conf = LoadReaderConf(dir.filePath(QString::fromLatin1(kConfName)));
    if (!conf.ok()) {
        error_ = conf.error;
        return false;
    }
    conf_ = conf.conf;
    QStringList entries;
    if (!ListStack(folder, entries, error_)) return false;
    for (const QString& entry : entries) {
        listed_.insert(entry);
        files_ += SheetNamesOf(entry);
    }
    files_.squeeze();
    return true;
}

qsizetype SimulatedReader::Refill() {
    if (folder_.isEmpty()) return 0;
    QStringList entries;
    QString error;
    // A folder that went away leaves the stack as it was: the tray stays empty.
    if (!ListStack(folder_, entries, error)) return 0;
    const qsizetype before = files_.size();
    for (const QString& entry : entries) {
        if (listed_.contains(entry)) continue;
        listed_.insert(entry);
        files_ += SheetNamesOf(entry);
    }
    return files_.size() - before;
}

QString SimulatedReader::TakeName() {
    if (next_ >= files_.size()) Refill();
    return next_ < files_.size() ? files_[next_++] : QString();
}

bool SimulatedReader::ListStack(const QString& folder, QStringList& entries, QString& error) {
    if (!QDir(folder).exists()) {
        error = u"the stack folder %1 does not exist"_s.arg(folder);
        return false;
    }
    // Names only: a stack of thousands of sheets is read one file at a time. Entries of every
    // kind, so that a sheet that is no readable file is told when it is fed.
    QStringList names;
    if (!ListFolderNames(folder, names, error)) return false;
    for (const QString& name : names)
        if (name.endsWith(u".sheet"_s) && !name.startsWith(u"._"_s)) entries.append(name);
    std::sort(entries.begin(), entries.end());
    return true;
}

SheetFileResult SimulatedReader::TakeSheet(QString& journalName) {
    journalName = TakeName();
    return LoadSheetFile(QDir(folder_).filePath(journalName));
}

QString SimulatedReader::sheetError() const {
    return inside_ ? journal_.entries()[*inside_].error : QString();
}

QString SimulatedReader::UnreadSheetName() {
    if (!inside_) return {};
    const JournalEntry& entry = journal_.entries()[*inside_];
    if (readable_) return sheet_.inDoubt.empty() ? QString() : entry.fileName;
    return entry.error.isEmpty() ? QString() : entry.fileName;
}

std::shared_ptr<const PageFindings> SimulatedReader::UnreadPageFindings() {
    return inside_ && (!readable_ || !sheet_.inDoubt.empty()) ? findings_ : nullptr;
}

std::vector<BubbleInDoubt> SimulatedReader::BubblesInDoubt() {
    return inside_ && readable_ ? sheet_.inDoubt : std::vector<BubbleInDoubt>{};
}

JournalEntry* SimulatedReader::SheetInside() {
    if (!inside_) return nullptr;
    return &journal_.at(*inside_);
}

void SimulatedReader::Leave(int stacker) {
    if (!inside_) return;
    journal_.at(*inside_).stacker = stacker;
    journal_.Finish(*inside_);
    inside_.reset();
    readable_ = false;
    findings_.reset();
    if (!keepJournal_) journal_.DropFinished();
}

std::int32_t SimulatedReader::OMR_GetMachineName(std::uint8_t* buffer) {
    std::memset(buffer, 0, kMachineNameSize);
    std::memcpy(buffer, conf_.model.constData(),
                std::min<std::size_t>(static_cast<std::size_t>(conf_.model.size()), 16));
    return 0;
}

std::int32_t SimulatedReader::_OMR_SendData(std::uint8_t*, std::int32_t&) {
    // The only raw command the program sends is the back-reading switch; it is accepted.
    return 0;
}

std::int32_t SimulatedReader::_OMR_ReceiveData(std::uint8_t* buffer, std::int32_t& count) {
    // An acknowledgement of blanks; the program does not interpret the reply.
    if (count > 0) std::memset(buffer, ' ', static_cast<std::size_t>(count));
    return 0;
}

std::int32_t SimulatedReader::OMR_SetPrintString(std::int32_t line, const QByteArray& text) {
    JournalEntry* sheet = SheetInside();
    if (!sheet || line < 1 || line > 3) return 1;
    sheet->imprint[static_cast<std::size_t>(line - 1)] = text;
    return 0;
}

std::int32_t SimulatedReader::OMR_FeedSheet() {
    // A sheet nobody ejected leaves to the main stacker when the next one is drawn in.
    Leave(1);
    // The operator may have put more sheets into the tray since it ran out.
    if (next_ >= files_.size()) Refill();
    if (next_ >= files_.size()) {
        status_ = kFeedTrayEmpty;
        return 1;
    }
    QString name;
    SheetFileResult loaded = TakeSheet(name);
    JournalEntry& entry = journal_.Append(name);
    inside_ = journal_.entries().size() - 1;
    if (loaded.ok()) {
        sheet_ = std::move(loaded.sheet);
        readable_ = true;
        status_ = sheet_.status;
        // A page read with bubbles in doubt: what was found on it, for a question about them.
        if (!sheet_.inDoubt.empty()) findings_ = std::move(loaded.findings);
    } else {
        entry.error = loaded.error;
        status_ = loaded.sheet.status ? loaded.sheet.status : kUnreadableSheet;
        findings_ = std::move(loaded.findings);
    }
    entry.status = status_;
    // The journal keeps that a sheet had bubbles in doubt, whatever the run then asked.
    if (readable_ && !sheet_.inDoubt.empty())
        entry.status =
            sheet_.inDoubt.front().side == 0 ? kStatusFrontMarkInDoubt : kStatusBackMarkInDoubt;
    return 0;
}

std::int32_t SimulatedReader::OMR_GetMarks(std::int16_t side, MarkReadInfo& info,
                                           std::uint8_t* marks) {
    if (!inside_ || !readable_) {
        std::memset(marks, 0, MarkMatrix::kSize);
        info.lines = 0;
        return 1;
    }
    const MarkMatrix& matrix = side == 0 ? sheet_.front : sheet_.back;
    std::memcpy(marks, matrix.data(), MarkMatrix::kSize);
    // The back count is never compared; the reader reports what it was asked for.
    if (side == 0 && sheet_.lines) info.lines = *sheet_.lines;
    info.channels = MarkMatrix::kChannels;
    return 0;
}

std::int32_t SimulatedReader::OMR_EjectSheet(std::int32_t stacker) {
    if (!inside_) return 1;
    // Kept as asked, so that a stacker the reader does not have shows in the journal.
    Leave(stacker);
    return 0;
}

std::int32_t SimulatedReader::OMR_GetBarcodeData(std::int32_t, char*, std::int16_t* lengths,
                                                 std::uint8_t* buffer) {
    const QByteArray code = inside_ && readable_ ? sheet_.barcode : QByteArray();
    const int n =
        std::min({static_cast<int>(code.size()), kBarcodeBufferSize, std::max<int>(lengths[0], 0)});
    std::memcpy(buffer, code.constData(), static_cast<std::size_t>(n));
    lengths[0] = static_cast<std::int16_t>(n);
    return 0;
}

}  // namespace varmok
