/*
 * Wraps one libpq connection so that no statement waits past a deadline. Statements are sent
 * asynchronously, and Finish polls the socket, gathers every result, and on timeout sends a cancel
 * request and closes the connection. Once closed, Exec, Prepare and ExecPrepared answer "not
 * connected". Connect checks the URI, refuses one that holds a password and sets session defaults;
 * free helpers convert bytea hex text and build text[] literals.
 */
#include "exam_database/pg_connection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <chrono>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

namespace {

QString Trimmed(const char* text) { return QString::fromUtf8(text).trimmed(); }

// Returns false when the deadline has already passed, when poll times out or when poll fails.
bool WaitSocket(PGconn* conn, short events, std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd fd{PQsocket(conn), events, 0};
    return ::poll(&fd, 1, static_cast<int>(left.count())) > 0;
}

}  // namespace

PgConnection::~PgConnection() { Close(); }

void PgConnection::Close() {
    if (conn_) PQfinish(conn_);
    conn_ = nullptr;
}

bool PgConnection::isOpen() const { return conn_ && PQstatus(conn_) == CONNECTION_OK; }

// A blank URI gives "empty". A parse failure without a message from libpq is reported as out of
// memory.
std::optional<QString> UriProblem(const QString& uri) {
    if (uri.trimmed().isEmpty()) return u"empty"_s;
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(uri.toUtf8().constData(), &error);
    if (options) {
        PQconninfoFree(options);
        return std::nullopt;
    }
    QString why = error ? Trimmed(error) : u"out of memory"_s;
    PQfreemem(error);
    return why;
}

// Only a non-empty password value counts.
bool UriHoldsPassword(const QString& uri) {
    PQconninfoOption* options = PQconninfoParse(uri.toUtf8().constData(), nullptr);
    if (!options) return false;
    bool found = false;
    for (PQconninfoOption* o = options; o->keyword; ++o)
        if (qstrcmp(o->keyword, "password") == 0 && o->val && *o->val) found = true;
    PQconninfoFree(options);
    return found;
}

Message PgConnection::Connect(const QString& uri, int connectTimeoutSeconds) {
    Close();
    if (const auto problem = UriProblem(uri)) return {MessageCode::ExamUriInvalid, {uri, *problem}};
    if (UriHoldsPassword(uri)) return {MessageCode::ExamPasswordInUri, {}};
    const QByteArray timeout = QByteArray::number(connectTimeoutSeconds);
    // With expand_dbname set to 1, libpq parses this dbname value as a whole connection string.
    // The options ask the server for a 10 s statement timeout and a 5 s lock timeout.
    const QByteArray dbname = uri.toUtf8();
    // The URI's own values come last and win over these defaults.
    const char* keys[] = {"connect_timeout", "application_name", "options", "dbname", nullptr};
    const char* values[] = {timeout.constData(), "varmok",
                            "-c statement_timeout=10000 -c lock_timeout=5000", dbname.constData(),
                            nullptr};
    conn_ = PQconnectdbParams(keys, values, 1);
    if (conn_ && PQstatus(conn_) == CONNECTION_OK) {
        // The server's notices ("already exists, skipping") are no news to the operator.
        PQsetNoticeProcessor(
            conn_, [](void*, const char*) {}, nullptr);
        // Non-blocking mode keeps the send calls from blocking, and Finish then drives the
        // flushing under its deadline.
        PQsetnonblocking(conn_, 1);
        PQsetClientEncoding(conn_, "UTF8");
        return {};
    }
    const QString why = conn_ ? Trimmed(PQerrorMessage(conn_)) : u"out of memory"_s;
    // Treated as a password problem when libpq says one was needed, or when one was used and the
    // message mentions it.
    const bool password =
        conn_ && (PQconnectionNeedsPassword(conn_) ||
                  (PQconnectionUsedPassword(conn_) && why.contains(u"password"_s)));
    // The user name is read before Close frees the connection.
    const QString user = conn_ ? QString::fromUtf8(PQuser(conn_)) : QString();
    Close();
    if (password) return {MessageCode::ExamWrongPassword, {user, why}};
    return {MessageCode::ExamServerRefused, {why}};
}

namespace {

// Parameters as libpq takes them: three arrays side by side, pointing into `params`.
struct ParamArrays {
    // The pointers point into `params`, which must outlive these arrays. A null parameter gets a
    // null value pointer, and lengths matter only for binary values.
    explicit ParamArrays(const QList<PgParam>& params) {
        for (const PgParam& p : params) {
            values.push_back(p.null ? nullptr : p.value.constData());
            lengths.push_back(static_cast<int>(p.value.size()));
            formats.push_back(p.binary ? 1 : 0);
        }
    }
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
};

}  // namespace

