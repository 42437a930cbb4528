#include "services/guest_id.h"

#include <array>
#include <cstdint>
#include <random>

#include "engine/log.h"
#include "engine/runtime.h"

namespace services {

namespace {

constexpr const char* kOpenIdKey = "openid";
constexpr std::size_t kGuestIdLength = 16;

/// A version-4 GUID written as 8-4-4-4-12 lower-case hex digits.
std::string NewGuidText() {
    std::random_device source;
    std::array<std::uint8_t, 16> bytes{};
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(source());
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace

std::string GuestId() {
    auto& prefs = *engine::Runtime::Current().GetPorts().prefs;
    std::string id = prefs.GetString(kOpenIdKey, "");
    if (!id.empty()) return id;
    id = NewGuidText().substr(0, kGuestIdLength);
    if (!prefs.SetString(kOpenIdKey, id)) engine::Log().warn("游客编号未能存下，本次进程内照用");
    return id;
}

}  // namespace services
