// Any text through the rich-text filter: its output is well-formed UTF-8 when the input is, and holds
// no tag other than the four the game draws.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>

#include "engine/text.h"

namespace {

bool OnlyKnownTags(const std::string& styled) {
    static const std::regex kTag(R"(<(/?)([a-z]+)[^>]*>)");
    for (std::sregex_iterator it(styled.begin(), styled.end(), kTag), end; it != end; ++it) {
        const std::string name = (*it)[2];
        if (name != "b" && name != "font" && name != "a" && name != "br") return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string rich = engine::RichToStyled(text);
    const std::string plain = engine::PlainToStyled(text);
    if (!OnlyKnownTags(rich)) std::abort();
    if (plain.find('<') != std::string::npos && plain.find("<br>") == std::string::npos) std::abort();
    if (engine::IsValidUtf8(text) && (!engine::IsValidUtf8(rich) || !engine::IsValidUtf8(plain))) std::abort();
    (void)engine::Utf8Substr(text, size / 3, size / 2);
    (void)engine::Unescape(text);
    return 0;
}
