#pragma once

// A PostgreSQL server of the test's own: initdb and pg_ctl on a temporary folder, reached only
// through its Unix socket there. Run as root (as CI runs), the server runs as `nobody`, since
// initdb refuses root. Debian's server programs are looked for under /usr/lib/postgresql.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>

namespace varmok::test {

using namespace Qt::Literals::StringLiterals;

class PgServer {
  public:
    // The user the tests connect as, the owner of everything; and one that needs a password.
    static constexpr const char* kOwner = "varmok_owner";
    static constexpr const char* kPasswordUser = "needs_password";
    static constexpr const char* kPassword = "right-password";

    // `durable`: the server syncs its commits as a production server does (for measuring);
    // tests leave it off, to be quick.
    explicit PgServer(bool durable = false) : durable_(durable) {}
    ~PgServer() { Stop(); }

    // Empty on success, else why the server could not be made.
    QString Start() {
        const QStringList versions =
            QDir(u"/usr/lib/postgresql"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& v : versions) {
            const QString bin = u"/usr/lib/postgresql/"_s + v + u"/bin"_s;
            if (QFile::exists(bin + u"/initdb"_s)) bin_ = bin;  // the last: the newest
        }
        if (bin_.isEmpty())
            return u"no PostgreSQL server programs under /usr/lib/postgresql (install the "
                   "postgresql package: scripts/install-deps.sh)"_s;
        if (!dir_.isValid()) return u"no temporary folder"_s;
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody) return u"no user nobody to run the server as"_s;
            uid_ = nobody->pw_uid;
            gid_ = nobody->pw_gid;
            if (::chown(QFile::encodeName(dir_.path()).constData(), uid_, gid_) != 0)
                return u"cannot hand the folder to nobody"_s;
        }
        QString error =
            Run(bin_ + u"/initdb"_s,
                {u"-D"_s, dataDir(), u"-U"_s, QString::fromLatin1(kOwner), u"--auth-local=trust"_s,
                 u"--encoding=UTF8"_s, u"--locale=C"_s, u"--no-sync"_s});
        if (!error.isEmpty()) return error;
        // The password user is asked for one; everyone else is trusted on the socket.
        QFile hba(dataDir() + u"/pg_hba.conf"_s);
        if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return u"cannot write pg_hba.conf"_s;
        hba.write(QByteArray("local all ") + kPasswordUser +
                  " scram-sha-256\nlocal all all trust\n");
        hba.close();
        if (uid_ != 0 && ::chown(QFile::encodeName(hba.fileName()).constData(), uid_, gid_) != 0)
            return u"cannot hand pg_hba.conf to nobody"_s;
        error = StartAgain();
        if (!error.isEmpty()) return error;
        return Psql(u"postgres"_s,
                    QString::fromLatin1("CREATE ROLE %1 LOGIN PASSWORD '%2'")
                        .arg(QString::fromLatin1(kPasswordUser), QString::fromLatin1(kPassword)));
    }

    QString StartAgain() {
        QString options = u"-k "_s + dir_.path() + u" -c listen_addresses= -p 5432"_s;
        if (!durable_) options += u" -c fsync=off -c full_page_writes=off"_s;
        const QString error =
            Run(bin_ + u"/pg_ctl"_s, {u"-D"_s, dataDir(), u"-l"_s, dir_.path() + u"/log"_s, u"-o"_s,
                                      options, u"-w"_s, u"-t"_s, u"60"_s, u"start"_s});
        running_ = error.isEmpty();
        return error;
    }

    QString Stop() {
        if (!running_) return {};
        running_ = false;
        return Run(bin_ + u"/pg_ctl"_s,
                   {u"-D"_s, dataDir(), u"-m"_s, u"fast"_s, u"-w"_s, u"-t"_s, u"60"_s, u"stop"_s});
    }

    // A libpq URI of database `db` as `user`.
    QString Uri(const QString& db = u"postgres"_s,
                const QString& user = QString::fromLatin1(kOwner)) const {
        return u"postgresql:///"_s + QString::fromLatin1(QUrl::toPercentEncoding(db)) +
               u"?host="_s + QString::fromLatin1(QUrl::toPercentEncoding(dir_.path())) +
               u"&port=5432&user="_s + QString::fromLatin1(QUrl::toPercentEncoding(user));
    }

    // Runs SQL through psql as the owner; empty on success, else psql's words.
    QString Psql(const QString& db, const QString& sql,
                 const QString& user = QString::fromLatin1(kOwner)) const {
        QProcess psql;
        psql.start(u"psql"_s, {u"-X"_s, u"-q"_s, u"-v"_s, u"ON_ERROR_STOP=1"_s, u"-d"_s,
                               Uri(db, user), u"-c"_s, sql});
        psql.waitForFinished(60000);
        if (psql.exitStatus() == QProcess::NormalExit && psql.exitCode() == 0) return {};
        return QString::fromUtf8(psql.readAllStandardError());
    }
    // One value from psql.
    QString Query(const QString& db, const QString& sql) const {
        QProcess psql;
        psql.start(u"psql"_s, {u"-X"_s, u"-A"_s, u"-t"_s, u"-d"_s, Uri(db), u"-c"_s, sql});
        psql.waitForFinished(60000);
        return QString::fromUtf8(psql.readAllStandardOutput()).trimmed();
    }

    QString socketDir() const { return dir_.path(); }

  private:
    QString dataDir() const { return dir_.path() + u"/data"_s; }

    QString Run(const QString& program, const QStringList& args) const {
        QProcess process;
        process.setWorkingDirectory(dir_.path());
        if (uid_ != 0) {
            process.start(u"setpriv"_s,
                          QStringList{u"--reuid=%1"_s.arg(uid_), u"--regid=%1"_s.arg(gid_),
                                      u"--clear-groups"_s, program} +
                              args);
        } else {
            process.start(program, args);
        }
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0)
            return program + u": "_s + QString::fromUtf8(process.readAllStandardError()) +
                   QString::fromUtf8(process.readAllStandardOutput());
        return {};
    }

    QTemporaryDir dir_;
    QString bin_;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
    bool running_ = false;
    bool durable_ = false;
};

}  // namespace varmok::test
