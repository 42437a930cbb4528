/*
 * Expands percentage items in a text, scanning from left to right and copying what lies between
 * them.
 */
#include "economy/common/format_items.h"

#include <cmath>

#include "foundation/format/number_text.h"

namespace economy {

std::string FormatPercentItem(std::string_view text, int index, double fraction) {
    const std::string head = "{" + std::to_string(index) + ":P";
    std::string result;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(head, from);
        const std::size_t close = at == std::string_view::npos ? at : text.find('}', at);
        // The closing brace must follow exactly one digit: in "{0:P1}" the head takes four
        // characters, so the brace belongs at offset 5. An item such as "{0:P}" ends the scan, and
        // the rest is copied as it stands.
        if (at == std::string_view::npos || close == std::string_view::npos || close != at + head.size() + 1 ||
            !std::isdigit(static_cast<unsigned char>(text[at + head.size()]))) {
            result += text.substr(from);
            return result;
        }
        const int decimals = text[at + head.size()] - '0';
        result += text.substr(from, at - from);
        result += NumberText::Grouped(fraction * 100, decimals) + "%";
        from = close + 1;
    }
}

}  // namespace economy
