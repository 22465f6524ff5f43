#pragma once

#include <QString>
#include <QStringList>

namespace varmok {

// The names of every entry of a folder (hidden ones too, not "." and ".."), unsorted, of every
// kind: files, folders, pipes, links to nothing. A name that is no valid text in the file-name
// encoding is kept, with U+FFFD for what cannot be decoded (Qt's own listing passes such names
// over without a word), so that it can be told. False with an error text when the folder
// cannot be listed.
bool ListFolderNames(const QString& folder, QStringList& names, QString& error);

}  // namespace varmok
