/*
 * Creates and upgrades the exam tables in PostgreSQL. The schema version is the number of
 * migration scripts, and varmok_schema_version holds the highest one applied. EnsureExamSchema
 * first reads the version outside any transaction so an up-to-date database costs two queries;
 * otherwise it applies the missing scripts in one transaction under an advisory lock, reading the
 * version again once the lock is held.
 */
#include "exam_database/exam_schema.h"

#include <array>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

namespace {

// Each entry takes the schema one version up. Never change one that has shipped: add another.
constexpr std::array kMigrations{
    // 1: exams, every record of every station, and what each station last said it still holds.
    R"sql(
CREATE TABLE varmok_exams (
    exam_id integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    name text NOT NULL UNIQUE,
    created_at timestamptz NOT NULL DEFAULT now()
);
CREATE TABLE varmok_records (
    exam_id integer NOT NULL REFERENCES varmok_exams,
    station text NOT NULL,
    data_file text NOT NULL,
    rejected boolean NOT NULL,
    position integer NOT NULL CHECK (position >= 1),
    record bytea NOT NULL,
    read_at timestamptz,
    received_at timestamptz NOT NULL DEFAULT now(),
    unique_values text[] NOT NULL DEFAULT '{}',
    PRIMARY KEY (exam_id, station, data_file, rejected, position)
);
CREATE INDEX varmok_records_unique_values ON varmok_records USING gin (unique_values);
CREATE TABLE varmok_station_reports (
    exam_id integer NOT NULL REFERENCES varmok_exams,
    station text NOT NULL,
    reported_at timestamptz NOT NULL DEFAULT now(),
    waiting integer NOT NULL
);
CREATE INDEX varmok_station_reports_latest
    ON varmok_station_reports (exam_id, station, reported_at DESC);
)sql",
};

// Any number, the same in every copy of the program: migrations wait for each other.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(7305126021)";

// Returns 0 when the version table does not exist yet, and -1 with `error` set when a query fails;
// to_regclass gives null for a missing table, so the test prints 't' only when the table is there.
int CurrentVersion(PgConnection& conn, Message& error) {
    const PgResult exists = conn.Exec("SELECT to_regclass('varmok_schema_version') IS NOT NULL");
    if (!exists.ok) {
        error = {MessageCode::ExamStatementFailed, {exists.error}};
        return -1;
    }
    if (exists.value(0, 0) != "t") return 0;
    const PgResult version =
        conn.Exec("SELECT coalesce(max(version), 0) FROM varmok_schema_version");
    if (!version.ok) {
        error = {MessageCode::ExamStatementFailed, {version.error}};
        return -1;
    }
    return version.value(0, 0).toInt();
}

}  // namespace

int ExamSchemaVersion() { return static_cast<int>(kMigrations.size()); }

Message EnsureExamSchema(PgConnection& conn) {
    Message error;
    int version = CurrentVersion(conn, error);
    if (version < 0) return error;
    // A database migrated by a later program is refused, since its tables may not be the ones this
    // program reads and writes.
    if (version > ExamSchemaVersion())
        return {MessageCode::ExamSchemaNewer,
                {QString::number(version), QString::number(ExamSchemaVersion())}};
    if (version == ExamSchemaVersion()) return {};

    // Every failure after BEGIN rolls the transaction back, so no half-run script or version row
    // remains; a permission failure gets its own message.
    auto failed = [&](const PgResult& result) -> Message {
        conn.Exec("ROLLBACK");
        if (result.sqlState == u"42501"_s)  // insufficient_privilege
            return {MessageCode::ExamSchemaNotMade, {result.error}};
        return {MessageCode::ExamStatementFailed, {result.error}};
    };
    PgResult step = conn.Exec("BEGIN");
    // The lock belongs to the transaction, so COMMIT or ROLLBACK releases it, and programs
    // starting together run this block one after another.
    if (step.ok) step = conn.Exec(kMigrationLock);
    if (step.ok)
        step = conn.Exec(
            "CREATE TABLE IF NOT EXISTS varmok_schema_version (version integer NOT NULL)");
    if (!step.ok) return failed(step);
    // Another program may have migrated while this one waited for the lock.
    step = conn.Exec("SELECT coalesce(max(version), 0) FROM varmok_schema_version");
    if (!step.ok) return failed(step);
    version = step.value(0, 0).toInt();
    // Example: a database at version 0 with one script runs kMigrations[0] and inserts version 1;
    // the script and its version row commit together or not at all.
    for (int v = version + 1; v <= ExamSchemaVersion(); ++v) {
        step = conn.Exec(kMigrations[static_cast<std::size_t>(v - 1)], {}, 60000);
        if (step.ok)
            step = conn.Exec("INSERT INTO varmok_schema_version (version) VALUES ($1)",
                             {PgParam::Text(QString::number(v))});
        if (!step.ok) return failed(step);
    }
    step = conn.Exec("COMMIT");
    if (!step.ok) return failed(step);
    return {};
}

}  // namespace varmok
