/*
 * On Unix, when XDG_RUNTIME_DIR is unset, creates a per-user runtime folder under the temp path
 * and exports it; other platforms do nothing.
 */
#include "settings/runtime_folder.h"

#include <QByteArray>
#include <QDir>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace varmok {

void PrepareRuntimeFolder() {
#ifdef Q_OS_UNIX
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const uid_t uid = ::geteuid();
    const passwd* user = ::getpwuid(uid);
    const QByteArray name = user ? QByteArray(user->pw_name) : QByteArray::number(uid);
    const QByteArray folder = QDir::tempPath().toLocal8Bit() + "/runtime-" + name;
    ::mkdir(folder.constData(), 0700);
    struct stat made {};
    // lstat rejects a symlink; the folder must also be owned by this user and give no group or
    // other access.
    if (::lstat(folder.constData(), &made) != 0 || !S_ISDIR(made.st_mode) || made.st_uid != uid ||
        (made.st_mode & 077) != 0)
        return;
    qputenv("XDG_RUNTIME_DIR", folder);
#endif
}

}  // namespace varmok
