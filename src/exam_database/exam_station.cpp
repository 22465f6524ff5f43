/*
 * Sends a run's durable records to the shared exam database from a thread of its own. The run's
 * calls only queue items under mutex_ and wake the thread; Loop takes them off in batches,
 * connects when needed, sends, reports what still waits and reads the exam's totals. Failed items
 * return to the front of the queue and are retried with a growing backoff. A second connection,
 * guarded by lookupMutex_, answers SavedElsewhere without waiting on sending.
 */
#include "exam_database/exam_station.h"

#include "exam_database/exam_schema.h"
#include "exam_database/file_lines.h"
#include "exam_database/file_sending.h"

#include <QSysInfo>

#include <chrono>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

namespace {

// The most consecutive records sent in one insert; a file item is always sent alone.
constexpr qsizetype kBatch = 500;
// How long the run waits for the exam's answer about a unique value.
constexpr int kLookupMs = 300;
// The interval of both the waiting report and the totals, and Loop's longest idle sleep.
constexpr auto kReportEvery = std::chrono::seconds(2);

}  // namespace

struct ExamStation::Item {
    enum class Kind { File, Record } kind = Kind::Record;
    // A file: its lines up to `upTo` the exam may lack.
    QString path;
    bool rejected = false;
    qint64 upTo = 0;
    LineValues uniqueValuesOf;
    // A record.
    ExamRecord record;
};

QString DefaultStationName() { return QSysInfo::machineHostName(); }

ExamStation::ExamStation(ExamJoin join, std::function<void(const Message&)> notice)
    : join_(std::move(join)), notice_(std::move(notice)) {
    // An empty name becomes the host's, so every record carries a station.
    if (join_.station.isEmpty()) join_.station = DefaultStationName();
    thread_ = std::thread([this] { Loop(); });
}

ExamStation::~ExamStation() {
    {
        std::lock_guard lock(mutex_);
        // Setting stopping_ under the mutex means Loop cannot miss it between its check and its
        // wait; the join then waits for the last tries and the final report.
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void ExamStation::Notice(const Message& message) {
    {
        std::lock_guard lock(mutex_);
        problem_ = message;
    }
    // problem_ always holds the latest trouble for progress(), but notice_ hears only the first of
    // a run of failures until Connect succeeds and clears problemTold_.
    if (problemTold_) return;
    problemTold_ = true;
    if (notice_) notice_(message);
}

// An overwritten file meets the exam at every batch it sends; the operator needs to hear it
// once.
void ExamStation::TellDiffers(const RecordPlace& place) {
    if (differsTold_.contains(place.dataFile)) return;
    differsTold_.insert(place.dataFile);
    if (notice_)
        notice_({MessageCode::ExamFileDiffers,
                 {place.dataFile, join_.station, QString::number(place.position)}});
}

void ExamStation::FilesOpened(const QString& dataPath, const QString& rejectPath,
                              LineValues uniqueValuesOf) {
    dataPath_ = dataPath;
    rejectPath_ = rejectPath;
    Message error;
    // The counts are where RecordDurable goes on numbering: with 10 lines in the data file, one
    // File item with upTo 10 is queued and the next record gets position 11.
    dataLines_ = CountFileLines(dataPath, error);
    rejectLines_ = rejectPath.isEmpty() ? 0 : CountFileLines(rejectPath, error);
    std::lock_guard lock(mutex_);
    // What an earlier run left unsent goes first, in the order of the files.
    if (dataLines_ > 0) {
        Item item;
        item.kind = Item::Kind::File;
        item.path = dataPath;
        item.upTo = dataLines_;
        item.uniqueValuesOf = uniqueValuesOf;
        queue_.push_back(std::move(item));
        waiting_ += dataLines_;
    }
    if (rejectLines_ > 0) {
        Item item;
        item.kind = Item::Kind::File;
        item.path = rejectPath;
        item.rejected = true;
        item.upTo = rejectLines_;
        queue_.push_back(std::move(item));
        waiting_ += rejectLines_;
    }
    wake_.notify_all();
}

void ExamStation::RecordDurable(const DurableRecord& record) {
    Item item;
    // Positions count from 1 in each file on its own: the third rejected record is position 3
    // whatever the data file holds.
    const qint64 position = record.rejected ? ++rejectLines_ : ++dataLines_;
    item.record = {{join_.station, ExamFileName(record.rejected ? rejectPath_ : dataPath_),
                    record.rejected, position},
                   record.bytes,
                   record.readAt,
                   record.uniqueValues};
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(item));
        ++waiting_;
    }
    wake_.notify_all();
}

