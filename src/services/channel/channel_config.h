// The channel configuration: what differs between builds for different channels (the advertising ids,
// the channel's name and three service addresses), read once per process from AutoConfig/ChannelConfig.data.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/tables/abstract_config.h"

namespace services {

/// The keys of the channel configuration, in the order of the file's key names.
enum class ChannelConfigType : int {
    appId = 0,
    codeId = 1,
    channel = 2,
    version_url = 3,
    notice_url = 4,
    update_url = 5,
};

/// The key whose name this is, exactly (case counts, numbers are no names); nothing for any other text.
std::optional<ChannelConfigType> ChannelConfigTypeNamed(std::string_view name);

class ChannelConfig : public AbstractConfig<ChannelConfig> {
public:
    /// The value of a key, or "" when the file had no row for it. The first call loads the file.
    static std::string Get(ChannelConfigType type);
    /// Loads the file, if that has not happened yet.
    static void Init() { Instance(); }

    std::string FileName() const override { return "ChannelConfig.data"; }
    /// Takes one row: a key that is empty, holds "//" (a comment) or names no key is skipped.
    void MakeDic(ReadExcel::GameDataTableParser& parse) override;

    std::unordered_map<ChannelConfigType, std::string> config_content;
};

}  // namespace services
