#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace varmok {

// A record of the run once it is on the disk: the bytes of its line, without the line end.
struct DurableRecord {
    bool rejected = false;  // a line of the reject file, else of the data file
    QByteArray bytes;
    QDateTime readAt;
    QStringList uniqueValues;  // the values of its unique-value fields, for saved sheets
};

// Where and when a unique value was saved before, somewhere the run's own values do not reach.
struct UniqueValueSeen {
    QString station;
    QString dataFile;
    QDateTime readAt;  // invalid when not known
};

// Told about the records of a run as they become durable, so that they can go further (an
// exam database); asked whether a unique value was already saved elsewhere. Whatever stands
// behind it never holds the run up beyond a short bound.
class RecordSink {
  public:
    virtual ~RecordSink() = default;
    // The unique values of a data file line as it stands in the file.
    using LineValues = std::function<QStringList(const QByteArray& line)>;

    // The run's files are open and grow line by line from here; `rejectPath` is empty when
    // the run keeps no reject file. Lines written before may still have to go further.
    virtual void FilesOpened(const QString& dataPath, const QString& rejectPath,
                             LineValues uniqueValuesOf) = 0;
    virtual void RecordDurable(const DurableRecord& record) = 0;
    virtual void FilesClosed() = 0;
    // Nothing when the value is not known elsewhere or nobody could be asked in time.
    virtual std::optional<UniqueValueSeen> SavedElsewhere(const QString& value) = 0;
};

}  // namespace varmok
