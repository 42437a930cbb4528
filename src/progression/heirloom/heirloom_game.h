// The heirlooms in a life: the list of the equipped ones, the popup of a skill that acted, the effect of
// the treasure bowl's doubled year, and the trial of a borrowed heirloom in three early lives.
#pragma once

#include <memory>
#include <string>

#include "core/messages/summary_records.h"
#include "engine/clip.h"
#include "engine/widgets.h"
#include "progression/view_support.h"

namespace progression {

class HeirloomEntity;

class HeirloomShowItem_Game : public engine::Panel {
public:
    HeirloomShowItem_Game(engine::Node* parent, HeirloomEntity& entity);
    void UpdateUI();

    engine::Ref<HeirloomEntity> heirloomEntity;
    HeirloomLook look{this};
    engine::Label txDiscribe{this, "txDiscribe"};
};

class HeirloomShow_Game : public engine::Panel {
public:
    /// `bar` holds the life screen's button that opens the list.
    HeirloomShow_Game(engine::Node* parent, engine::Node& bar);

    /// Begin-game step 4, and after the trial: the rows of the life's equipped heirlooms.
    void Init();
    static std::string GetLvSp(HeirloomQuality quality) { return QualitySprite(quality); }

    /// The opener on the life screen, with its red point while heirlooms are worn.
    engine::Button btnOpen;
    engine::Panel objRedPoint;
    engine::Label txTitle{this, "txTitle"};
    engine::List<HeirloomShowItem_Game> tfContent{this, "tfContent"};
    engine::Label txNoHeirloom{this, "txNoHeirloom", false};
    engine::Button btnClose{this, "btnClose"};
};

class HeirloomHint_Game : public engine::Panel {
public:
    explicit HeirloomHint_Game(engine::Node* parent);

    void Init(const core::HeirloomHintEvent& hint);
    void Close();

    core::HeirloomHintEvent hintEvent;
    engine::Ref<HeirloomEntity> heirloomEntity;
    HeirloomLook look{this};
    engine::Label txSkill{this, "txSkill"};
    engine::Button btnClose{this, "btnClose"};
};

class HintForHeirloom4009 : public engine::Panel {
public:
    explicit HintForHeirloom4009(engine::Node* parent);
    void Play();
    void Stop();

    engine::Animator animator{this, "animator"};
};

class HeirloomTaste_After : public engine::Panel {
public:
    explicit HeirloomTaste_After(engine::Node* parent);
    void Init(HeirloomEntity& entity);
    void Close();

    engine::Ref<HeirloomEntity> heirloomEntity;
    HeirloomLook look{this};
    engine::Label txTitle{this, "txTitle"};
    engine::Label txSkill{this, "txSkill"};
    engine::Button btnClose{this, "btnClose"};
};

class HeirloomTaste : public engine::Panel {
public:
    HeirloomTaste(engine::Node* parent, HeirloomTaste_After& after);
    ~HeirloomTaste() override;

    /// Begin-game step 3: whether this life is offered a trial, and of which heirloom.
    void CheckTasteHeirloom();
    /// The offer, when the life's message chain reaches it.
    void Init();
    void Choose();
    void Cancel();

    int targetID = 4006;
    bool tag_mustPop = false;
    std::unique_ptr<HeirloomEntity> pEntity;
    HeirloomLook look{this};
    engine::Label txContent{this, "txContent"};
    engine::Button btnYes{this, "btnYes"};
    /// Declining closes the offer.
    engine::Button btnClose{this, "btnClose"};

private:
    /// The equipped heirlooms' list and continuous skills, as the begin-game routine would have had them.
    void ActHeldBack();
    HeirloomTaste_After& m_after;
};

}  // namespace progression