void ExamStation::FilesClosed() { wake_.notify_all(); }

std::optional<UniqueValueSeen> ExamStation::SavedElsewhere(const QString& value) {
    {
        // The first sheets of a run wait for the first try to connect, no longer.
        std::unique_lock lock(mutex_);
        drained_.wait_for(lock, std::chrono::seconds(4), [&] { return firstTryDone_; });
    }
    // The sending thread may be connecting it again: the run does not wait for that.
    std::unique_lock lock(lookupMutex_, std::try_to_lock);
    // Returning nullopt leaves the run without an answer, so a busy lock, a closed connection and
    // an unopened store never hold up a sheet.
    if (!lock.owns_lock() || !lookupConn_.isOpen() || !lookupStore_) return std::nullopt;
    bool failed = false;
    auto seen = lookupStore_->FindUnique(value, kLookupMs, failed);
    // A failed lookup drops its connection and marks it broken; the woken sending thread
    // reconnects it in Loop, so this call never waits for a connect.
    if (failed) {
        lookupConn_.Close();
        lookupStore_.reset();
        lookupBroken_ = true;
        wake_.notify_all();
    }
    return seen;
}

bool ExamStation::Flush(int timeoutMs) {
    std::unique_lock lock(mutex_);
    // Remembering failedTries_ lets the wait end at the next failure instead of the full timeout;
    // flushing_ also cuts Loop's backoff wait short.
    const qint64 failed = failedTries_;
    flushing_ = true;
    wake_.notify_all();
    drained_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                      [&] { return (queue_.empty() && !busy_) || failedTries_ > failed; });
    flushing_ = false;
    return queue_.empty() && !busy_;
}

StationProgress ExamStation::progress() const {
    std::lock_guard lock(mutex_);
    return {connected_.load(),  sent_.load(),         waiting_.load(),
            examSheets_.load(), examStations_.load(), problem_};
}

bool ExamStation::Connect() {
    connected_ = false;
    store_.reset();
    Message error = conn_.Connect(join_.uri);
    if (error.isEmpty()) error = EnsureExamSchema(conn_);
    if (error.isEmpty()) {
        store_ = std::make_unique<ExamStore>(conn_);
        error = store_->Open(join_.exam, true);
    }
    if (!error.isEmpty()) {
        conn_.Close();
        store_.reset();
        Notice(error);
        return false;
    }
    problemTold_ = false;
    {
        std::lock_guard lock(mutex_);
        problem_ = {};
    }
    connected_ = true;
    lookupBroken_ = true;
    return true;
}

bool ExamStation::Send(std::deque<Item>& items) {
    Message error;
    if (items.front().kind == Item::Kind::File) {
        const Item& item = items.front();
        const FileSent sent = SendFileLines(*store_, join_.station, item.path, item.rejected,
                                            item.upTo, item.uniqueValuesOf);
        sent_ += sent.sent;
        if (sent.differs) TellDiffers(*sent.differs);
        // With the connection gone, the item goes back in front and is retried; with it open, the
        // failure is told and the file counts as done.
        if (!sent.ok && !conn_.isOpen()) return false;
        // A file that cannot be read is not made readable by trying again.
        if (!sent.ok) notice_(sent.error);
        // sent_ grows by what SendFileLines reports it sent, while waiting_ drops by the whole
        // range.
        waiting_ -= item.upTo;
        return true;
    }
    QList<ExamRecord> records;
    for (const Item& item : items) records.append(item.record);
    std::optional<RecordPlace> differs;
    // The batch goes in one call; on failure none of it counts as sent, and a closed connection is
    // told by Connect on the retry instead.
    if (!store_->Insert(records, differs, error)) {
        if (conn_.isOpen()) Notice(error);
        return false;
    }
    if (differs) TellDiffers(*differs);
    sent_ += records.size();
    waiting_ -= records.size();
    return true;
}

