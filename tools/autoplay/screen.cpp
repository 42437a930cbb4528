/*
 * Reads the live node trees for the policies and delivers their input. Visit walks what is shown,
 * and the searches by name and BadText are built on it, while Collect takes its nodes from
 * TapReachable. Input goes through Hands: the public call notes the node's path, a virtual Give
 * method delivers the input and lets a frame pass, and Note logs the outcome. Typed texts that
 * look like placeholders are remembered, so that a caller can hand them to BadText as the player's
 * own.
 */
#include "autoplay/screen.h"

#include <cmath>
#include <functional>

#include "engine/runtime.h"
#include "engine/tap_reach.h"
#include "engine/text.h"
#include "foundation/save/player_prfs_tools.h"

namespace autoplay {
namespace {

// Goes depth first, a parent before its children. A hidden node is skipped with its whole subtree
// but the walk goes on; a false from `visit` ends it for all the remaining roots too.
void Visit(engine::Runtime& runtime, const std::function<bool(engine::Node&)>& visit) {
    const std::function<bool(engine::Node&)> walk = [&](engine::Node& node) {
        if (!node.IsShown()) return true;
        if (!visit(node)) return false;
        // A handler may change the tree only during input, never while this walks it.
        for (auto* child : node.Children())
            if (!walk(*child)) return false;
        return true;
    };
    for (auto* root : runtime.Roots())
        if (!walk(*root)) return;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// `word` (lower case) standing alone, in any case.
bool HasWord(std::string_view text, std::string_view word) {
    // The bound is written as a sum because the sizes are unsigned: text.size() - word.size()
    // would wrap round when the text is shorter than the word.
    for (std::size_t at = 0; at + word.size() <= text.size(); ++at) {
        bool same = true;
        for (std::size_t i = 0; i < word.size() && same; ++i) {
            char c = text[at + i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            same = c == word[i];
        }
        if (!same) continue;
        // Only letters join a word, so "inf" is found in "-inf" and "inf%" but not in "info".
        const bool before = at > 0 && IsLetter(text[at - 1]);
        const bool after = at + word.size() < text.size() && IsLetter(text[at + word.size()]);
        if (!before && !after) return true;
    }
    return false;
}

}  // namespace

Reachable Collect(engine::Runtime& runtime) {
    Reachable found;
    for (engine::Node* node : engine::TapReachable(runtime)) {
        // The kind is tested before IsTappable, so a slider or field that can also be tapped is
        // listed once, under its own kind.
        if (auto* slider = dynamic_cast<engine::Slider*>(node)) {
            found.sliders.push_back(slider);
        } else if (auto* field = dynamic_cast<engine::InputField*>(node)) {
            found.fields.push_back(field);
        } else if (node->IsTappable()) {
            found.taps.push_back(node);
        }
    }
    return found;
}

engine::Node* FindTappable(engine::Runtime& runtime, std::string_view name) {
    engine::Node* found = nullptr;
    Visit(runtime, [&](engine::Node& node) {
        if (node.Name() != name) return true;
        const bool usable =
            node.IsTappable() || dynamic_cast<engine::InputField*>(&node) || dynamic_cast<engine::Slider*>(&node);
        // A node with the right name that cannot be used now does not end the search; a later one
        // of the same name may still be found.
        if (usable && runtime.CanTap(node)) found = &node;
        return found == nullptr;
    });
    return found;
}

// Unlike FindTappable this does not ask whether the node can be used, so plain labels and panels
// are found too.
engine::Node* FindShown(engine::Runtime& runtime, std::string_view name) {
    engine::Node* found = nullptr;
    Visit(runtime, [&](engine::Node& node) {
        if (node.Name() == name) found = &node;
        return found == nullptr;
    });
    return found;
}

bool HasPlaceholder(std::string_view text) {
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        // At least one digit is needed: "{0}" and "{12}" match, "{}" and "{a}" do not. After a
        // miss the search resumes one character on, so the second brace of "{{0}" is still tried.
        std::size_t end = at + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
        if (end > at + 1 && end < text.size() && text[end] == '}') return true;
    }
    return false;
}

bool HasNonNumber(std::string_view text) { return HasWord(text, "nan") || HasWord(text, "inf"); }

std::optional<std::string> BadText(engine::Runtime& runtime, const std::set<std::string>& typed) {
    std::optional<std::string> bad;
    std::vector<std::string> own(typed.begin(), typed.end());
    if (PlayerPrfsTools::HasInstance() && !PlayerPrfsTools::PlayData().name.empty())
        own.push_back(PlayerPrfsTools::PlayData().name);
    const auto withoutOwn = [&](std::string text) {
        for (const auto& words : own) text = engine::ReplaceAll(text, words, "");
        return text;
    };
    const auto check = [&](const engine::Node& node, const std::string& key, const std::string& text) {
        // The player's own words are taken out only when the text looks bad as it stands. With
        // "{0}" typed as a name, "Hello {0}" becomes "Hello " and passes, while "{0} met {1}"
        // still holds "{1}" and is reported.
        if (HasPlaceholder(text) && HasPlaceholder(withoutOwn(text)))
            bad = "unfilled placeholder at " + node.Path() + " (" + key + "): " + text;
        else if (HasNonNumber(text))
            bad = "not a number at " + node.Path() + " (" + key + "): " + text;
    };
    Visit(runtime, [&](engine::Node& node) {
        // A field shows what the player typed, which may be anything.
        if (dynamic_cast<engine::InputField*>(&node)) return true;
        if (auto* label = dynamic_cast<engine::Label*>(&node)) check(node, "text", label->GetText());
        for (const auto& [key, value] : node.Properties()) {
            if (const auto* text = std::get_if<std::string>(&value)) check(node, key, *text);
            // A numeric property is tested by its value, since it may be NaN or infinite without
            // any text showing it.
            if (const auto* number = std::get_if<double>(&value); number && !std::isfinite(*number))
                bad = "not a number at " + node.Path() + " (" + key + ")";
        }
        // The walk stops after the first node with a fault; if several of its values are bad, the
        // last one checked is reported.
        return !bad;
    });
    return bad;
}

bool Hands::Tap(engine::Node& node) {
    // The path is taken before the input, because the tap or the frame after it may change the
    // tree; Drag and Type do the same.
    const std::string path = node.Path();
    const bool delivered = GiveTap(node);
    Note("tap " + path, delivered);
    return delivered;
}

bool Hands::Drag(engine::Slider& slider, float value) {
    const std::string path = slider.Path();
    const bool delivered = GiveDrag(slider, value);
    Note("drag " + path + " to " + std::to_string(value), delivered);
    return delivered;
}

bool Hands::Type(engine::InputField& field, const std::string& text) {
    const std::string path = field.Path();
    const bool delivered = GiveType(field, text);
    // Only typed texts that look like placeholders are kept: stripping a typed "0" from texts would hide
    // a real "{0}".
    if (std::string held(engine::TrimView(field.Text())); HasPlaceholder(held)) m_typedBraces.insert(std::move(held));
    Note("type \"" + text.substr(0, 60) + (text.size() > 60 ? "…" : "") + "\" into " + path, delivered);
    return delivered;
}

bool Hands::GiveTap(engine::Node& node) {
    const bool delivered = Runtime().Tap(node);
    // The frame passes even when the tap was refused, so game time moves on with each attempt.
    m_session.Wait(Session::kFrame);
    return delivered;
}

bool Hands::GiveDrag(engine::Slider& slider, float value) {
    const bool delivered = Runtime().Drag(slider, value);
    m_session.Wait(Session::kFrame);
    return delivered;
}

bool Hands::GiveType(engine::InputField& field, const std::string& text) {
    const bool delivered = Runtime().Type(field, text);
    m_session.Wait(Session::kFrame);
    return delivered;
}

void Hands::Note(std::string line, bool delivered) {
    // Refused inputs count as well, and the numbers run on when old lines are dropped: after 35
    // inputs the log holds 6 to 35.
    ++m_count;
    if (!delivered) line += " (refused)";
    m_log.push_back(std::to_string(m_count) + ": " + std::move(line));
    if (m_log.size() > kKept) m_log.pop_front();
}

std::string Hands::Last() const {
    std::string lines;
    for (const auto& line : m_log) lines += "  " + line + "\n";
    return lines;
}

}  // namespace autoplay
