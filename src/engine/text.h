// UTF-8 text: counted and cut by code point, placeholders filled in one pass.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Number of code points; invalid bytes count one each.
std::size_t Utf8Length(std::string_view text);
/// The code points [start, start + count) of the text; out-of-range parts are cut off.
std::string Utf8Substr(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos);
/// The text as code points, and back.
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view text);
/// Whether the text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

/// Fills `{0}`, `{1}` ... in one pass, so a value that itself contains "{1}" stays as it is.
/// A placeholder without a value, and "{{"/"}}", stay literally.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values);
std::string FormatList(std::string_view pattern, const std::vector<std::string>& values);
/// Replaces every occurrence of `from` by `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string_view TrimView(std::string_view text);

/// Resolves backslash escapes as a regular-expression unescape does: \n \t \r \\ \uXXXX \xXX, and a
/// backslash before any other character yields that character.
std::string Unescape(std::string_view text);

/// The text with rich-text markup kept to colour, bold and links and made safe to show as styled text:
/// <color=#RRGGBB[AA]>..</color>, <b>..</b> and <link=target>..</link>; every other "<", ">" and "&" is
/// shown literally. A typed or received name goes through `PlainToStyled` instead.
std::string RichToStyled(std::string_view rich);
/// A plain text made safe to show as styled text, drawn literally.
std::string PlainToStyled(std::string_view plain);

}  // namespace engine