PgResult PgConnection::Exec(const QByteArray& sql, const QList<PgParam>& params, int timeoutMs) {
    if (!isOpen()) return {false, u"not connected"_s, {}, {}, {}};
    // Without parameters PQsendQuery is used, which allows several statements in one text; Finish
    // collects all of their results.
    if (params.isEmpty()) return Finish(PQsendQuery(conn_, sql.constData()) == 1, timeoutMs);
    const ParamArrays arrays(params);
    // Null parameter types let the server infer them, and the final 0 asks for results as text.
    return Finish(PQsendQueryParams(conn_, sql.constData(), static_cast<int>(params.size()),
                                    nullptr, arrays.values.data(), arrays.lengths.data(),
                                    arrays.formats.data(), 0) == 1,
                  timeoutMs);
}

PgResult PgConnection::Prepare(const QByteArray& name, const QByteArray& sql, int timeoutMs) {
    if (!isOpen()) return {false, u"not connected"_s, {}, {}, {}};
    return Finish(PQsendPrepare(conn_, name.constData(), sql.constData(), 0, nullptr) == 1,
                  timeoutMs);
}

PgResult PgConnection::ExecPrepared(const QByteArray& name, const QList<PgParam>& params,
                                    int timeoutMs) {
    if (!isOpen()) return {false, u"not connected"_s, {}, {}, {}};
    const ParamArrays arrays(params);
    return Finish(PQsendQueryPrepared(conn_, name.constData(), static_cast<int>(params.size()),
                                      arrays.values.data(), arrays.lengths.data(),
                                      arrays.formats.data(), 0) == 1,
                  timeoutMs);
}

// A failed send closes the connection and returns its error.
PgResult PgConnection::Finish(bool sent, int timeoutMs) {
    PgResult out;
    if (!sent) {
        out.error = Trimmed(PQerrorMessage(conn_));
        Close();
        return out;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    auto giveUp = [&](const QString& why) {
        // A server that does not answer in time is given up; the next statement reconnects.
        if (PGcancel* cancel = PQgetCancel(conn_)) {
            char buffer[256];
            PQcancel(cancel, buffer, sizeof buffer);
            PQfreeCancel(cancel);
        }
        out.ok = false;
        out.error = why;
        Close();
        return out;
    };
    // PQflush returns 1 while output is still queued. Waiting for either direction and consuming
    // input keeps the server's replies from stalling the send.
    for (;;) {
        const int flushed = PQflush(conn_);
        if (flushed == 0) break;
        if (flushed < 0) return giveUp(Trimmed(PQerrorMessage(conn_)));
        if (!WaitSocket(conn_, POLLOUT | POLLIN, deadline)) return giveUp(u"timed out"_s);
        if (PQconsumeInput(conn_) == 0) return giveUp(Trimmed(PQerrorMessage(conn_)));
    }
    out.ok = true;
    for (;;) {
        while (PQisBusy(conn_)) {
            if (!WaitSocket(conn_, POLLIN, deadline)) return giveUp(u"timed out"_s);
            if (PQconsumeInput(conn_) == 0) return giveUp(Trimmed(PQerrorMessage(conn_)));
        }
        PGresult* result = PQgetResult(conn_);
        if (!result) break;
        const ExecStatusType status = PQresultStatus(result);
        // Each result with rows replaces earlier rows, so with several statements the last result
        // set wins.
        if (status == PGRES_TUPLES_OK) {
            out.rows.clear();
            out.nulls.clear();
            for (int r = 0; r < PQntuples(result); ++r) {
                QList<QByteArray> row;
                QList<bool> nulls;
                for (int c = 0; c < PQnfields(result); ++c) {
                    row.append(QByteArray(PQgetvalue(result, r, c), PQgetlength(result, r, c)));
                    nulls.append(PQgetisnull(result, r, c) == 1);
                }
                out.rows.append(row);
                out.nulls.append(nulls);
            }
        } else if (status != PGRES_COMMAND_OK && out.ok) {
            out.ok = false;
            out.error = Trimmed(PQresultErrorMessage(result));
            out.sqlState = QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE));
        }
        PQclear(result);
    }
    // A connection that broke during the statement is closed here.
    if (PQstatus(conn_) != CONNECTION_OK) Close();
    return out;
}

QByteArray ByteaFromText(const QByteArray& text) {
    // "\x0a1b" gives the bytes 0x0a and 0x1b, and text without the \x prefix is returned as it is.
    if (text.startsWith("\\x")) return QByteArray::fromHex(text.mid(2));
    return text;
}

// Works on UTF-8 bytes, where no byte of a multibyte character equals a quote or a backslash. For
// example, a and b"c give {"a","b\"c"}, and an empty list gives {}.
QByteArray TextArrayLiteral(const QStringList& values) {
    QByteArray out = "{";
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        out += '"';
        for (const char c : values[i].toUtf8()) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        out += '"';
    }
    return out + '}';
}

}  // namespace varmok
