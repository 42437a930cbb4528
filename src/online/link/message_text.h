// The JSON texts of the link's messages. A sent message is the array [name, body] written as plain
// ASCII, the body's keys in the order they were set; a received one is read back into a name and the
// body text that its listeners get.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace online {

/// The body of a sent message: keys in the order set, values written as the server reads them.
class MessageBody {
public:
    MessageBody& Add(std::string key, std::string value);
    MessageBody& Add(std::string key, const char* value) { return Add(std::move(key), std::string(value)); }
    MessageBody& Add(std::string key, std::int32_t value) { return AddValue(std::move(key), std::int64_t{value}); }
    MessageBody& Add(std::string key, std::int64_t value) { return AddValue(std::move(key), value); }
    MessageBody& Add(std::string key, double value) { return AddValue(std::move(key), value); }
    bool Empty() const { return m_fields.empty(); }
    /// The object's text: {"key":value,...}.
    std::string ToJson() const;

private:
    using Value = std::variant<std::string, std::int64_t, double>;
    MessageBody& AddValue(std::string key, Value value);
    std::vector<std::pair<std::string, Value>> m_fields;
};

/// A string as JSON: quoted, with the quote and the backslash escaped and every character outside
/// 0x20..0x7E as \u and four upper-case hex digits (UTF-16 units), so the text is plain ASCII.
std::string JsonString(std::string_view utf8);
/// A double as the server reads it: shortest decimal text, an exponent as "E+15", and ".0" appended
/// when the text has neither a point nor an exponent (1234567 is written 1234567.0).
std::string JsonDouble(double value);

/// The text of a message (`JsonTools.JsonDataToJson`): ["name"] for an empty body, else ["name",{...}].
std::string MessageText(std::string_view funcName, const MessageBody& body);

/// A received text read as a message: its name and the body its listeners get.
struct ServerMessage {
    std::string name;
    std::string body;
};

/// Reads a received text. A JSON array of a name and a JSON string gives the string's content; a name
/// alone gives an empty body; otherwise the name is the text between the first two quotes and the body
/// runs from the first "{" up to the last character. Anything else is no message.
std::optional<ServerMessage> ReadServerMessage(std::string_view text);

}  // namespace online
