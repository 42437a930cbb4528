// The analytics SDK of this build: every event and user property becomes one JSON line in a file of
// bounded size in the player's data folder. Nothing leaves the machine, and nothing at all is written
// while the player has not agreed to the privacy policy.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "services/analytics/analytics_port.h"

namespace standins {

class LocalAnalytics final : public services::AnalyticsPort {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    /// The file is set aside under this name, replacing an older one, before it would grow past kMaxBytes.
    static constexpr const char* kOldFileName = "analytics.jsonl.1";
    static constexpr std::uintmax_t kMaxBytes = 256 * 1024;

    /// `consented` tells whether the player has agreed; until it does every call is dropped.
    LocalAnalytics(std::filesystem::path dataDir, std::function<bool()> consented);
    ~LocalAnalytics() override;

    void CalibrateTime(const std::string& ntpHost) override;
    void Identify(const std::string& distinctId) override;
    void ClearSuperProperties() override;
    void SetSuperProperties(const services::Properties& properties) override;
    void SetDynamicSuperProperties(std::function<services::Properties()> provider) override;
    void EnableAutoTrack() override;
    void UserSet(const services::Properties& properties) override;
    void UserSetOnce(const services::Properties& properties) override;
    void UserAdd(const std::string& name, double amount) override;
    void Track(const std::string& event, const services::Properties& properties) override;

    const std::filesystem::path& File() const { return m_file; }

private:
    void Write(const std::string& type, const std::string& name, const services::Properties& properties,
               bool withSuperProperties);
    void Append(const std::string& line);

    std::filesystem::path m_dir;
    std::filesystem::path m_file;
    std::function<bool()> m_consented;
    std::string m_distinctId;
    services::Properties m_superProperties;
    std::function<services::Properties()> m_dynamic;
    bool m_quitHooked = false;
};

}  // namespace standins
