// Reading the line-based recipe texts: words, comments, numbers.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

/// Splits at blanks.
std::vector<std::string_view> Words(std::string_view text);
/// Splits at commas; empty pieces are kept so that a stray comma is caught.
std::vector<std::string_view> CommaList(std::string_view text);
std::string_view Trim(std::string_view text);
/// A comment starts at a '#' that begins a word and is followed by a blank or the line's end ("#4" is a sharp).
std::string_view StripComment(std::string_view line);
/// A plain decimal number, read the same in every locale.
std::optional<double> ToNumber(std::string_view text);
std::string Quote(std::string_view text);
/// The shortest text that reads back as the same number ("0.5", "300"), for messages.
std::string FormatNumber(double value);

/// Calls `line(number, text)` for every line, comments stripped and blanks trimmed.
template <class Visit>
void ForEachLine(std::string_view text, Visit&& line) {
    std::size_t at = 0;
    int number = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.size(), text.find('\n', at));
        line(++number, Trim(StripComment(text.substr(at, end - at))));
        at = end + 1;
    }
}

}  // namespace soundgen
