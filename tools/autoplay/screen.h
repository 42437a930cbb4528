// What a player sees and can reach on the live trees, and the hands that give input: each tap, drag
// and typing is kept in a short log so that a failure can show what led to it.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/session.h"
#include "engine/node.h"
#include "engine/widgets.h"

namespace autoplay {

/// The shown nodes a player could use now, in drawing order.
struct Reachable {
    std::vector<engine::Node*> taps;
    std::vector<engine::Slider*> sliders;
    std::vector<engine::InputField*> fields;
    bool Empty() const { return taps.empty() && sliders.empty() && fields.empty(); }
};
Reachable Collect(engine::Runtime& runtime);

/// The first shown button, slider or field named `name` that a player could use now, or null.
engine::Node* FindTappable(engine::Runtime& runtime, std::string_view name);
/// Whether a shown node of that name exists at all.
engine::Node* FindShown(engine::Runtime& runtime, std::string_view name);

/// A shown text with a placeholder left in it or a number that is none; the node's path and text.
std::optional<std::string> BadText(engine::Runtime& runtime);
/// The checks on one text, for the tests of this tool's own rules.
bool HasPlaceholder(std::string_view text);
bool HasNonNumber(std::string_view text);

class Hands {
public:
    explicit Hands(Session& session) : m_session(session) {}

    /// Each input is followed by one frame, as a window would draw one; false when a player could not.
    bool Tap(engine::Node& node);
    bool Drag(engine::Slider& slider, float value);
    bool Type(engine::InputField& field, const std::string& text);
    void Wait(double seconds) { m_session.Wait(seconds); }
    engine::Runtime& Runtime() { return m_session.Runtime(); }

    std::size_t Count() const { return m_count; }
    /// The last inputs, oldest first, one a line.
    std::string Last() const;

private:
    void Note(std::string line, bool delivered);

    Session& m_session;
    std::deque<std::string> m_log;
    std::size_t m_count = 0;
    static constexpr std::size_t kKept = 30;
};

}  // namespace autoplay