void ExamStation::Loop() {
    using Clock = std::chrono::steady_clock;
    // Clocks one interval in the past make the first report and totals due at once, and
    // lastReported of -1 lets the first report go out even with nothing waiting.
    auto lastReport = Clock::now() - kReportEvery;
    auto lastTotals = lastReport;
    qint64 lastReported = -1;
    auto backoff = std::chrono::milliseconds(200);
    std::unique_lock lock(mutex_);
    for (;;) {
        if (queue_.empty()) {
            busy_ = false;
            drained_.notify_all();
        }
        // What the station still holds is told now and then, and once more at its end.
        const bool reportDue = connected_ && waiting_ != lastReported &&
                               (stopping_ || Clock::now() - lastReport >= kReportEvery);
        // The whole exam's progress, for the station's window, now and then.
        const bool totalsDue =
            connected_ && !stopping_ && Clock::now() - lastTotals >= kReportEvery;
        // The thread sleeps only when nothing is queued or due, the lookup needs no reopening and
        // the first connect was tried; it leaves here only in that state.
        if (queue_.empty() && !reportDue && !totalsDue && !(connected_ && lookupBroken_) &&
            firstTryDone_) {
            if (stopping_) break;
            wake_.wait_for(lock, kReportEvery);
            continue;
        }
        busy_ = !queue_.empty();
        std::deque<Item> batch;
        if (!queue_.empty()) {
            batch.push_back(std::move(queue_.front()));
            queue_.pop_front();
            // Only runs of records are batched; a record after a file waits for the next pass.
            while (batch.front().kind == Item::Kind::Record && !queue_.empty() &&
                   queue_.front().kind == Item::Kind::Record && batch.size() < kBatch) {
                batch.push_back(std::move(queue_.front()));
                queue_.pop_front();
            }
        }
        const bool lastBatch = queue_.empty();
        const bool stopping = stopping_;
        lock.unlock();

        // Connecting is tried even with nothing to send, so a station connects before its first
        // record.
        bool ok = conn_.isOpen() || Connect();
        if (ok && !batch.empty()) ok = Send(batch);
        // The waiting count goes out at most once per interval, and on the last batch of a stop,
        // only when changed since the last successful report; a failed report is retried later.
        if (ok && ((lastBatch && stopping) || Clock::now() - lastReport >= kReportEvery)) {
            Message error;
            const qint64 waiting = waiting_;
            if (waiting != lastReported && store_->Report(join_.station, waiting, error)) {
                lastReported = waiting;
                lastReport = Clock::now();
            }
        }
        if (ok && conn_.isOpen() && Clock::now() - lastTotals >= kReportEvery) {
            Message error;
            qint64 sheets = 0;
            qint64 stations = 0;
            if (store_->Totals(sheets, stations, error)) {
                examSheets_ = sheets;
                examStations_ = stations;
            }
            lastTotals = Clock::now();
        }
        if (ok && lookupBroken_) {
            std::lock_guard lookupLock(lookupMutex_);
            lookupStore_.reset();
            if (lookupConn_.Connect(join_.uri).isEmpty()) {
                auto store = std::make_unique<ExamStore>(lookupConn_);
                if (store->Open(join_.exam, false).isEmpty()) lookupStore_ = std::move(store);
            }
            lookupBroken_ = false;
        }
        if (!conn_.isOpen()) connected_ = false;

        lock.lock();
        firstTryDone_ = true;
        if (!ok) ++failedTries_;
        drained_.notify_all();
        if (ok) {
            backoff = std::chrono::milliseconds(200);
            continue;
        }
        // What was not sent goes back in front, in its order, and is tried again later.
        while (!batch.empty()) {
            queue_.push_front(std::move(batch.back()));
            batch.pop_back();
        }
        if (stopping_) break;
        // Example: backoff runs 200, 400, 800, 1600, 3200 ms, then stays at 5000; any success
        // resets it to 200, and Flush or stopping ends the wait early.
        wake_.wait_for(lock, backoff, [&] { return stopping_ || flushing_; });
        backoff = std::min(backoff * 2, std::chrono::milliseconds(5000));
    }
    busy_ = false;
    drained_.notify_all();
}

}  // namespace varmok
