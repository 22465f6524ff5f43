/*
 * Keeps one exam's records in PostgreSQL through a PgConnection. Open looks up the exam's id, and
 * every later statement passes it as $1, so Open must succeed first. Each statement is prepared on
 * first use and remembered by name in prepared_. Insert writes batches keyed by place and reports
 * the first place whose stored bytes differ. Positions, FindUnique, Totals and Status read data
 * back, and ForEachRecord streams records in keyset pages. Server failures come back as
 * ExamStatementFailed messages carrying the server's words.
 */
#include "exam_database/exam_store.h"

namespace varmok {

using namespace Qt::Literals::StringLiterals;

namespace {

// Numbers are sent as decimal text, and the server gives the parameter its type.
PgParam Number(qint64 n) { return PgParam::Text(QString::number(n)); }

// Reads a millisecond count written by EpochMs. A NULL or empty value gives an invalid QDateTime,
// so "1500" is 1.5 seconds after the epoch but NULL means no time.
QDateTime FromMs(const QByteArray& text, bool null) {
    if (null || text.isEmpty()) return {};
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(text.toDouble()));
}

Message Failed(const PgResult& result) {
    return {MessageCode::ExamStatementFailed, {result.error}};
}

// Turns a timestamp expression into whole milliseconds since the epoch, so times come back as
// plain integers that FromMs can read; %1 is the column or aggregate.
constexpr const char* kEpochMs = "(extract(epoch FROM %1) * 1000)::bigint";

QByteArray EpochMs(const char* column) { return QByteArray(kEpochMs).replace("%1", column); }

}  // namespace

// A name that is already prepared returns true without looking at `sql`, so each name must always
// go with the same text. A failed prepare is not remembered, so the next call tries again.
bool ExamStore::Prepared(const QByteArray& name, const QByteArray& sql, Message& error) {
    if (prepared_.contains(name)) return true;
    const PgResult result = conn_.Prepare(name, sql);
    if (!result.ok) {
        error = Failed(result);
        return false;
    }
    prepared_.insert(name);
    return true;
}

Message ExamStore::Open(const QString& exam, bool create) {
    // ON CONFLICT DO NOTHING makes opening an existing exam with `create` harmless.
    if (create) {
        const PgResult made =
            conn_.Exec("INSERT INTO varmok_exams (name) VALUES ($1) ON CONFLICT (name) DO NOTHING",
                       {PgParam::Text(exam)});
        if (!made.ok) return Failed(made);
    }
    const PgResult found =
        conn_.Exec("SELECT exam_id FROM varmok_exams WHERE name = $1", {PgParam::Text(exam)});
    if (!found.ok) return Failed(found);
    if (found.rows.isEmpty()) return {MessageCode::ExamNotFound, {exam}};
    // On any failure above, examId_ keeps its earlier value.
    examId_ = found.value(0, 0).toInt();
    return {};
}

bool ExamStore::Insert(const QList<ExamRecord>& records, std::optional<RecordPlace>& differs,
                       Message& error) {
    // The bytes already at the place are compared in the same statement: a place that holds
    // other bytes is a file that was replaced, never a record to drop in silence.
    if (!Prepared("insert_record",
                  "WITH added AS (INSERT INTO varmok_records (exam_id, station, data_file, "
                  "rejected, position, record, read_at, unique_values) VALUES ($1, $2, $3, $4, "
                  "$5, $6, to_timestamp($7::double precision / 1000), $8::text[]) "
                  "ON CONFLICT DO NOTHING RETURNING 1) "
                  "SELECT (SELECT count(*) FROM added), (SELECT record = $6 FROM varmok_records "
                  "WHERE exam_id = $1 AND station = $2 AND data_file = $3 AND rejected = $4 AND "
                  "position = $5)",
                  error))
        return false;
    // A single record runs on its own. Several are wrapped in one transaction, so a failure
    // partway through leaves none of the batch stored.
    const bool many = records.size() > 1;
    if (many) {
        const PgResult begun = conn_.Exec("BEGIN");
        if (!begun.ok) {
            error = Failed(begun);
            return false;
        }
    }
    for (const ExamRecord& r : records) {
        // rejected goes as "t"/"f" text, and the bytes go in binary. readAt goes as milliseconds,
        // which the statement divides by 1000 for to_timestamp; an invalid readAt goes as NULL.
        const PgResult result = conn_.ExecPrepared(
            "insert_record",
            {Number(examId_), PgParam::Text(r.place.station), PgParam::Text(r.place.dataFile),
             PgParam::Text(r.place.rejected ? u"t"_s : u"f"_s), Number(r.place.position),
             PgParam::Bytes(r.bytes),
             r.readAt.isValid() ? Number(r.readAt.toMSecsSinceEpoch()) : PgParam::Null(),
             PgParam{TextArrayLiteral(r.uniqueValues), false, false}});
        if (!result.ok) {
            error = Failed(result);
            // The ROLLBACK's own result is ignored, and `error` keeps the insert's failure.
            if (many) conn_.Exec("ROLLBACK");
            return false;
        }
        // Column 0 is the number of rows added, and "0" means the place was already taken. Column
        // 1 compares the stored bytes as they were before this statement, since its own insert is
        // invisible to the outer SELECT: "f" means the bytes differ. Only the first differing
        // place is kept, and one already set by the caller stays.
        if (result.value(0, 0) == "0" && result.value(0, 1) == "f" && !differs) differs = r.place;
    }
    if (many) {
        const PgResult done = conn_.Exec("COMMIT");
        if (!done.ok) {
            error = Failed(done);
            return false;
        }
    }
    return true;
}

