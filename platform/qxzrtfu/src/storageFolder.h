// The folder the simulation saves tasks and channels in, and the only way it touches files.
//
// Names come from the host, so none is used as a path: a stored file's name is the object's
// name escaped to letters, digits, '_' and '-' (everything else as %XXXX), so no name can
// reach outside the folder. What is read back is checked before it is trusted.
#pragma once
#include <string>

namespace nQXZRTFU
{
// The folder a user finds saved tasks in: $QXZRTFU_STORAGE, else $XDG_DATA_HOME/qxzrtfu/tasks,
// else ~/.local/share/qxzrtfu/tasks (only absolute settings count), chosen at first use and
// created, with its parents, at the first save. The test control can set another; setting
// an empty one goes back to the default, chosen again at its next use.
std::string storageFolder();
void setStorageFolder(const std::string& folder);

// The stored file's name for the object `name` (letter case folded, since names are compared
// without it), with `extension`; empty when the name is empty or too long for a file name.
std::string storedFileName(const std::u16string& name, const char* extension);

enum class tReadResult
{
    read,
    missing,
    damaged,  // not a plain file, or larger than any saved object
    failed,
};
tReadResult readStoredFile(const std::string& fileName, std::string& contents);

enum class tWriteResult
{
    written,
    exists,  // and overwriting was not asked for
    failed,
};
// Writes the whole file or nothing: a reader never sees a half-written one.
tWriteResult writeStoredFile(const std::string& fileName, const std::string& contents,
                             bool overwrite);
}
