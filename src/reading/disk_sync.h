#pragma once

#include <QString>

namespace varmok {

// Has the system write the file's data to the disk before it returns. 0 on success, else the
// system's error number.
int SyncFileData(int fd);

// Makes a newly created file's name survive a power cut as well as its data; 0 or the error.
int SyncFolderOf(const QString& path);

}  // namespace varmok
