/*
 * Runs the two popups at the end of a life: the offer of extra years and the confirmation that
 * ends it. The free and the diamond option both go through Extend, which raises the age limit and
 * then starts the next year, while the video option hands the panel to the game hub. Declining
 * asks the hub about a challenge. A confirmed retirement takes one of three endings: scenario,
 * ranked or plain. The hub can be null, so it is tested before each use.
 */
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/retire/before_game_over.h"
#include "core/retire/ensure_game_over.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "core/ui/caption.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"

namespace core {
namespace {

constexpr int kRankedRetireMission = 1015;

// Both constructors use this, so the two panels share one layer and both are modal.
void MakePopup(engine::Panel& panel) {
    panel.SetLayer(engine::layer::kPopup);
    panel.SetModal(true);
}

}  // namespace

BeforeGameOver::BeforeGameOver(engine::Node* parent) : engine::Panel(parent, "beforeGameOver_UI", false) {
    MakePopup(*this);
    txTitle.SetText(Util::ToLanguageText("tx_ui_retireOffer"));
    SetCaption(fere_btn, "tx_ui_extendFree");
    SetCaption(ad_btn, "tx_ui_extendVideo");
    SetCaption(btnRetireNow, "tx_ui_retireNow");
    SetCaption(btnClose, "tx_ui_close");
    fere_btn.onClick.Add([this] { FereRetired(); });
    ad_btn.onClick.Add([this] { DelayRetiredShowAd(); });
    diamond_btn.onClick.Add([this] { DelayRetiredCostDiamond(); });
    btnRetireNow.onClick.Add([this] { RetireNow(); });
    // Closing only hides the offer: it neither adds years nor retires the hero.
    btnClose.onClick.Add([this] {
        SoundCtrl::instance().Play(SoundType::Close);
        SetActive(false);
    });
}

void BeforeGameOver::OnShown() {
    // allRound at 0 marks the first life. The free and the video button are opposites, so exactly
    // one of them is switched on.
    const bool firstLife = PlayerPrfsTools::PlayData().allRound == 0;
    fere_btn.SetActive(firstLife);
    ad_btn.SetActive(!firstLife);
    // The price is written at each showing, not in the constructor, so a changed costDiamond
    // appears the next time the offer opens.
    diamond_btn.Set("text", engine::Format(Util::ToLanguageText("tx_ui_extendDiamond"), {std::to_string(costDiamond)}));
}

// The limit rises by kExtraYears first, so the year turn that follows already runs with it.
// Without a hub the years are still added, but no turn starts.
void BeforeGameOver::Extend() {
    Player::Instance().AddMaxYear(kExtraYears);
    if (auto game = GameCtrl::instance) game->OnClickNextYear();
}

void BeforeGameOver::FereRetired() {
    SetActive(false);
    // The hidden button alone does not guard the free years; a direct call in a later life stops
    // here and grants nothing.
    if (PlayerPrfsTools::PlayData().allRound != 0) return;
    // Set before Extend, because Extend starts the year turn at once.
    if (auto game = GameCtrl::instance) game->tag_sureADTab = true;
    Extend();
}

// Grants nothing itself: the hub receives this panel and carries the video from there. Without a
// hub the offer just closes.
void BeforeGameOver::DelayRetiredShowAd() {
    SetActive(false);
    if (auto game = GameCtrl::instance) game->ShowRetireVideo(*this);
}

void BeforeGameOver::DelayRetiredCostDiamond() {
    auto& save = PlayerPrfsTools::PlayData();
    // Having exactly the price is enough: 100 diamonds at a price of 100 leave 0, while 99 bring
    // the message and leave the offer open.
    if (save.diamond < costDiamond) {
        if (auto hints = GameHintCtrl::instance) {
            hints->ShowOtherInformEventHint(Util::ToLanguageText("tx_code_heirloomNotEnoughDiamond"), SoundType::PopTab,
                                            true, HintType_GameOther::Common);
            // The message above is only queued; this call makes the chain show it.
            hints->ShowHintText();
        }
        return;
    }
    // The payment is saved before the years are granted.
    save.diamond -= costDiamond;
    PlayerPrfsTools::SaveUserData(save);
    Extend();
    SetActive(false);
}

void BeforeGameOver::RetireNow() {
    SetActive(false);
    if (auto game = GameCtrl::instance) game->TryChallengeOffer();
}

EnsureGameOver::EnsureGameOver(engine::Node* parent) : engine::Panel(parent, "objEnsureGameoverTab", false) {
    MakePopup(*this);
    txTitle.SetText(Util::ToLanguageText("tx_ui_ensureRetire"));
    SetCaption(btnOk, "tx_ui_writeInGenealogy");
    SetCaption(btnCancel, "tx_ui_thinkAgain");
    // The panel hides before the life ends, so that its OK cannot end a life twice.
    btnOk.onClick.Add([this] {
        SetActive(false);
        Ensure_OK();
    });
    btnCancel.onClick.Add([this] {
        SoundCtrl::instance().Play(SoundType::Close);
        SetActive(false);
        // Thinking again leaves the challenge on offer, unless it was already begun.
        if (auto game = GameCtrl::instance) game->SetCanShowChallengeHint();
    });
}

// Without a hub nothing changes, not even the flags. Otherwise the retirement is marked first,
// whichever ending follows.
void EnsureGameOver::Ensure_OK() {
    auto game = GameCtrl::instance;
    if (!game) return;
    game->tag_sureRetire = true;
    // Tested before the ranked case, so a scenario always takes the scenario ending.
    if (GameDataController::Instance().tag_actDrama) {
        Global::Instance().isGameStart = false;
        game->ScenarioRanklist(false);
        return;
    }
    // isGameStart is left as it is on this path, because the ranked life still waits for its
    // rivals.
    if (game->RankedLife()) {
        game->RankedRivalsAllRetired();
        game->DailyMissionExecute(kRankedRetireMission, 0, false);
        return;
    }
    // The flag drops before GameOver runs, so code reached from there no longer sees a running
    // life.
    Global::Instance().isGameStart = false;
    game->GameOver();
}

}  // namespace core
