#include "foundation/stream/json_tools.h"

#include <nlohmann/json.hpp>

namespace JsonTools {

using nlohmann::ordered_json;

std::string JsonDataToJson(std::string_view funcName, std::string_view bodyJson) {
    ordered_json message = ordered_json::array({std::string(funcName)});
    if (!bodyJson.empty()) {
        auto body = ordered_json::parse(bodyJson);
        // The server expects an empty body to be left out: the heart beat is ["heart_beat"].
        if (!body.is_null() && !(body.is_object() && body.empty())) message.push_back(std::move(body));
    }
    return message.dump();
}

std::string StrToJson(std::string_view funcName, std::string_view funcValue) {
    std::string text = "[\"";
    text += funcName;
    text += "\",";
    text += funcValue;
    text += "]";
    return text;
}

ordered_json JsonToJsonData(std::string_view json) { return ordered_json::parse(json); }

std::optional<std::string> GetFuncName(std::string_view json) {
    const auto first = json.find('"');
    if (first == std::string_view::npos) return std::nullopt;
    const auto second = json.find('"', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    return std::string(json.substr(first + 1, second - first - 1));
}

std::optional<std::string> GetFuncBody(std::string_view json) {
    // The server's text comes from outside: without a "{" there is no body, and the link drops it.
    const auto brace = json.find('{');
    if (brace == std::string_view::npos) return std::nullopt;
    return std::string(json.substr(brace, json.size() - 1 - brace));
}

}  // namespace JsonTools
