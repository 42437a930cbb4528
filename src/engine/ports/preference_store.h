// The key-value store of strings and numbers that holds everything a player keeps.
#pragma once

#include <optional>
#include <string>

namespace engine {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual std::optional<long long> GetInt(const std::string& key) const = 0;
    virtual std::optional<double> GetFloat(const std::string& key) const = 0;

    /// Each write is durable when it returns true. On false the old value stays and the reason is logged.
    virtual bool SetString(const std::string& key, const std::string& value) = 0;
    virtual bool SetInt(const std::string& key, long long value) = 0;
    virtual bool SetFloat(const std::string& key, double value) = 0;
    virtual bool DeleteKey(const std::string& key) = 0;

    std::string GetString(const std::string& key, const std::string& fallback) const {
        return GetString(key).value_or(fallback);
    }
    long long GetInt(const std::string& key, long long fallback) const { return GetInt(key).value_or(fallback); }
    double GetFloat(const std::string& key, double fallback) const { return GetFloat(key).value_or(fallback); }
};

}  // namespace engine
