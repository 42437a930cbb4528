// The first-run tutorial. In the menu one start step points at the start button; in the first life an
// ordered list of steps walks the player through trade, land, an industry, a year turn, a sale and the
// family. The chain does not watch the screen: the game calls CheckContinue at each action it teaches,
// and each call moves one step on. A step shows its panel (a text, optionally the dimming and a
// portrait) and lifts the controls it points at above the dimming; when the chain passes its last step
// the first-play mode ends and is saved.
//
// The foundation knows no game folder: what the chain does to the life (the company tab at the end, the
// market news, the message chain, the first partner's portrait) is handed in by the life's hub.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/widgets.h"

/// One node to lift above the dimming, found when its step is prepared (what it points at may change
/// from life to life: a goods row, a chooser entry).
class GuidCanvas {
public:
    /// A route is lifted only to lead to the step's own nodes (the tab of their page): tapping it does
    /// not move the chain on.
    explicit GuidCanvas(std::function<engine::Node*()> find, bool route = false)
        : route(route), m_find(std::move(find)) {}

    bool route;
    /// The node found by the last ChangeToGuid (may be empty).
    engine::Ref<engine::Node> taget_Canvas;
    /// The node's own lifted state before it was lifted.
    bool rev_Lifted = false;
    /// Set once the node has been lifted; never cleared, so a later Recover restores again.
    bool has_Change = false;

    void ChangeToGuid();
    void Recover();

private:
    std::function<engine::Node*()> m_find;
};

/// The nodes of one step.
class GuidTargetObj {
public:
    std::vector<GuidCanvas> canvas_list;

    void ChangeToGuid();
    void Recover();
    /// Whether the player can tap any of the nodes found that move the chain on.
    bool AnyTappable() const;
    /// Looks again for the nodes that were not there when the step was prepared, and whether the step
    /// points at nodes of which none is there (a list with no rows): its words would name what the
    /// screen does not show.
    bool NoneFound();
};

class GuidCtrl;

/// One step: its panel, with a text, its own portrait and a "next" button.
class GuidStepPanel : public engine::Panel {
public:
    GuidStepPanel(engine::Node* parent, std::string textKey);

    bool ifNeedPhoto = false;
    bool ifNeedBg = true;
    /// The text has a "_male" form for a hero whose first partner is male.
    bool tag_changeFereWord = false;
    std::string changeFereTxKey;
    /// The "next" button shows always; otherwise only when the player cannot tap any of the step's nodes,
    /// so that no move (a dialog closed, nothing bought) leaves the player without a way on.
    bool alwaysNext = false;
    /// The step shows its own portrait: the first partner's, or the guide's before there is one.
    bool tag_ownFereImg = false;
    engine::Image fereImg{this, "fereImg", false};
    engine::Label txWord{this, "txWord"};
    engine::Button btnNext{this, "btnNext", false};
    GuidTargetObj m_targetCanvas;

    /// Lifts the step's nodes and fills its text and portrait.
    void ChangeToGuid(const GuidCtrl& ctrl);
    void Recover();
};

/// An object to show with its nodes to lift (the menu's start step).
struct GuidItem {
    engine::Ref<engine::Node> guid_item;
    GuidTargetObj target_par;
};

class GuidCtrl : public engine::Panel {
public:
    explicit GuidCtrl(engine::Node* parent);

    /// The tutorial of the running life; null outside one.
    static inline engine::Ref<GuidCtrl> instance;

    /// What the chain does to the life, handed in by the life's hub.
    struct Hooks {
        /// Switches the game's system bar to its company tab.
        std::function<void()> showCompanyTab;
        /// Opens the market news of the message chain.
        std::function<void()> showMaskMessage;
        /// Goes on with the life's message chain.
        std::function<void()> showHintText;
        /// The first partner's half-body portrait, when the hero has a partner.
        std::function<std::optional<std::string>()> firstPartnerHalfIcon;
        /// Whether the hero's first partner is male (false without a partner).
        std::function<bool()> firstPartnerMale;
        /// Tells the entertainment panel that the tutorial reached its last shown step.
        std::function<void()> markEntertainGuid;
    };
    Hooks hooks;

    /// The dimming, on the top layer; the shared portrait.
    engine::Panel bg_Img;
    engine::Image fereImg{this, "fereImg", false};
    engine::Image fereImg_gameover{this, "fereImg_gameover", false};
    std::string spFereGameover = "people/mentor_portrait";
    /// The steps' one parent.
    engine::Panel steps{this, "steps"};
    std::vector<GuidStepPanel*> guid_list;
    std::int32_t ignoreCount = 0;
    std::int32_t stepNum = 0;
    bool OpenGuid = false;
    bool TestGuid = false;

    /// A step at the end of the list.
    GuidStepPanel& AddStep(std::string textKey);

    void CheckContinue();
    void GuidNextEvent();
    void ShowGuidByID(std::int32_t i);
    void closeGuid();
    void BeginGuid();
    void InitList();
    void OnClickNext();
    void GuidShowMaskMessage();
    void CloseIntrduce();
    /// The step shown now, or null.
    GuidStepPanel* CurrentStep() const;

    void OnStart() override;
    void OnUpdate(double deltaTime) override;

private:
    std::int32_t ShownCount() const;

    std::vector<std::unique_ptr<GuidStepPanel>> m_ownedSteps;
    double m_stuckFor = 0;
};

enum class StartGuidType { None = 0, start = 1 };

/// The menu's start step.
class StartGuidCtrl : public engine::Panel {
public:
    explicit StartGuidCtrl(engine::Node* parent);
    ~StartGuidCtrl() override;

    static inline engine::Ref<StartGuidCtrl> instance;

    StartGuidType guidType = StartGuidType::None;
    GuidItem start_Item;
    bool OpenGuid = false;
    bool TestGuid = false;
    /// The dimming, on the top layer, and the start step's own panel with the guide's face and words.
    engine::Panel bg_Img;
    engine::Panel startStep{this, "startStep", false};
    engine::Image fereImg{&startStep, "fereImg"};
    engine::Label txWord{&startStep, "txWord"};

    void BeginGuid(StartGuidType t_type);
    void closeGuid();

    void OnStart() override;
};

/// The switches of a tutorial's scene: with the tutorial off the save counts it as done (in memory,
/// saved with the next save); the debug switch forces it on.
void ApplyGuidSwitches(bool openGuid, bool testGuid);
