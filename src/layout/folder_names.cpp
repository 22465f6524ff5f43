/*
 * Lists a folder's entries through POSIX opendir and readdir and turns each byte name into text
 * with QFile::decodeName.
 */
#include "folder_names.h"

#include <QFile>

#include <dirent.h>
#include <cerrno>
#include <cstring>

namespace varmok {

using namespace Qt::Literals::StringLiterals;

bool ListFolderNames(const QString& folder, QStringList& names, QString& error) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    // errno still holds the failure cause from opendir here.
    if (!dir) {
        error = u"the folder %1 cannot be listed: %2"_s.arg(
            folder, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        names.append(QFile::decodeName(name));
    }
    ::closedir(dir);
    return true;
}

}  // namespace varmok
