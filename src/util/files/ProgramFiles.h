#pragma once

#include <QString>

// Files that lie beside the program (res/xml, res/img, sounds) are found from the
// program's own folder, never from the shell's working folder. After installation
// the program sits in bin/ and its files in share/cindermoor.
namespace files {

// The folder that holds res/ and sounds/.
QString programDir();

// programDir() + "/" + relativePath.
QString beside(const QString& relativePath);

// Tests and tools may point the game at another folder.
void setProgramDir(const QString& dir);

} // namespace files
