/*
 * Measures, cuts, converts and rewrites UTF-8 strings and turns markup into styled text. The
 * functions keep no state: each reads its input and returns a result, and the helpers in the
 * unnamed namespace do the byte-level work. Counting and cutting step by lead byte alone, while
 * conversion to code points repairs malformed input first. Rich and plain text share one escaping
 * helper, so literal characters come out the same from both.
 */
#include "engine/text.h"

#include <utf8.h>

#include <charconv>
#include <optional>

namespace engine {
namespace {

/// Length in bytes of the code point that starts with this byte; 1 for a stray byte.
std::size_t SequenceLength(unsigned char lead) {
    // The high bits of the lead byte give the length: 0xC3 begins with 110, so two bytes; 0xE2
    // begins with 1110, so three.
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xe) return 3;
    if ((lead >> 3) == 0x1e) return 4;
    // Returning 1 rather than 0 for a continuation byte such as 0x80 keeps the scanning loops
    // moving forward.
    return 1;
}

/// Byte offset of code point `index`, or the text's size.
std::size_t ByteOffset(std::string_view text, std::size_t index) {
    std::size_t offset = 0;
    for (std::size_t i = 0; i < index && offset < text.size(); ++i)
        offset += SequenceLength(static_cast<unsigned char>(text[offset]));
    // A sequence cut off at the end can step past the text: a final 0xE2 alone adds 3. The cap
    // keeps the offset valid for substr.
    return std::min(offset, text.size());
}

void AppendCodePoint(std::string& out, char32_t code) {
    // utf8::append throws on surrogates and on values above U+10FFFF, so these become the
    // replacement character first.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
    utf8::append(code, std::back_inserter(out));
}

std::optional<char32_t> ParseHex(std::string_view digits) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars stops at the first character that is not a hex digit and still reports success:
    // "4G" would read as 4. Comparing the end pointer rejects such partial matches, and empty
    // input fails with an error.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return static_cast<char32_t>(value);
}

// Working byte by byte is enough, because the escaped characters are ASCII and never occur inside
// a multi-byte sequence.
void AppendEscaped(std::string& out, std::string_view plain) {
    for (const char c : plain) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '\n': out += "<br>"; break;
            default: out += c;
        }
    }
}

bool IsHexColour(std::string_view value) {
    if (value.size() != 7 && value.size() != 9) return false;
    if (value[0] != '#') return false;
    for (std::size_t i = 1; i < value.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(value[i]))) return false;
    return true;
}

/// Qt's styled text takes #AARRGGBB where the markup says #RRGGBBAA.
std::string QtColour(std::string_view value) {
    if (value.size() == 7) return std::string(value);
    // The alpha pair moves to the front: "#11223344" becomes "#44112233".
    return "#" + std::string(value.substr(7, 2)) + std::string(value.substr(1, 6));
}

}  // namespace

std::size_t Utf8Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count)
        offset += SequenceLength(static_cast<unsigned char>(text[offset]));
    return count;
}

std::string Utf8Substr(std::string_view text, std::size_t start, std::size_t count) {
    const std::size_t begin = ByteOffset(text, start);
    const std::string_view rest = text.substr(begin);
    // The end is counted within the rest, not the whole text, so it is a length from begin. Since
    // begin is at most the text's size, neither substr can throw.
    const std::size_t end = count == std::string_view::npos ? rest.size() : ByteOffset(rest, count);
    return std::string(rest.substr(0, end));
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string out;
    std::string valid;
    // utf8to32 throws on malformed input, so bad sequences are replaced before the conversion.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), 0xFFFD);
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(out));
    return out;
}

std::string FromCodePoints(std::u32string_view text) {
    std::string out;
    for (const char32_t code : text) AppendCodePoint(out, code);
    return out;
}

