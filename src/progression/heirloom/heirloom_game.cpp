/*
 * Shows the worn heirlooms during a life and runs the trial of a borrowed one. CheckTasteHeirloom
 * decides on an offer and raises tag_heirloomTaste on the hint controller, which makes the list's
 * Init return without filling it. HeirloomTaste::Init later builds the borrowed entity; Choose
 * puts it in place of the equipped heirlooms, while Cancel keeps them and runs the skills that
 * were held back. Both then go through ActHeldBack, which fills the list if the flag is down by
 * then. Popups that close hand control back to the hint controller, so a path that skips this
 * leaves the message chain standing.
 */
#include "progression/heirloom/heirloom_game.h"

#include "core/game/game_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/links/links.h"

namespace progression {
namespace {

// Stars count from 0, so 4 is the fifth and highest step.
constexpr int kTopStar = 4;
// The two IDs whose skill popup does something more on closing; see HeirloomHint_Game::Close.
constexpr int kPartnerHeirloom = 1003;
constexpr int kIndustryHeirloom = 4003;

void ContinueChain() {
    if (auto hints = core::GameHintCtrl::instance) hints->ShowHintText();
}

// Null outside a life, when there is no game controller.
HeirloomShow_Game* LifeList() {
    auto game = core::GameCtrl::instance;
    return game ? game->heirloomShow_Game : nullptr;
}

}  // namespace

// --- The list ------------------------------------------------------------------------------------------------

HeirloomShowItem_Game::HeirloomShowItem_Game(engine::Node* parent, HeirloomEntity& entity)
    : engine::Panel(parent, ""), heirloomEntity(&entity) {
    UpdateUI();
}

void HeirloomShowItem_Game::UpdateUI() {
    if (!heirloomEntity) return;
    look.Show(*heirloomEntity);
    txDiscribe.SetText(heirloomEntity->GetSpecialWord());
}

HeirloomShow_Game::HeirloomShow_Game(engine::Node* parent, engine::Node& bar)
    : engine::Panel(parent, "HeirloomShow_Game", false),
      btnOpen(&bar, "btnHeirloomShow_Game"),
      objRedPoint(&btnOpen, "objRedPoint", false) {
    // The opener and its red point hang from the life screen's bar and not from this panel, so
    // they stay in view while the list is hidden.
    MakePopup(*this, "HeirloomShow_Game");
    btnOpen.Set("text", LangText("tx_ui_heirloomGameOpen"));
    btnOpen.onClick.Add([this] {
        Play(SoundType::Click);
        SetActive(true);
    });
    txTitle.SetText(LangText("tx_ui_heirloomGameTitle"));
    txNoHeirloom.SetText(LangText("tx_ui_heirloomGameNone"));
    btnClose.onClick.Add([this] {
        Play(SoundType::Close);
        SetActive(false);
    });
}

void HeirloomShow_Game::Init() {
    // With an offer pending the worn set may still be replaced, so the list is left as it is until
    // the player has answered.
    if (auto hints = core::GameHintCtrl::instance; hints && hints->tag_heirloomTaste) return;
    tfContent.Clear();
    const auto& equipped = HeirloomCtrl::Instance().dicEquipEntity;
    bool any = false;
    for (const auto& [id, entity] : equipped) {
        if (!entity) continue;
        tfContent.Add(*entity);
        // Set by a live entity, not by the size of the map: a map holding just null entries still
        // shows the "none" text and no red point.
        any = true;
    }
    txNoHeirloom.SetActive(!any);
    objRedPoint.SetActive(any);
}

// --- The skill popup -------------------------------------------------------------------------------------------

HeirloomHint_Game::HeirloomHint_Game(engine::Node* parent) : engine::Panel(parent, "HeirloomHint_Game", false) {
    MakePopup(*this, "HeirloomHint_Game");
    btnClose.Set("text", LangText("tx_ui_heirloomHintOk"));
    btnClose.onClick.Add([this] { Close(); });
}

void HeirloomHint_Game::Init(const core::HeirloomHintEvent& hint) {
    hintEvent = hint;
    heirloomEntity = hint.entity;
    if (auto* entity = heirloomEntity.get()) {
        look.Show(*entity);
        // Words made up of blanks count as missing, and the popup then shows the entity's own
        // skill text at its current star.
        const bool blank = engine::TrimView(hint.words).empty();
        txSkill.SetText(blank ? entity->GetSpecialWord() : hint.words);
    }
    // Shown even when the entity is gone, because Close is what moves the message chain on.
    SetActive(true);
}

void HeirloomHint_Game::Close() {
    Play(SoundType::Click);
    SetActive(false);
    // The entity may have vanished while the popup was open; 0 then matches neither special ID and
    // the chain simply goes on.
    const int id = heirloomEntity ? heirloomEntity->ID() : 0;
    if (id == kPartnerHeirloom) links::ShowRolledFere();
    // The industry ad button's reveal carries the chain on by its own events.
    if (id == kIndustryHeirloom && links::RevealIndustryVideoButton()) return;
    ContinueChain();
}

HintForHeirloom4009::HintForHeirloom4009(engine::Node* parent) : engine::Panel(parent, "HintForHeirloom4009") {
    Set("view", std::string("HintForHeirloom4009"));
}

void HintForHeirloom4009::Play() {
    // The member Play hides the free function of the same name inside this class, so the namespace
    // has to be spelled out.
    progression::Play(SoundType::HeirloomTrigger);
    animator.Play("HintForHeirloom4009");
}

void HintForHeirloom4009::Stop() {
    // The sound is stopped by its type, which must be the one Play started.
    SoundCtrl::instance().Stop(SoundType::HeirloomTrigger);
    // Back to the clip's resting state: nothing plays.
    animator.Stop();
}

// --- The trial -------------------------------------------------------------------------------------------------

HeirloomTaste_After::HeirloomTaste_After(engine::Node* parent) : engine::Panel(parent, "HeirloomTaste_After", false) {
    MakePopup(*this, "HeirloomTaste_After");
    txTitle.SetText(LangText("tx_ui_heirloomTasteAfter"));
    btnClose.Set("text", LangText("tx_ui_heirloomTasteAfterOk"));
    btnClose.onClick.Add([this] { Close(); });
}

void HeirloomTaste_After::Init(HeirloomEntity& entity) {
    heirloomEntity = &entity;
    // The look is given 4 + 1 = 5, while the entity's star stays 4 and picks the parameters of the
    // skill text.
    look.Show(entity, kTopStar + 1);
    txSkill.SetText(entity.GetSpecialWord());
    SetActive(true);
}

void HeirloomTaste_After::Close() {
    progression::Play(SoundType::Close);
    ContinueChain();
    SetActive(false);
}

HeirloomTaste::HeirloomTaste(engine::Node* parent, HeirloomTaste_After& after)
    : engine::Panel(parent, "HeirloomTaste", false), m_after(after) {
    MakePopup(*this, "HeirloomTaste");
    btnYes.Set("text", LangText("tx_ui_heirloomTasteYes"));
    btnClose.Set("text", LangText("tx_ui_heirloomTasteNo"));
    btnYes.onClick.Add([this] { Choose(); });
    btnClose.onClick.Add([this] { Cancel(); });
}

// Defined here because pEntity owns a type the header just forward-declares; deleting it needs the
// full class.
HeirloomTaste::~HeirloomTaste() = default;

void HeirloomTaste::CheckTasteHeirloom() {
    if (links::Run().tag_actDrama) return;
    // The saved round count is a floating-point number, so it is rounded before it is compared
    // with whole lives.
    const int lives = engine::RoundToInt(PlayerPrfsTools::PlayData().allRound);
    const bool offered = tag_mustPop || lives == 1 || lives == 4 || lives == 7;
    // Life 4 offers 4005, life 7 offers 4003, and life 1 offers 4006. A forced offer follows the
    // same choice, so in life 5 it brings 4006.
    targetID = lives == 4 ? 4005 : lives == 7 ? 4003 : 4006;
    // An ID without a table row is not offered, which also keeps the flag down so that the list
    // fills as usual.
    if (!offered || !HeirloomCtrl::Instance().GetRow(targetID)) return;
    if (auto hints = core::GameHintCtrl::instance) hints->tag_heirloomTaste = true;
}

void HeirloomTaste::Init() {
    HeirloomSave save;
    save.ID = targetID;
    // The record is made up on the spot for the trial; -1 stands where an owned heirloom has its
    // instance number.
    save.markID = -1;
    save.tag_equip = true;
    save.quality = HeirloomQuality::SSR;
    save.star = kTopStar;
    pEntity = std::make_unique<HeirloomEntity>();
    pEntity->Init(save);
    look.Show(*pEntity, kTopStar + 1);
    // Set after look.Show, which would otherwise have the last word on this sprite.
    look.starLv.SetSprite(QualitySprite(HeirloomQuality::SSR));
    // The name is empty when the entity has no table row, so the text is still built.
    const std::string name = pEntity->oriData ? pEntity->oriData->GetName() : std::string();
    txContent.SetText(engine::Format(LangText("tx_code_heirloomTaste"), {name}));
    SetActive(true);
}

void HeirloomTaste::ActHeldBack() {
    // The list is filled from dicEquipEntity, so Choose has to swap the map before it calls this.
    if (auto* list = LifeList()) list->Init();
    HeirloomCtrl::Instance().heirloomSkill.ActEquipNotImdSkill();
}

void HeirloomTaste::Choose() {
    progression::Play(SoundType::Click);
    auto& registry = HeirloomCtrl::Instance();
    // The borrowed heirloom replaces the whole worn set in the registry's map, not in the grooves
    // or the saves. pEntity stays the owner, so this panel must keep it as long as the map refers
    // to it.
    registry.dicEquipEntity.clear();
    if (pEntity) registry.dicEquipEntity[pEntity->ID()] = pEntity.get();
    ActHeldBack();
    // The chain is not continued here; closing the follow-up popup does that.
    if (pEntity) m_after.Init(*pEntity);
    SetActive(false);
}

void HeirloomTaste::Cancel() {
    progression::Play(SoundType::Close);
    auto& skills = HeirloomCtrl::Instance().heirloomSkill;
    // What the pending offer held back from the start of the life.
    skills.ActEquipImdSkill(1003);
    skills.ActEquipNotImdSkill_independently(4007);
    // Follows the two skills, so the conversion also covers any fere they bring in.
    if (links::HarmonyMode()) links::ConvertAllFereToHarmony();
    ActHeldBack();
    SetActive(false);
    ContinueChain();
}

}  // namespace progression
