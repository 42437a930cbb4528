/*
 * Collects the rows of the channel table in a map and answers look-ups from it; MakeDic has
 * ChannelConfigTypeNamed turn a row's key text into the enum value under which Get later finds the
 * row.
 */
#include "services/channel/channel_config.h"

#include <array>
#include <utility>

namespace services {

namespace {

constexpr std::array<std::pair<std::string_view, ChannelConfigType>, 6> kNames{{
    {"appId", ChannelConfigType::appId},
    {"codeId", ChannelConfigType::codeId},
    {"channel", ChannelConfigType::channel},
    {"version_url", ChannelConfigType::version_url},
    {"notice_url", ChannelConfigType::notice_url},
    {"update_url", ChannelConfigType::update_url},
}};

}  // namespace

std::optional<ChannelConfigType> ChannelConfigTypeNamed(std::string_view name) {
    for (const auto& [text, type] : kNames)
        if (text == name) return type;
    return std::nullopt;
}

std::string ChannelConfig::Get(ChannelConfigType type) {
    const auto& values = Instance().config_content;
    const auto found = values.find(type);
    return found == values.end() ? std::string() : found->second;
}

void ChannelConfig::MakeDic(ReadExcel::GameDataTableParser& parse) {
    const std::string key = Util::ToText(parse.GetFieldValue("keyName"));
    // The "//" counts anywhere in the key, not just in front: "app//Id" is skipped like "//appId".
    if (key.empty() || key.find("//") != std::string::npos) return;
    const auto type = ChannelConfigTypeNamed(key);
    if (!type) return;
    // When a key has two rows, the later one replaces the earlier.
    config_content[*type] = Util::ToText(parse.GetFieldValue("config_content"));
}

}  // namespace services
