#include "storageFolder.h"

#include "qxzrtfu/tCaseForcer.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Longer escaped names would pass the file system's limit of 255 bytes.
constexpr std::size_t kMaxEscapedName = 200;
// No saved object comes near this; a larger file is not one of ours.
constexpr off_t kMaxStoredFile = 1 << 20;

std::mutex folderLock;
std::string& folder()
{
    static std::string* value = new std::string("qxzrtfuStorage");  // outlives every caller
    return *value;
}

bool kept(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
}

std::string pathOf(const std::string& fileName) { return nQXZRTFU::storageFolder() + "/" + fileName; }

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
    std::error_code ignored;
    std::filesystem::create_directories(storageFolder(), ignored);
    const std::string target = pathOf(fileName);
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
