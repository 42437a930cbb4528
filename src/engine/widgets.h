// The widgets that controllers hold as members. Each keeps its state as node properties, which a
// view mirrors, and takes input only through the runtime, which decides whether a player could reach it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/callback_list.h"
#include "engine/node.h"

namespace engine {

/// A plain container: a panel, a row, a group. Showing it shows its children.
class Panel : public Node {
public:
    using Node::Node;
};

class Label : public Node {
public:
    Label(Node* parent, std::string name, bool active = true);
    void SetText(std::string text);
    const std::string& GetText() const { return m_text; }
    /// Colour as "#RRGGBB" or "#RRGGBBAA"; empty for the view's default.
    void SetColor(std::string colour);
    /// Rich text keeps colour, bold and links; a name typed or received by the game is never rich.
    void SetRich(bool rich);

    /// A link of rich text was tapped, with its target. Reaches the label only through Runtime::TapLink.
    CallbackList<const std::string&> onLink;

private:
    std::string m_text;
};

class Image : public Node {
public:
    Image(Node* parent, std::string name, bool active = true);
    /// A picture key of the art folder ("goods/1001"), or empty for none.
    void SetSprite(std::string sprite);
    const std::string& Sprite() const { return m_sprite; }
    void SetColor(std::string colour);
    /// 0 to 1, for fill bars and countdown rings.
    void SetFill(double amount);
    void SetGrey(bool grey);
    void SetSilhouette(bool silhouette);

private:
    std::string m_sprite;
};

class Button : public Node {
public:
    Button(Node* parent, std::string name, bool active = true);
    Button(Node* parent, std::string name, std::function<void()> onClick, bool active = true);

    /// The actions of a tap; they may be added, removed and replaced, also while they run.
    CallbackList<> onClick;

    void OnTap() override { onClick(); }
    bool IsTappable() const override { return !onClick.Empty(); }
};

class Toggle : public Node {
public:
    Toggle(Node* parent, std::string name, bool active = true);
    CallbackList<bool> onValueChanged;

    bool IsOn() const { return m_on; }
    /// Sets the state and, when it changes, fires onValueChanged.
    void SetIsOn(bool on);
    /// Sets the state without firing.
    void SetIsOnWithoutNotify(bool on);

    void OnTap() override { SetIsOn(!m_on); }
    bool IsTappable() const override { return true; }

private:
    bool m_on = false;
};

class Slider : public Node {
public:
    Slider(Node* parent, std::string name, bool active = true);
    CallbackList<float> onValueChanged;

    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);
    float Min() const { return m_min; }
    float Max() const { return m_max; }
    float Value() const { return m_value; }
    /// Clamps into the range (and to a whole number when asked) and fires onValueChanged if it changed,
    /// also when set from code.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

private:
    float Clamp(float value) const;

    float m_min = 0;
    float m_max = 1;
    float m_value = 0;
    bool m_whole = false;
};

class InputField : public Node {
public:
    enum class Content { Standard, IntegerNumber, DecimalNumber, Name };

    InputField(Node* parent, std::string name, bool active = true);
    CallbackList<const std::string&> onValueChanged;
    /// Fired when an edit ends: Enter, loss of focus, or a tap elsewhere (before that tap).
    CallbackList<const std::string&> onEndEdit;

    const std::string& Text() const { return m_text; }
    /// Sets the text from code: filtered like typing, fires onValueChanged when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    void SetPlaceholder(std::string placeholder);
    void SetContent(Content content);
    /// Most code points the field holds; 0 for no limit.
    void SetCharacterLimit(int limit);

    bool IsFocused() const { return m_focused; }
    /// The player typed or pasted: the text replaces the field's text, filtered to its content.
    void Type(std::string text);

    void OnTap() override;
    bool IsTappable() const override { return true; }

private:
    friend class Runtime;
    void EndEdit();
    std::string Filter(std::string text) const;

    std::string m_text;
    Content m_content = Content::Standard;
    int m_limit = 0;
    bool m_focused = false;
};

/// Rows made from a template, owned by the list. Clearing waits for the frame's end, because a row's
/// own tap often rebuilds its list.
template <class Row>
class List : public Node {
public:
    using Node::Node;

    template <class... Args>
    Row& Add(Args&&... args) {
        auto& row = *m_rows.emplace_back(std::make_unique<Row>(this, std::forward<Args>(args)...));
        return row;
    }
    void Clear();
    void Remove(Row& row);
    std::size_t Size() const { return m_rows.size(); }
    Row& operator[](std::size_t index) { return *m_rows[index]; }
    const Row& operator[](std::size_t index) const { return *m_rows[index]; }
    auto begin() { return m_rows.begin(); }
    auto end() { return m_rows.end(); }

private:
    std::vector<std::unique_ptr<Row>> m_rows;
};

}  // namespace engine

#include "engine/runtime.h"

namespace engine {

template <class Row>
void List<Row>::Clear() {
    for (auto& row : m_rows) {
        row->SetActive(false);
        CurrentRuntime().DestroyLater(std::move(row));
    }
    m_rows.clear();
}

template <class Row>
void List<Row>::Remove(Row& row) {
    for (auto it = m_rows.begin(); it != m_rows.end(); ++it) {
        if (it->get() != &row) continue;
        row.SetActive(false);
        CurrentRuntime().DestroyLater(std::move(*it));
        m_rows.erase(it);
        return;
    }
}

}  // namespace engine
