// The save text: a record's JSON, prefixed with its int32 length, scrambled with the table key from the
// first byte, as standard Base64. The reader also takes two older forms that nothing writes any more: a
// uint16 length in place of the int32, and either payload compressed as one zlib stream after scrambling.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace SaveText {

struct Decoded {
    std::string json;
    bool fromCompressed = false;  ///< the text was in the older compressed form
};

/// Throws Game_MemoryStream::TooLong for a JSON of 655,351 bytes or more.
std::string Encode(std::string_view json);
/// The JSON inside a save text, or nothing with the reason in `error`: not Base64, or no length that fits.
std::optional<Decoded> Decode(std::string_view text, std::string* error = nullptr);

/// Standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks).
std::string ToBase64(std::string_view bytes);
/// Nothing on text that is not Base64.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace SaveText
