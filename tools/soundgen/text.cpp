/*
 * Cuts recipe text into words, list pieces and numbers, and formats values for messages. The
 * splitting functions return views into the caller's text, so that text must outlive the results.
 */
#include "soundgen/text.h"

#include <charconv>
#include <cmath>

namespace soundgen {

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        // \r counts as a blank, so lines with Windows endings give the same words.
        const std::size_t start = text.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        // The last word has no blank after it; min turns npos into the end of the text.
        const std::size_t end = std::min(text.size(), text.find_first_of(" \t\r", start));
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// "1,,2" gives "1", "" and "2", and empty text gives one empty piece, so a caller that reads
// numbers sees the gap.
std::vector<std::string_view> CommaList(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = text.find(',', at);
        pieces.push_back(Trim(text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at)));
        if (comma == std::string_view::npos) return pieces;
        at = comma + 1;
    }
}

std::string_view Trim(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
}

// In "C#4" the '#' is inside a word and in "x #4" no blank follows it, so both lines stay whole;
// "x # note" becomes "x ".
std::string_view StripComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '#') continue;
        const bool atWordStart = i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t';
        const bool thenBlank = i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t';
        if (atWordStart && thenBlank) return line.substr(0, i);
    }
    return line;
}

std::optional<double> ToNumber(std::string_view text) {
    // from_chars accepts a minus but no leading plus, so the plus is dropped first.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test rejects leftovers such as "3x", and isfinite rejects "inf" and "nan", which
    // from_chars would accept.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string Quote(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace soundgen

namespace soundgen {

std::string FormatNumber(double value) {
    // The shortest form of a double needs at most 24 characters. to_chars writes no terminator, so
    // the string is built from the range.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

}  // namespace soundgen
