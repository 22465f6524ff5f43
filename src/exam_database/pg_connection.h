#pragma once

#include "messages/message.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

struct pg_conn;

namespace varmok {

// One parameter of a statement: text, or bytes sent as they are.
struct PgParam {
    QByteArray value;
    bool binary = false;
    bool null = false;
    static PgParam Text(const QString& text) { return {text.toUtf8(), false, false}; }
    static PgParam Bytes(const QByteArray& bytes) { return {bytes, true, false}; }
    static PgParam Null() { return {{}, false, true}; }
};

// What a statement gave: rows of text values (bytea as its hex text), or why it failed.
struct PgResult {
    bool ok = false;
    QString error;     // the server's or libpq's words
    QString sqlState;  // the five characters of the server's error code
    QList<QList<QByteArray>> rows;
    QList<QList<bool>> nulls;
    QByteArray value(int row, int column) const { return rows.value(row).value(column); }
};

// One connection to the server. Every statement waits no longer than its bound: past it the
// statement is cancelled and the connection given up, so the caller never hangs on a network.
class PgConnection {
  public:
    PgConnection() = default;
    ~PgConnection();
    PgConnection(const PgConnection&) = delete;
    PgConnection& operator=(const PgConnection&) = delete;

    // Connects to `uri` (a libpq URI or key=value string; passwords come from libpq's own
    // files and environment). Empty on success, else why, as the operator is told it.
    Message Connect(const QString& uri, int connectTimeoutSeconds = 3);
    void Close();
    bool isOpen() const;

    // One statement with parameters ($1, $2, ...); without parameters the text may hold
    // several statements.
    PgResult Exec(const QByteArray& sql, const QList<PgParam>& params = {}, int timeoutMs = 5000);
    // Prepares `sql` under `name` on this connection.
    PgResult Prepare(const QByteArray& name, const QByteArray& sql, int timeoutMs = 5000);
    PgResult ExecPrepared(const QByteArray& name, const QList<PgParam>& params,
                          int timeoutMs = 5000);

  private:
    PgResult Finish(bool sent, int timeoutMs);

    pg_conn* conn_ = nullptr;
};

// Whether `uri` parses as libpq takes it; the reason when not.
std::optional<QString> UriProblem(const QString& uri);

// Whether `uri` carries a password, which belongs in libpq's password or service file.
bool UriHoldsPassword(const QString& uri);

// A bytea column's hex text ("\x0a1b...") as bytes.
QByteArray ByteaFromText(const QByteArray& text);

// A text[] literal of `values`, every value quoted.
QByteArray TextArrayLiteral(const QStringList& values);

}  // namespace varmok
