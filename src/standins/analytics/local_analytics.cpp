/*
 * Writes analytics calls as JSON lines to a local file. The event and user-property methods go
 * through Write, which tests consent, stamps the line and merges the properties, then through
 * Append, which bounds the file size. The identity and the super properties are held in memory and
 * read when a line is written, so a change affects later lines alone.
 */
#include "standins/analytics/local_analytics.h"

#include <chrono>
#include <fstream>
#include <system_error>

#include "engine/log.h"
#include "engine/runtime.h"
#include "nlohmann/json.hpp"

namespace standins {

namespace {

using nlohmann::ordered_json;

ordered_json ToJson(const services::PropertyValue& value) {
    return std::visit([](const auto& v) { return ordered_json(v); }, value);
}

void Put(ordered_json& object, const services::Properties& properties) {
    for (const auto& [name, value] : properties) object[name] = ToJson(value);
}

/// UTC, to the millisecond, in ISO form.
std::string Stamp(engine::WallTime time) {
    using namespace std::chrono;
    // Splits the time into a whole day and the rest: 90,061,234 ms after the epoch is day 1 and
    // 01:01:01.234, written as 1970-01-02T01:01:01.234Z. Flooring keeps the rest non-negative for
    // times before 1970 as well.
    const auto ms = floor<milliseconds>(time);
    const auto day = floor<days>(ms);
    const year_month_day date{day};
    const hh_mm_ss clock{ms - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return text;
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path dataDir, std::function<bool()> consented)
    : m_dir(std::move(dataDir)), m_file(m_dir / kFileName), m_consented(std::move(consented)) {}

LocalAnalytics::~LocalAnalytics() {
    // The quit handler holds a pointer to this object, so it must be removed before the object
    // goes; the runtime may already be gone.
    if (m_quitHooked && engine::Runtime::Exists()) engine::Runtime::Current().onQuit.RemoveAll(this);
}

void LocalAnalytics::CalibrateTime(const std::string&) {}

void LocalAnalytics::Identify(const std::string& distinctId) { m_distinctId = distinctId; }

void LocalAnalytics::ClearSuperProperties() { m_superProperties.clear(); }

void LocalAnalytics::SetSuperProperties(const services::Properties& properties) {
    for (const auto& property : properties) {
        // Removes the older entry first, so a name is held once, with its newest value.
        std::erase_if(m_superProperties, [&](const auto& held) { return held.first == property.first; });
        m_superProperties.push_back(property);
    }
}

void LocalAnalytics::SetDynamicSuperProperties(std::function<services::Properties()> provider) {
    m_dynamic = std::move(provider);
}

void LocalAnalytics::EnableAutoTrack() {
    Track("app_start", {});
    // The flag keeps a second call from adding another quit handler, which would write app_end
    // twice.
    if (!m_quitHooked && engine::Runtime::Exists()) {
        engine::Runtime::Current().onQuit.Add([this] { Track("app_end", {}); }, this);
        m_quitHooked = true;
    }
}

void LocalAnalytics::UserSet(const services::Properties& properties) { Write("user_set", "", properties, false); }

void LocalAnalytics::UserSetOnce(const services::Properties& properties) {
    Write("user_set_once", "", properties, false);
}

void LocalAnalytics::UserAdd(const std::string& name, double amount) { Write("user_add", "", {{name, amount}}, false); }

void LocalAnalytics::Track(const std::string& event, const services::Properties& properties) {
    Write("track", event, properties, true);
}

void LocalAnalytics::Write(const std::string& type, const std::string& name, const services::Properties& properties,
                           bool withSuperProperties) {
    // An empty consent function counts as a refusal. A dropped line is not kept for later, even if
    // the player agrees afterwards.
    if (!m_consented || !m_consented()) return;
    ordered_json line;
    line["time"] = Stamp(engine::Runtime::Current().Now());
    line["type"] = type;
    if (!name.empty()) line["event"] = name;
    line["distinct_id"] = m_distinctId;
    ordered_json values = ordered_json::object();
    if (withSuperProperties) {
        // Later values replace earlier ones of the same name: with 1 among the super properties, 2
        // from the provider and 3 in the call, the line holds 3.
        Put(values, m_superProperties);
        if (m_dynamic) Put(values, m_dynamic());
    }
    Put(values, properties);
    line["properties"] = std::move(values);
    Append(line.dump());
}

void LocalAnalytics::Append(const std::string& line) {
    std::error_code error;
    std::filesystem::create_directories(m_dir, error);
    const auto size = std::filesystem::file_size(m_file, error);
    // The extra 1 is the line break. With 262,000 bytes in the file, a line of 143 reaches the
    // bound of 262,144 exactly and is still appended; one of 144 sets the file aside first.
    if (!error && size + line.size() + 1 > kMaxBytes) {
        std::filesystem::rename(m_file, m_dir / kOldFileName, error);
        // A file that cannot be set aside is dropped, so that the bound holds whatever happens.
        if (error) std::filesystem::remove(m_file, error);
    }
    // Binary mode keeps the line break at one byte on every platform, as the size test assumes.
    std::ofstream out(m_file, std::ios::binary | std::ios::app);
    out << line << '\n';
    if (!out) engine::Log().warn("analytics: cannot write {}", m_file.string());
}

}  // namespace standins
