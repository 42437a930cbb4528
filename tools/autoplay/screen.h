// What a player sees and can reach on the live trees, and the hands that give input: each tap, drag
// and typing is kept in a short log so that a failure can show what led to it.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <set>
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
/// What the player typed (the hero's name, a child's) is shown as typed, braces and all: the `typed` texts
/// and the hero's name do not count as placeholders.
std::optional<std::string> BadText(engine::Runtime& runtime, const std::set<std::string>& typed = {});
/// The checks on one text, for the tests of this tool's own rules.
bool HasPlaceholder(std::string_view text);
bool HasNonNumber(std::string_view text);

/// Gives input straight to the runtime. A window's hands give the same input as real clicks.
class Hands {
public:
    explicit Hands(Session& session) : m_session(session) {}
    virtual ~Hands() = default;
    Hands(const Hands&) = delete;
    Hands& operator=(const Hands&) = delete;

    /// Each input is followed by one frame, as a window would draw one; false when a player could not.
    bool Tap(engine::Node& node);
    bool Drag(engine::Slider& slider, float value);
    bool Type(engine::InputField& field, const std::string& text);
    /// Game time passes in frames of a sixtieth of a second.
    virtual void Wait(double seconds) { m_session.Wait(seconds); }
    engine::Runtime& Runtime() { return m_session.Runtime(); }

    std::size_t Count() const { return m_count; }
    /// The texts that typing left in fields, where they look like placeholders.
    const std::set<std::string>& TypedBraces() const { return m_typedBraces; }
    /// The last inputs, oldest first, one a line.
    std::string Last() const;

protected:
    /// How each input reaches the game; true when it was delivered. Each is followed by a frame.
    virtual bool GiveTap(engine::Node& node);
    virtual bool GiveDrag(engine::Slider& slider, float value);
    virtual bool GiveType(engine::InputField& field, const std::string& text);
    Session& GetSession() { return m_session; }

private:
    void Note(std::string line, bool delivered);

    Session& m_session;
    std::deque<std::string> m_log;
    std::size_t m_count = 0;
    std::set<std::string> m_typedBraces;
    static constexpr std::size_t kKept = 30;
};

}  // namespace autoplay
