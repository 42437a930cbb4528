// Any text through the rich-text filter: its output is well-formed UTF-8 when the input is, and holds
// no tag other than the four the game draws.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/text.h"

namespace {

/// Every "<" opens a tag of a name the game draws. Scanned by hand: a regular expression recurses once a
/// character and overflows the stack on a long text.
bool OnlyKnownTags(const std::string& styled) {
    for (auto open = styled.find('<'); open != std::string::npos; open = styled.find('<', open + 1)) {
        std::size_t at = open + 1;
        if (at < styled.size() && styled[at] == '/') ++at;
        const std::size_t from = at;
        while (at < styled.size() && styled[at] >= 'a' && styled[at] <= 'z') ++at;
        const auto close = styled.find('>', at);
        if (at == from || close == std::string::npos) continue;  // no tag
        const std::string name = styled.substr(from, at - from);
        if (name != "b" && name != "font" && name != "a" && name != "br") return false;
        open = close;  // what a tag holds is no tag of its own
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
