/*
 * Writes outgoing messages as ASCII JSON and splits received texts into a name and a body.
 * MessageBody collects the fields, ToJson writes them through JsonString and JsonDouble, and
 * MessageText puts the name in front; ReadServerMessage goes the other way.
 */
#include "online/link/message_text.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/text.h"
#include "foundation/stream/json_tools.h"

namespace online {

namespace {

void AppendUnit(std::string& out, std::uint32_t unit) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
}

}  // namespace

std::string JsonString(std::string_view utf8) {
    std::string out = "\"";
    for (const char32_t point : engine::ToCodePoints(utf8)) {
        if (point == U'"' || point == U'\\') {
            out += '\\';
            out += static_cast<char>(point);
        } else if (point >= 0x20 && point <= 0x7E) {
            out += static_cast<char>(point);
        } else if (point > 0xFFFF) {
            // A character beyond 0xFFFF needs two UTF-16 units. For U+1F600 the rest is 0xF600;
            // its upper bits 0x3D give D83D and its lower ten bits 0x200 give DE00.
            const std::uint32_t rest = static_cast<std::uint32_t>(point) - 0x10000;
            AppendUnit(out, 0xD800 + (rest >> 10));
            AppendUnit(out, 0xDC00 + (rest & 0x3FF));
        } else {
            AppendUnit(out, static_cast<std::uint32_t>(point));
        }
    }
    out += '"';
    return out;
}

std::string JsonDouble(double value) {
    // JSON has no word for these; the server reads them as nothing.
    if (!std::isfinite(value)) return "null";
    // Fixed notation while the whole part has at most 15 digits, as the server's own writer does.
    constexpr double kExponentFrom = 1e15;
    char buffer[64];
    // The limit itself is already scientific: 999999999999999 is written 999999999999999.0, and
    // 1e15 is written 1E+15.
    const auto format = std::fabs(value) < kExponentFrom ? std::chars_format::fixed : std::chars_format::scientific;
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    std::string text(buffer, written.ptr);
    for (char& c : text)
        if (c == 'e') c = 'E';
    // Runs after the e has become E, so a text with an exponent gets no ".0".
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

MessageBody& MessageBody::Add(std::string key, std::string value) { return AddValue(std::move(key), std::move(value)); }

// A list keeps the order of the calls, which a sorted map would lose. A key is not looked up
// first, so adding it twice writes it twice.
MessageBody& MessageBody::AddValue(std::string key, Value value) {
    m_fields.emplace_back(std::move(key), std::move(value));
    return *this;
}

std::string MessageBody::ToJson() const {
    std::string out = "{";
    for (const auto& [key, value] : m_fields) {
        // More than the opening brace in the text means that a field precedes this one.
        if (out.size() > 1) out += ',';
        out += JsonString(key);
        out += ':';
        // The type passed to Add decides the form: a whole 5 is written 5, a double 5 is written
        // 5.0 and a string "5" keeps its quotes.
        if (const auto* text = std::get_if<std::string>(&value)) {
            out += JsonString(*text);
        } else if (const auto* whole = std::get_if<std::int64_t>(&value)) {
            out += std::to_string(*whole);
        } else {
            out += JsonDouble(std::get<double>(value));
        }
    }
    out += '}';
    return out;
}

std::string MessageText(std::string_view funcName, const MessageBody& body) {
    std::string out = "[" + JsonString(funcName);
    if (!body.Empty()) out += "," + body.ToJson();
    out += "]";
    return out;
}

std::optional<ServerMessage> ReadServerMessage(std::string_view text) {
    // No exception on bad JSON: the result is then a discarded value, which is no array and falls
    // through to the text cutting below.
    const auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    if (parsed.is_array() && !parsed.empty() && parsed[0].is_string()) {
        if (parsed.size() == 1) return ServerMessage{parsed[0].get<std::string>(), {}};
        // The string is returned unescaped, so a body sent as JSON inside a string reaches the
        // listeners as plain JSON. The size test above guarantees that the second element exists.
        if (parsed[1].is_string()) return ServerMessage{parsed[0].get<std::string>(), parsed[1].get<std::string>()};
    }
    // An object body (or a text the JSON reader refuses) is cut out of the text as it stands.
    auto name = JsonTools::GetFuncName(text);
    auto body = JsonTools::GetFuncBody(text);
    if (!name || !body) return std::nullopt;
    return ServerMessage{std::move(*name), std::move(*body)};
}

}  // namespace online