// Returns the positions already stored for one file, which may be an empty set, so a sender can
// skip them. On failure it returns nullopt with `error` set.
std::optional<QSet<qint64>> ExamStore::Positions(const QString& station, const QString& dataFile,
                                                 bool rejected, Message& error) {
    if (!Prepared("positions",
                  "SELECT position FROM varmok_records WHERE exam_id = $1 AND station = $2 AND "
                  "data_file = $3 AND rejected = $4",
                  error))
        return std::nullopt;
    const PgResult result = conn_.ExecPrepared(
        "positions", {Number(examId_), PgParam::Text(station), PgParam::Text(dataFile),
                      PgParam::Text(rejected ? u"t"_s : u"f"_s)});
    if (!result.ok) {
        error = Failed(result);
        return std::nullopt;
    }
    QSet<qint64> positions;
    for (const auto& row : result.rows) positions.insert(row.value(0).toLongLong());
    return positions;
}

// Each call appends a new row; Status uses the latest one by reported_at.
bool ExamStore::Report(const QString& station, qint64 waiting, Message& error) {
    if (!Prepared("report",
                  "INSERT INTO varmok_station_reports (exam_id, station, waiting) "
                  "VALUES ($1, $2, $3)",
                  error))
        return false;
    const PgResult result =
        conn_.ExecPrepared("report", {Number(examId_), PgParam::Text(station), Number(waiting)});
    if (!result.ok) error = Failed(result);
    return result.ok;
}

// Finds the earliest-received saved record of this exam whose unique values contain `value`.
// `failed` tells a server failure (true) from no match (false), since both return nullopt.
// `timeoutMs` bounds only the execute.
std::optional<UniqueValueSeen> ExamStore::FindUnique(const QString& value, int timeoutMs,
                                                     bool& failed) {
    failed = false;
    Message error;
    if (!Prepared("find_unique",
                  "SELECT station, data_file, " + EpochMs("read_at") +
                      " FROM varmok_records WHERE exam_id = $1 AND NOT rejected AND "
                      "unique_values @> ARRAY[$2::text] ORDER BY received_at LIMIT 1",
                  error)) {
        failed = true;
        return std::nullopt;
    }
    const PgResult result =
        conn_.ExecPrepared("find_unique", {Number(examId_), PgParam::Text(value)}, timeoutMs);
    if (!result.ok) {
        failed = true;
        return std::nullopt;
    }
    if (result.rows.isEmpty()) return std::nullopt;
    // A NULL read_at becomes an invalid time.
    return UniqueValueSeen{QString::fromUtf8(result.value(0, 0)),
                           QString::fromUtf8(result.value(0, 1)),
                           FromMs(result.value(0, 2), result.nulls[0][2])};
}

// Counts only records that were not rejected. On failure `sheets` and `stations` are left
// untouched.
bool ExamStore::Totals(qint64& sheets, qint64& stations, Message& error) {
    if (!Prepared("totals",
                  "SELECT count(*), count(DISTINCT station) FROM varmok_records "
                  "WHERE exam_id = $1 AND NOT rejected",
                  error))
        return false;
    const PgResult result = conn_.ExecPrepared("totals", {Number(examId_)});
    if (!result.ok) {
        error = Failed(result);
        return false;
    }
    sheets = result.value(0, 0).toLongLong();
    stations = result.value(0, 1).toLongLong();
    return true;
}

