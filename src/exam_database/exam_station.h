#pragma once

#include "exam_database/exam_store.h"
#include "messages/message.h"
#include "reading/record_sink.h"

#include <QSet>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace varmok {

// Which exam a station joins, and as whom.
struct ExamJoin {
    QString uri;  // a libpq URI; the password comes from libpq's files or environment
    QString exam;
    QString station;
    bool isEmpty() const { return uri.isEmpty() && exam.isEmpty(); }
};

// The station's name when none is given: the host's.
QString DefaultStationName();

// What a station has sent, as its window or progress line shows it.
struct StationProgress {
    bool connected = false;
    qint64 sent = 0;     // records the exam took from this station since it started
    qint64 waiting = 0;  // durable records not yet known to be in the exam
    // The whole exam, as last asked: sheets saved and the stations that saved them.
    qint64 examSheets = 0;
    qint64 examStations = 0;
    Message problem;  // the trouble of the last try to send, empty once sending works
};

// A station of an exam: takes the run's durable records and sends them on its own thread, in
// order, never holding the run up. What it could not send waits in the data file itself, which
// is looked over again at every start and every end of a run.
class ExamStation : public RecordSink {
  public:
    // `notice` is called on the sending thread, once for each trouble as it begins.
    ExamStation(ExamJoin join, std::function<void(const Message&)> notice);
    ~ExamStation() override;

    void FilesOpened(const QString& dataPath, const QString& rejectPath,
                     LineValues uniqueValuesOf) override;
    void RecordDurable(const DurableRecord& record) override;
    void FilesClosed() override;
    std::optional<UniqueValueSeen> SavedElsewhere(const QString& value) override;

    // Waits until everything is sent, the server failed once more, or `timeoutMs` has
    // passed; true when nothing waits.
    bool Flush(int timeoutMs);
    StationProgress progress() const;
    const ExamJoin& join() const { return join_; }

  private:
    struct Item;
    void Loop();
    bool Connect();
    bool Send(std::deque<Item>& items);
    void Notice(const Message& message);
    void TellDiffers(const RecordPlace& place);

    ExamJoin join_;
    std::function<void(const Message&)> notice_;

    // The run's side.
    QString dataPath_;
    QString rejectPath_;
    qint64 dataLines_ = 0;
    qint64 rejectLines_ = 0;

    // Shared with the sending thread.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable drained_;
    std::deque<Item> queue_;
    bool stopping_ = false;
    bool busy_ = false;
    bool flushing_ = false;
    bool firstTryDone_ = false;
    qint64 failedTries_ = 0;
    std::atomic<bool> connected_{false};
    std::atomic<qint64> sent_{0};
    std::atomic<qint64> waiting_{0};
    std::atomic<qint64> examSheets_{0};
    std::atomic<qint64> examStations_{0};

    // The sending thread's connection, and one for the run's questions.
    PgConnection conn_;
    std::unique_ptr<ExamStore> store_;
    std::mutex lookupMutex_;
    PgConnection lookupConn_;
    std::unique_ptr<ExamStore> lookupStore_;
    std::atomic<bool> lookupBroken_{false};

    bool problemTold_ = false;
    QSet<QString> differsTold_;  // data files already said to be overwritten (sending thread)
    Message problem_;            // guarded by mutex_
    std::thread thread_;
};

}  // namespace varmok
