// The player's data folder: where it is by default, and the lock that keeps a second copy of the game
// away from it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// The folder under which a player's data lives when no other is given: $XDG_DATA_HOME/lifeledger,
/// or ~/.local/share/lifeledger when that variable is unset, empty or not an absolute path.
std::filesystem::path DefaultDataDir();
/// The same rule from given variables (null for unset); empty when neither gives an absolute path.
std::filesystem::path DataDirFrom(const char* xdgDataHome, const char* home);

/// An exclusive lock on a data folder, held on the open folder for as long as the object lives, so that
/// deleting the lock file does not let a second holder in. The app takes it before it
/// opens anything in the folder, so that two copies of the game never write the same store.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "lifeledger.lock";

    /// Creates the folder when it is missing and locks it; a folder that may not be written is locked
    /// on the folder alone. Null when the folder cannot be made or opened, or another process holds it;
    /// `reason` then says which in one line.
    static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& dir, std::string& reason);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::filesystem::path& Dir() const { return m_dir; }

private:
    DataFolderLock(std::filesystem::path dir, int folderFd, int fd)
        : m_dir(std::move(dir)), m_folderFd(folderFd), m_fd(fd) {}
    std::filesystem::path m_dir;
    int m_folderFd;
    int m_fd;
};

}  // namespace engine
