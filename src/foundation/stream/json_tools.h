// The message text that the online link frames and sends: a JSON array of a message name and a body.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace JsonTools {

/// The compact JSON text of ["name", body]. `bodyJson` is JSON text; an empty body (no text, null, or an
/// empty object) adds nothing, so the heart beat is ["heart_beat"]. Throws on body text that is not JSON.
std::string JsonDataToJson(std::string_view funcName, std::string_view bodyJson);
/// "[\"" + name + "\"," + value + "]", the value inserted as it stands and the name not escaped.
std::string StrToJson(std::string_view funcName, std::string_view funcValue);
/// The text as a dynamic JSON value; throws on text that is not JSON.
nlohmann::ordered_json JsonToJsonData(std::string_view json);
/// The text between the first and the second double quote; nothing when there are fewer than two.
std::optional<std::string> GetFuncName(std::string_view json);
/// The text from the first "{" up to, not including, the last character; nothing without a "{".
std::optional<std::string> GetFuncBody(std::string_view json);

}  // namespace JsonTools
