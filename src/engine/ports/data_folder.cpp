#include "engine/ports/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kAppFolder = "lifeledger";

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

}  // namespace

std::filesystem::path DataDirFrom(const char* xdgDataHome, const char* home) {
    // Relative values are to be ignored, as the base directory rules say.
    if (IsAbsolute(xdgDataHome)) return std::filesystem::path(xdgDataHome) / kAppFolder;
    if (IsAbsolute(home)) return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
    return {};
}

std::filesystem::path DefaultDataDir() {
    auto dir = DataDirFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!dir.empty()) return dir;
    // No usable HOME: ask the user database, as a login would.
    if (const passwd* user = getpwuid(getuid()); user != nullptr) dir = DataDirFrom(nullptr, user->pw_dir);
    return dir.empty() ? std::filesystem::current_path() / kAppFolder : dir;
}

namespace {

/// The process id the holder wrote into the lock file, when there is one to read.
std::string HolderOf(const std::filesystem::path& file) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    char holder[32] = {};
    const ssize_t got = pread(fd, holder, sizeof holder - 1, 0);
    close(fd);
    std::string pid = got > 0 ? std::string(holder, static_cast<std::size_t>(got)) : std::string();
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    return pid;
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& dir, std::string& reason) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        reason = "cannot create the data folder " + Quoted(dir) + ": " + error.message();
        return nullptr;
    }
    // The lock is held on the folder itself, which stays while anything is in it: a lock file can be
    // deleted under a running game, and a second copy would then lock a new file of the same name.
    const int folder = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        reason = "cannot open the data folder " + Quoted(dir) + ": " + std::strerror(errno);
        return nullptr;
    }
    const auto file = dir / kFileName;
    if (flock(folder, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        if (code == EWOULDBLOCK) {
            // The holder wrote its process id into the file; it makes the message easier to act on.
            const std::string pid = HolderOf(file);
            reason = "another copy of the game is already using the data folder " + Quoted(dir) +
                     (pid.empty() ? std::string() : " (process " + pid + ")");
        } else {
            reason = "cannot lock the data folder " + Quoted(dir) + ": " + std::strerror(code);
        }
        close(folder);
        return nullptr;
    }
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A folder that may not be written is still locked by the lock on the folder itself; the game
        // then reads the save, holds every write and tells the player so.
        return std::unique_ptr<DataFolderLock>(new DataFolderLock(dir, folder, -1));
    }
    if (fd < 0) {
        reason = "cannot open the lock file in the data folder " + Quoted(dir) + ": " + std::strerror(errno);
        close(folder);
        return nullptr;
    }
    // The file is locked as well, as copies of the game that lock only the file expect.
    const std::string pid = std::to_string(getpid()) + "\n";
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        reason = "another copy of the game is already using the data folder " + Quoted(dir);
    } else if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        reason = "the data folder " + Quoted(dir) + " is not writable: " + std::strerror(errno);
    } else {
        return std::unique_ptr<DataFolderLock>(new DataFolderLock(dir, folder, fd));
    }
    close(fd);
    close(folder);
    return nullptr;
}

DataFolderLock::~DataFolderLock() {
    // Closing releases the locks; the file itself stays, as removing it would race a new holder.
    if (m_fd >= 0) close(m_fd);
    close(m_folderFd);
}

}  // namespace engine
