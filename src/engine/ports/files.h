// The game's two folders: the read-only data folder it ships with, and the player's own data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

class Files {
public:
    virtual ~Files() = default;
    /// All bytes of one file of the read-only data folder, by a "/"-separated path inside it.
    /// Nothing for a missing or unreadable file, or a path that leaves the folder.
    virtual std::optional<Bytes> ReadContent(const std::string& relativePath) const = 0;
    /// The full path of a file of the read-only data folder (for the window's pictures and sounds).
    virtual std::filesystem::path ContentPath(const std::string& relativePath) const = 0;
    /// The player's data folder, which holds the store, logs and screenshots.
    virtual const std::filesystem::path& DataDir() const = 0;
};

/// Files on disk. Paths given to ReadContent never reach outside `contentDir`.
class DiskFiles final : public Files {
public:
    DiskFiles(std::filesystem::path contentDir, std::filesystem::path dataDir);
    std::optional<Bytes> ReadContent(const std::string& relativePath) const override;
    std::filesystem::path ContentPath(const std::string& relativePath) const override;
    const std::filesystem::path& DataDir() const override { return m_dataDir; }

private:
    std::filesystem::path m_contentDir;
    std::filesystem::path m_dataDir;
};

}  // namespace engine
