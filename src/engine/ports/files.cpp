/*
 * Reads shipped content files by relative path and refuses paths that lead out of the content
 * folder by their text.
 */
#include "engine/ports/files.h"

#include <fstream>
#include <iterator>

namespace engine {

DiskFiles::DiskFiles(std::filesystem::path contentDir, std::filesystem::path dataDir)
    : m_contentDir(std::filesystem::weakly_canonical(contentDir)), m_dataDir(std::move(dataDir)) {}

std::filesystem::path DiskFiles::ContentPath(const std::string& relativePath) const {
    return (m_contentDir / relativePath).lexically_normal();
}

std::optional<Bytes> DiskFiles::ReadContent(const std::string& relativePath) const {
    const auto path = ContentPath(relativePath);
    // A path given by data must stay inside the data folder.
    const auto inside = path.lexically_relative(m_contentDir);
    // "a/../../x" normalises to a path beside the folder, so its relative form starts with "..".
    // An absolute argument replaces the folder in the join and is caught here too.
    if (inside.empty() || *inside.begin() == "..") return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace engine
