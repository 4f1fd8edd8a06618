#include "storageFolder.h"

#include "qxzrtfu/tCaseForcer.h"

#include <atomic>
#include <cstdlib>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Longer escaped names would pass the file system's limit of 255 bytes.
constexpr std::size_t kMaxEscapedName = 200;
// No saved object comes near this; a larger file is not one of ours.
constexpr off_t kMaxStoredFile = 1 << 20;

std::mutex folderLock;
// Empty until the folder is first used or set; outlives every caller.
std::string& folder()
{
    static std::string* value = new std::string();
    return *value;
}

// A variable that names an absolute path; relative ones are ignored, as the data-folder
// convention asks.
const char* absoluteVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? value : nullptr;
}

// QXZRTFU_STORAGE (a relative one taken from the working directory of the first use), else
// the user's data folder ($XDG_DATA_HOME, else ~/.local/share) with qxzrtfu/tasks under it;
// empty when no home can be found, and then nothing is read or written.
std::string defaultFolder()
{
    const char* chosen = std::getenv("QXZRTFU_STORAGE");
    if (chosen != nullptr && chosen[0] != '\0')
    {
        std::error_code failed;
        const std::filesystem::path absolute = std::filesystem::absolute(chosen, failed);
        return failed ? std::string() : absolute.string();
    }
    if (const char* data = absoluteVariable("XDG_DATA_HOME")) return std::string(data) + "/qxzrtfu/tasks";
    const char* home = absoluteVariable("HOME");
    if (home == nullptr)
    {
        const passwd* user = ::getpwuid(::getuid());
        if (user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/') home = user->pw_dir;
    }
    return home != nullptr ? std::string(home) + "/.local/share/qxzrtfu/tasks" : std::string();
}

bool kept(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
}

// Empty when there is no folder.
std::string pathOf(const std::string& fileName)
{
    const std::string folder = nQXZRTFU::storageFolder();
    return folder.empty() ? std::string() : folder + "/" + fileName;
}

bool writeAll(int fd, const std::string& contents)
{
    std::size_t done = 0;
    while (done < contents.size())
    {
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}
}

namespace nQXZRTFU
{
std::string storageFolder()
{
    std::lock_guard<std::mutex> guard(folderLock);
    // Chosen once, at first use, so that a later change of the environment or of the
    // working directory never splits one run's tasks over two folders.
    if (folder().empty()) folder() = defaultFolder();
    return folder();
}

void setStorageFolder(const std::string& value)
{
    std::lock_guard<std::mutex> guard(folderLock);
    folder() = value;
}

std::string storedFileName(const std::u16string& name, const char* extension)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (char16_t unit : name)
    {
        const char16_t c = nQXZRTS100::tLocaleConsideringWideStringCaseForcer::toLower(unit);
        if (kept(c))
        {
            escaped += static_cast<char>(c);
            continue;
        }
        escaped += '%';
        for (int shift = 12; shift >= 0; shift -= 4) escaped += hex[(c >> shift) & 0xF];
    }
    if (escaped.empty() || escaped.size() > kMaxEscapedName) return std::string();
    return escaped + extension;
}

tReadResult readStoredFile(const std::string& fileName, std::string& contents)
{
    // Not blocking: a FIFO in the folder is refused below instead of waiting for a writer.
    const int fd =
        ::open(pathOf(fileName).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? tReadResult::missing : tReadResult::damaged;
    struct stat info;
    tReadResult result = tReadResult::read;
    if (::fstat(fd, &info) != 0)
        result = tReadResult::failed;
    else if (!S_ISREG(info.st_mode) || info.st_size > kMaxStoredFile)
        result = tReadResult::damaged;
    contents.clear();
    char block[4096];
    while (result == tReadResult::read)
    {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result = tReadResult::failed;
        if (n <= 0) break;
        contents.append(block, static_cast<std::size_t>(n));
        if (contents.size() > static_cast<std::size_t>(kMaxStoredFile)) result = tReadResult::damaged;
    }
    ::close(fd);
    return result;
}

tWriteResult writeStoredFile(const std::string& fileName, const std::string& contents,
                             bool overwrite)
{
    const std::string target = pathOf(fileName);
    if (target.empty()) return tWriteResult::failed;
    std::error_code ignored;
    std::filesystem::create_directories(storageFolder(), ignored);
    // A name of its own per write, so that two writers never share one.
    static std::atomic<uint64_t> writes{0};
    const std::string partial = target + ".partial" + std::to_string(++writes);
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0644);
    if (fd < 0) return tWriteResult::failed;
    const bool written = writeAll(fd, contents);
    const bool closed = ::close(fd) == 0;
    tWriteResult result = tWriteResult::written;
    if (!written || !closed)
        result = tWriteResult::failed;
    else if (overwrite)
        result = ::rename(partial.c_str(), target.c_str()) == 0 ? tWriteResult::written
                                                                 : tWriteResult::failed;
    else if (::link(partial.c_str(), target.c_str()) != 0)
        result = errno == EEXIST ? tWriteResult::exists : tWriteResult::failed;
    ::unlink(partial.c_str());
    return result;
}
}
