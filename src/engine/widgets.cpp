/*
 * Keeps each widget's state twice: in members that game code reads back, and in node properties
 * written through Set. Setters that can notify first settle the new value, store it through their
 * WithoutNotify twin, and fire the callback only if the stored value changed. Numbers and typed
 * text pass through Clamp or Filter on the way in, so callbacks receive the adjusted value rather
 * than the one offered.
 */
#include "engine/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"
#include "engine/text.h"

namespace engine {

Label::Label(Node* parent, std::string name, bool active) : Node(parent, std::move(name), active) {
    Set("text", std::string());
}

void Label::SetText(std::string text) {
    m_text = text;
    Set("text", std::move(text));
}
void Label::SetColor(std::string colour) { Set("color", std::move(colour)); }
void Label::SetRich(bool rich) { Set("rich", rich); }

Image::Image(Node* parent, std::string name, bool active) : Node(parent, std::move(name), active) {
    Set("sprite", std::string());
}

void Image::SetSprite(std::string sprite) {
    m_sprite = sprite;
    Set("sprite", std::move(sprite));
}
void Image::SetColor(std::string colour) { Set("color", std::move(colour)); }
void Image::SetFill(double amount) { Set("fill", std::clamp(amount, 0.0, 1.0)); }
void Image::SetGrey(bool grey) { Set("grey", grey); }
void Image::SetSilhouette(bool silhouette) { Set("silhouette", silhouette); }

Button::Button(Node* parent, std::string name, bool active) : Node(parent, std::move(name), active) {}

Button::Button(Node* parent, std::string name, std::function<void()> onClick, bool active)
    : Node(parent, std::move(name), active) {
    // The parameter hides the member of the same name, hence the explicit this.
    this->onClick.Add(std::move(onClick));
}

Toggle::Toggle(Node* parent, std::string name, bool active) : Node(parent, std::move(name), active) {
    Set("on", false);
}

void Toggle::SetIsOn(bool on) {
    // Returning early on an unchanged state also ends the recursion when a handler sets the same
    // state again.
    if (on == m_on) return;
    SetIsOnWithoutNotify(on);
    onValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    m_on = on;
    Set("on", on);
}

Slider::Slider(Node* parent, std::string name, bool active) : Node(parent, std::move(name), active) {
    Set("min", 0.0);
    Set("max", 1.0);
    Set("value", 0.0);
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    // std::clamp needs min <= max, so a reversed range collapses to its lower end: (5, 2) becomes
    // 5 to 5.
    m_max = std::max(min, max);
    Set("min", static_cast<double>(m_min));
    Set("max", static_cast<double>(m_max));
    // The held value may now lie outside the range. With value 0, a range of 2 to 5 moves it to 2
    // and fires onValueChanged.
    SetValue(m_value);
}

void Slider::SetWholeNumbers(bool whole) {
    m_whole = whole;
    Set("whole", whole);
    SetValue(m_value);
}

float Slider::Clamp(float value) const {
    // NaN compares false with both limits and would pass through std::clamp unchanged.
    if (std::isnan(value)) value = m_min;
    value = std::clamp(value, m_min, m_max);
    if (m_whole) value = static_cast<float>(RoundToInt(value));
    return value;
}

void Slider::SetValue(float value) {
    // Clamping comes before the comparison, so offering 3 to a slider already at its maximum of 1
    // fires nothing.
    value = Clamp(value);
    if (value == m_value) return;
    SetValueWithoutNotify(value);
    onValueChanged(m_value);
}

void Slider::SetValueWithoutNotify(float value) {
    m_value = Clamp(value);
    Set("value", static_cast<double>(m_value));
}

InputField::InputField(Node* parent, std::string name, bool active) : Node(parent, std::move(name), active) {
    Set("text", std::string());
    Set("focused", false);
}

std::string InputField::Filter(std::string text) const {
    std::u32string codes = ToCodePoints(text);
    const auto keep = [this](char32_t c) {
        if (c == U'\n' || c == U'\r' || c == U'\t') return false;
        switch (m_content) {
            case Content::IntegerNumber: return (c >= U'0' && c <= U'9') || c == U'-';
            case Content::DecimalNumber: return (c >= U'0' && c <= U'9') || c == U'-' || c == U'.';
            case Content::Standard:
            case Content::Name: return c >= 0x20;
        }
        return true;
    };
    std::u32string kept;
    for (const char32_t c : codes)
        if (keep(c)) kept += c;
    if (m_content == Content::IntegerNumber || m_content == Content::DecimalNumber) {
        // A sign only in front, one decimal point at most.
        std::u32string clean;
        bool point = false;
        for (const char32_t c : kept) {
            // Judged against what has been kept so far: "--5" gives "-5", and "1-2.5.3" as a
            // decimal gives "12.53".
            if (c == U'-' && !clean.empty()) continue;
            if (c == U'.' && std::exchange(point, true)) continue;
            clean += c;
        }
        kept = std::move(clean);
    }
    // The limit is applied last and counts code points, so characters the filter removed do not
    // use it up.
    if (m_limit > 0 && kept.size() > static_cast<std::size_t>(m_limit)) kept.resize(static_cast<std::size_t>(m_limit));
    return FromCodePoints(kept);
}

void InputField::SetText(std::string text) {
    const std::string before = m_text;
    SetTextWithoutNotify(std::move(text));
    // Compares filtered texts: offering "12a" to an integer field holding "12" fires nothing.
    if (m_text != before) onValueChanged(m_text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    // Counted before the move below and before filtering. With a limit of 3, "12345" offers 5 and
    // keeps 3, so it is clipped; "abc12" in an integer field keeps only 2 and is not.
    const std::size_t offered = ToCodePoints(text).size();
    m_text = Filter(std::move(text));
    // A text cut at the limit says so, so that its panel can tell the player what was dropped.
    const auto limit = static_cast<std::size_t>(m_limit);
    Set("clipped", m_limit > 0 && offered > limit && ToCodePoints(m_text).size() == limit);
    Set("text", m_text);
}

void InputField::SetPlaceholder(std::string placeholder) { Set("placeholder", std::move(placeholder)); }

void InputField::SetContent(Content content) {
    // Applies to texts set from now on; the text already held is not filtered again here.
    m_content = content;
    Set("numeric", content == Content::IntegerNumber || content == Content::DecimalNumber);
}

void InputField::SetCharacterLimit(int limit) {
    // A negative limit becomes 0, which means unlimited.
    m_limit = std::max(0, limit);
    Set("limit", static_cast<double>(m_limit));
}

void InputField::Type(std::string text) { SetText(std::move(text)); }

void InputField::OnTap() {
    m_focused = true;
    Set("focused", true);
}

void InputField::EndEdit() {
    if (!m_focused) return;
    // Cleared before the callback, so a nested EndEdit does nothing and onEndEdit fires once per
    // focus.
    m_focused = false;
    Set("focused", false);
    onEndEdit(m_text);
}

}  // namespace engine