// Builds one row per station seen in either records or reports, ordered bytewise by COLLATE "C". A
// station that never reported gets NULL waiting and reportedAt. Both queries allow 30 s instead of
// the default 5 s.
std::optional<ExamStatus> ExamStore::Status(Message& error) {
    const PgResult counts = conn_.Exec(
        "SELECT s.station, "
        "  (SELECT count(*) FROM varmok_records r WHERE r.exam_id = $1 AND r.station = s.station "
        "   AND NOT r.rejected), "
        "  (SELECT count(*) FROM varmok_records r WHERE r.exam_id = $1 AND r.station = s.station "
        "   AND r.rejected), "
        "  (SELECT " +
            EpochMs("max(r.read_at)") +
            " FROM varmok_records r WHERE r.exam_id = $1 AND r.station = s.station), "
            "  (SELECT waiting FROM varmok_station_reports p WHERE p.exam_id = $1 AND "
            "   p.station = s.station ORDER BY reported_at DESC LIMIT 1), "
            "  (SELECT " +
            EpochMs("max(p.reported_at)") +
            " FROM varmok_station_reports p WHERE p.exam_id = $1 AND p.station = s.station) "
            "FROM (SELECT DISTINCT station FROM varmok_records WHERE exam_id = $1 UNION "
            "      SELECT DISTINCT station FROM varmok_station_reports WHERE exam_id = $1) s "
            "ORDER BY s.station COLLATE \"C\"",
        {Number(examId_)}, 30000);
    if (!counts.ok) {
        error = Failed(counts);
        return std::nullopt;
    }
    ExamStatus status;
    for (qsizetype i = 0; i < counts.rows.size(); ++i) {
        const auto& row = counts.rows[i];
        const auto& nulls = counts.nulls[i];
        StationStatus s;
        s.station = QString::fromUtf8(row[0]);
        s.sheets = row[1].toLongLong();
        s.rejected = row[2].toLongLong();
        s.lastRead = FromMs(row[3], nulls[3]);
        // When the station never reported, waiting stays empty rather than 0.
        if (!nulls[4]) s.waiting = row[4].toLongLong();
        s.reportedAt = FromMs(row[5], nulls[5]);
        status.stations.append(s);
    }
    // Unnests every saved record's unique values and keeps those seen at more than one distinct
    // station. Each comes with its stations as a JSON array sorted bytewise.
    const PgResult repeated = conn_.Exec(
        "SELECT v, array_to_json(array_agg(DISTINCT station COLLATE \"C\" ORDER BY station COLLATE "
        "\"C\")) "
        "FROM varmok_records, unnest(unique_values) AS v WHERE exam_id = $1 AND NOT rejected "
        "GROUP BY v HAVING count(DISTINCT station) > 1 ORDER BY v COLLATE \"C\"",
        {Number(examId_)}, 30000);
    if (!repeated.ok) {
        error = Failed(repeated);
        return std::nullopt;
    }
    for (const auto& row : repeated.rows) {
        RepeatedValue r;
        r.value = QString::fromUtf8(row[0]);
        // A JSON array of strings, as the server wrote it.
        const QByteArray json = row[1];
        // A small scanner: characters outside strings, such as brackets and commas, are skipped.
        // After a backslash the next character is taken as it stands, so ["A","B\"C"] gives A and
        // B"C.
        QString current;
        bool inString = false;
        bool escaped = false;
        for (const QChar c : QString::fromUtf8(json)) {
            if (!inString) {
                if (c == u'"') inString = true;
                continue;
            }
            if (escaped) {
                current += c;
                escaped = false;
            } else if (c == u'\\') {
                escaped = true;
            } else if (c == u'"') {
                r.stations.append(current);
                current.clear();
                inString = false;
            } else {
                current += c;
            }
        }
        status.repeated.append(r);
    }
    return status;
}

// Keyset paging: each page holds up to 5000 rows ordered by (station, data_file, position)
// bytewise. The next page starts strictly after the last row's key, and $3 is true only for the
// first page, which turns the key test off. `take` gets the records in that order, and a failure
// stops the loop after the pages already handed over.
bool ExamStore::ForEachRecord(bool rejected, const std::function<void(const QByteArray&)>& take,
                              Message& error) {
    // In pages, so that an exam of any size is never held whole in memory.
    QByteArray station;
    QByteArray dataFile;
    qint64 position = 0;
    bool first = true;
    for (;;) {
        const PgResult page = conn_.Exec(
            "SELECT station, data_file, position, record FROM varmok_records "
            "WHERE exam_id = $1 AND rejected = $2 AND ($3 OR (station COLLATE \"C\", data_file "
            "COLLATE \"C\", position) > ($4 COLLATE \"C\", $5 COLLATE \"C\", $6::integer)) "
            "ORDER BY station COLLATE \"C\", data_file COLLATE \"C\", position LIMIT 5000",
            {Number(examId_), PgParam::Text(rejected ? u"t"_s : u"f"_s),
             PgParam::Text(first ? u"t"_s : u"f"_s), PgParam{station, false, false},
             PgParam{dataFile, false, false}, Number(position)},
            60000);
        if (!page.ok) {
            error = Failed(page);
            return false;
        }
        // The record column arrives as bytea hex text and is turned back into bytes.
        for (const auto& row : page.rows) take(ByteaFromText(row[3]));
        // A short page is the last one. A page of exactly 5000 rows leads to one more query that
        // returns no rows.
        if (page.rows.size() < 5000) return true;
        const auto& last = page.rows.last();
        station = last[0];
        dataFile = last[1];
        position = last[2].toLongLong();
        first = false;
    }
}

}  // namespace varmok