bool IsValidUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::string FormatList(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size();) {
        if (pattern[i] == '{') {
            const std::size_t close = pattern.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                std::size_t index = 0;
                const auto digits = pattern.substr(i + 1, close - i - 1);
                const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
                // The braces must hold a complete number that has a value. With one value "x",
                // "{0}" gives "x", while "{1}", "{a}" and "{0 }" fall through to the literal copy.
                if (error == std::errc() && end == digits.data() + digits.size() && index < values.size()) {
                    out += values[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        // Copies a single byte, so scanning resumes right after a rejected brace. In "{{0}}" the
        // first brace is copied, then "{0}" is filled, giving "{x}" for the value "x".
        out += pattern[i++];
    }
    return out;
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values) {
    return FormatList(pattern, std::vector<std::string>(values.begin(), values.end()));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position without advancing start, so the loop below would
    // not end.
    if (from.empty()) return std::string(text);
    std::string out;
    std::size_t start = 0;
    // The search resumes behind the match in the source, so inserted text is not searched and
    // matches do not overlap: "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t found; (found = text.find(from, start)) != std::string_view::npos; start = found + from.size()) {
        out.append(text.substr(start, found - start));
        out.append(to);
    }
    out.append(text.substr(start));
    return out;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    if (separator.empty()) {
        parts.emplace_back(text);
        return parts;
    }
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(separator, start)) != std::string_view::npos;
         start = found + separator.size())
        parts.emplace_back(text.substr(start, found - start));
    // The tail is added even when empty: "a,,b" gives three parts, "a," gives two and an empty
    // text gives one.
    parts.emplace_back(text.substr(start));
    return parts;
}

// The result points into the caller's characters and must not outlive them.
std::string_view TrimView(std::string_view text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::string Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        switch (next) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'f': out += '\f'; break;
            case 'v': out += '\v'; break;
            case 'a': out += '\a'; break;
            case 'e': out += '\x1b'; break;
            case 'u':
            case 'x': {
                const std::size_t width = next == 'u' ? 4 : 2;
                // Here i stands on the letter, so the last digit is at i + width and must exist.
                // For "\x41", i is 1 and 3 < 4 holds; the digits give "A" and i moves to 3, the
                // last digit. Too few or bad digits yield just the letter, and what follows is
                // read as ordinary text.
                const auto code = i + width < text.size() ? ParseHex(text.substr(i + 1, width)) : std::nullopt;
                if (code) {
                    AppendCodePoint(out, *code);
                    i += width;
                } else {
                    out += next;
                }
                break;
            }
            default: out += next;
        }
    }
    return out;
}

std::string PlainToStyled(std::string_view plain) {
    std::string out;
    AppendEscaped(out, plain);
    return out;
}

std::string RichToStyled(std::string_view rich) {
    std::string out;
    std::vector<std::string> open;  // closing tags owed, innermost last
    std::size_t i = 0;
    // Consumes the tag if it stands at i; otherwise i stays put, so the next alternative can be
    // tried.
    const auto take = [&](std::string_view tag) {
        if (rich.substr(i, tag.size()) != tag) return false;
        i += tag.size();
        return true;
    };
    while (i < rich.size()) {
        if (rich[i] == '<') {
            if (take("<b>")) {
                out += "<b>";
                open.emplace_back("</b>");
                continue;
            }
            // Any closing tag closes the innermost open element, whatever its name, which keeps
            // the output properly nested. With nothing open it is dropped.
            if (take("</b>") || take("</color>") || take("</link>")) {
                if (!open.empty()) {
                    out += open.back();
                    open.pop_back();
                }
                continue;
            }
            if (rich.substr(i, 7) == "<color=" || rich.substr(i, 6) == "<link=") {
                const bool colour = rich[i + 1] == 'c';
                const std::size_t valueStart = i + (colour ? 7 : 6);
                const std::size_t close = rich.find('>', valueStart);
                if (close != std::string_view::npos) {
                    std::string_view value = rich.substr(valueStart, close - valueStart);
                    // Quotes around the value are optional, and are removed only as a pair.
                    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                        value = value.substr(1, value.size() - 2);
                    if (colour && IsHexColour(value)) {
                        out += "<font color=\"" + QtColour(value) + "\">";
                        open.emplace_back("</font>");
                        i = close + 1;
                        continue;
                    }
                    if (!colour) {
                        out += "<a href=\"";
                        // Escaping the quote character keeps a link target from ending the href
                        // attribute early.
                        AppendEscaped(out, value);
                        out += "\">";
                        open.emplace_back("</a>");
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        // Reached by ordinary characters and by tags that were not accepted. Only one byte is
        // taken, so a rejected "<" is shown literally and the rest of its tag is scanned again.
        AppendEscaped(out, rich.substr(i, 1));
        ++i;
    }
    // Elements left open are closed here, innermost first, so the markup stays balanced.
    while (!open.empty()) {
        out += open.back();
        open.pop_back();
    }
    return out;
}

}  // namespace engine
