// Small records that the game keeps but no rule reads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

/// Kept by the scene switcher; nothing reads the flag.
struct SceneMidData {
    bool tag_scienceTreeGuid = false;
};

/// The shape of a location reply; nothing fills or reads it.
struct localData {
    struct AddressDetail {
        std::string city, city_code, district, province, street, street_number;
    };
    struct Content {
        std::string address;
        AddressDetail address_detail;
        std::int64_t point = 0;
    };
    std::string address;
    Content content;
    std::int32_t status = 0;
};

namespace LoadAsset {
/// The file of a packaged picture by its resource path ("art/<path>.svg"), or nothing when absent.
std::optional<std::filesystem::path> LoadSprite(const std::string& path);
}  // namespace LoadAsset
