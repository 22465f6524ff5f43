#pragma once

#include <QString>

namespace varmok {

// Where a program folder came from.
enum class ProgramFolderSource {
    Given,     // --home
    Portable,  // the executable's own folder, which holds sekonic.ini
    User,      // the user's data folder, $XDG_DATA_HOME/varmok
};

// The places a program folder is chosen from.
struct ProgramFolderPlaces {
    QString given;             // --home; empty when not given
    QString executableFolder;  // the folder of the running program
    QString userFolder;        // $XDG_DATA_HOME/varmok (~/.local/share/varmok)
    QString exampleFolder;     // layouts a new user folder starts with; may not exist
};

struct ProgramFolder {
    QString path;  // absolute
    ProgramFolderSource source = ProgramFolderSource::Given;
    bool created = false;  // made at this start, and seeded with the example layouts
    QString problem;       // why it could not be made or seeded; the path serves all the same
};

// The program folder: sekonic.ini, the layouts and the UTF-8 copy. --home when given; the
// executable's folder when it holds sekonic.ini (a portable copy); else the user's data folder,
// created at the first start with the example layouts in it, since an installed program's own
// folder is not the user's to write.
ProgramFolder ChooseProgramFolder(const ProgramFolderPlaces& places);

// The places of the running program: its folder, the user's data folder and the example
// installed beside the program.
ProgramFolderPlaces InstalledPlaces(const QString& given);

// "Program klasörü: PATH" in `language` (1 English, anything else Turkish).
QString ProgramFolderCaption(int language, const QString& path);

}  // namespace varmok
