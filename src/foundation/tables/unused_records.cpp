/*
 * Finds a packaged picture's file through the runtime's file port.
 */
#include "foundation/tables/unused_records.h"

#include "engine/runtime.h"

namespace LoadAsset {

std::optional<std::filesystem::path> LoadSprite(const std::string& path) {
    const auto file = engine::Runtime::Current().GetPorts().files->ContentPath("art/" + path + ".svg");
    // With an error code, exists() returns false on failure and does not throw.
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return std::nullopt;
    return file;
}

}  // namespace LoadAsset
