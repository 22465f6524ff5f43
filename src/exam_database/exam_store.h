#pragma once

#include "exam_database/pg_connection.h"
#include "messages/message.h"
#include "reading/record_sink.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace varmok {

// Where a record belongs: the key that makes sending it twice harmless.
struct RecordPlace {
    QString station;
    QString dataFile;  // the data file's name, without its folder
    bool rejected = false;
    qint64 position = 0;  // the line of the file, 1 for the first
};

struct ExamRecord {
    RecordPlace place;
    QByteArray bytes;
    QDateTime readAt;  // invalid when not known (a record sent from its file afterwards)
    QStringList uniqueValues;
};

struct StationStatus {
    QString station;
    qint64 sheets = 0;
    qint64 rejected = 0;
    QDateTime lastRead;
    std::optional<qint64> waiting;  // as the station last said; nothing when it never did
    QDateTime reportedAt;
};

struct RepeatedValue {
    QString value;
    QStringList stations;
};

struct ExamStatus {
    QList<StationStatus> stations;
    QList<RepeatedValue> repeated;  // unique values saved at more than one station
};

// One exam on one connection: its statements prepared once, every value a parameter.
class ExamStore {
  public:
    explicit ExamStore(PgConnection& conn) : conn_(conn) {}

    // Finds the exam, making it when `create`; empty on success.
    Message Open(const QString& exam, bool create);

    // Inserts what the exam lacks; a record already there is left alone. `differs` gets the
    // first record whose place holds other bytes. False when the server failed (`error`).
    bool Insert(const QList<ExamRecord>& records, std::optional<RecordPlace>& differs,
                Message& error);
    // The positions of one file the exam holds.
    std::optional<QSet<qint64>> Positions(const QString& station, const QString& dataFile,
                                          bool rejected, Message& error);
    bool Report(const QString& station, qint64 waiting, Message& error);
    std::optional<UniqueValueSeen> FindUnique(const QString& value, int timeoutMs, bool& failed);
    std::optional<ExamStatus> Status(Message& error);
    // Sheets saved in the whole exam and the stations that saved them; false on failure.
    bool Totals(qint64& sheets, qint64& stations, Message& error);
    // Every record of the exam, saved or rejected, stations in name order, each station's
    // files by name, each file's records in order.
    bool ForEachRecord(bool rejected, const std::function<void(const QByteArray&)>& take,
                       Message& error);

    int examId() const { return examId_; }

  private:
    bool Prepared(const QByteArray& name, const QByteArray& sql, Message& error);

    PgConnection& conn_;
    int examId_ = 0;
    QSet<QByteArray> prepared_;
};

}  // namespace varmok
