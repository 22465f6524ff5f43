#pragma once

#include <QString>

namespace varmok {

// Has the system write the file's data to the disk before it returns. Empty on success, else
// the system's description of the failure.
QString SyncFileData(int fd);

// Makes a newly created file's name survive a power cut as well as its data.
QString SyncFolderOf(const QString& path);

}  // namespace varmok
