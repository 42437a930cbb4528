// The analytics SDK as the game uses it: who the player is, properties sent with every event, user
// properties, and events. Its inner working (batching, sending, its clock) is its own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace services {

using PropertyValue = std::variant<bool, std::int64_t, double, std::string>;
/// Named values in the order given.
using Properties = std::vector<std::pair<std::string, PropertyValue>>;

class AnalyticsPort {
public:
    virtual ~AnalyticsPort() = default;

    /// Lets the SDK set its clock by a time server; an empty host keeps the device clock.
    virtual void CalibrateTime(const std::string& ntpHost) = 0;
    /// The player's id, sent with everything that follows.
    virtual void Identify(const std::string& distinctId) = 0;
    virtual void ClearSuperProperties() = 0;
    /// Properties sent with every later event.
    virtual void SetSuperProperties(const Properties& properties) = 0;
    /// Properties computed afresh for every event.
    virtual void SetDynamicSuperProperties(std::function<Properties()> provider) = 0;
    /// The SDK's own app-start and app-end events.
    virtual void EnableAutoTrack() = 0;

    virtual void UserSet(const Properties& properties) = 0;
    /// Keeps the first value ever set of each property.
    virtual void UserSetOnce(const Properties& properties) = 0;
    virtual void UserAdd(const std::string& name, double amount) = 0;

    virtual void Track(const std::string& event, const Properties& properties = {}) = 0;
};

}  // namespace services
