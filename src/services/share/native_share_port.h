// The platform's share sheet: it is handed one picture file and lets the player send it somewhere.
// Whether the player shared it or cancelled is not reported back.
#pragma once

#include <filesystem>

namespace services {

class NativeSharePort {
public:
    virtual ~NativeSharePort() = default;
    virtual void ShareFile(const std::filesystem::path& file) = 0;
};

}  // namespace services
