/*
 * Sells one talent level through a dialog and plays the animation that reveals it. Opening the
 * dialog stores the talent and picks one of three layouts: top level reached, locked, or for sale.
 * A successful purchase starts the animation and hides the dialog, which keeps its talent. When
 * the clip reports its end, the animation calls back into the dialog to redraw the level and
 * announce what the new summed level unlocks.
 */
#include "progression/talent/talent_upgrade_tab.h"

#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/heirloom/heirloom_lottery.h"
#include "progression/links/links.h"
#include "progression/mission/daily_mission_state.h"
#include "progression/talent/talent_ctrl.h"
#include "progression/talent/talent_show.h"
#include "progression/view_support.h"

namespace progression {
namespace {

constexpr const char* kUpgradeClip = "TalentUpgrade";
/// The partners who announce the heirlooms and the ranked mode.
constexpr int kHeirloomHerald = 3004;
constexpr int kRankedHerald = 2002;

}  // namespace

TalentItemAni::TalentItemAni(engine::Node* parent, TalentShow& screen)
    : engine::Panel(parent, "TalentItemAni", false), m_screen(screen) {
    // The clip drives the rest of the sequence by event name. It has to raise both names exactly
    // as written: the first puts the tap mask up, the second takes it down. Other events are
    // ignored.
    ani.onEvent.Add([this](const std::string& event) {
        if (event == "Ani_Before") Ani_Before();
        if (event == "Ani_After") Ani_After();
    });
}

// The widget is remembered because both event handlers need it after this call has returned.
void TalentItemAni::Init(TalentItem& widget) {
    SetActive(true);
    item = &widget;
    // The widget itself glows while the clip plays, so the moment is seen where the level was bought.
    widget.Set("levelling", true);
    ani.Play(kUpgradeClip);
}

void TalentItemAni::Ani_Before() {
    if (item) Set("target", item->icon.Path());
    m_screen.objAniMask.SetActive(true);
}

// The redraw and the announcements come before the mask is lifted, so the player can tap again
// only once the new level is on screen. The dialog is reached through the menu, as this panel
// holds no link to it.
void TalentItemAni::Ani_After() {
    if (auto menu = core::MainCtrl::instance; menu && menu->talentUpGradeTab) {
        menu->talentUpGradeTab->UpdateUI();
        menu->talentUpGradeTab->CheckUnlock();
    }
    if (item) item->Set("levelling", false);
    m_screen.objAniMask.SetActive(false);
    SetActive(false);
}

TalentUpGradeTab::TalentUpGradeTab(engine::Node* parent, TalentShow& screen)
    : engine::Panel(parent, "TalentUpGradeTab", false), m_screen(screen) {
    // Captions and click handlers are set once here; what depends on the talent is filled in at
    // each opening.
    MakePopup(*this, "TalentUpGradeTab");
    btnUpgrade.Set("text", LangText("tx_ui_talentUpgrade"));
    btnOK.Set("text", LangText("tx_ui_talentOK"));
    btnUpgrade.onClick.Add([this] { UpGrade(); });
    btnOK.onClick.Add([this] { Close(); });
    btnClose.onClick.Add([this] { Close(); });
}

// Keeps a pointer, not a copy, so a purchase changes the registry's own talent, which must outlive
// the dialog's use of it. The texts are filled before the panel shows, so the previous talent
// never appears.
void TalentUpGradeTab::Init(TalentData& talent) {
    talentData = &talent;
    SetMsg();
    SetActive(true);
}

void TalentUpGradeTab::SetMsg() {
    auto& talent = *talentData;
    // Both buttons go off first and each branch turns one back on, so nothing is left over from
    // the previous talent.
    btnOK.SetActive(false);
    btnUpgrade.SetActive(false);
    // The description shows the level to be bought, or the top level once it is reached. With
    // maxLv 5, level 2 gives index 2 and the value of level 3, while level 5 gives index 4 and the
    // value of level 5.
    const int index = std::min(talent.curLevel, talent.maxLv - 1);
    const std::string logic = LangText(talent.logic);
    const std::string description = TalentDescription(logic, talent.ValueAtLevel(index + 1));
    txName.SetText(LangText(talent.name));
    icon.SetSprite(Util::ToLanguageImg(talent.iconPath));
    if (talent.IsMaxLevel()) {
        objTxCost.SetActive(false);
        btnOK.SetActive(true);
        txIntroduce.SetText(engine::Format(LangText("tx_code_ScienceMaxTip"), {description}));
        txCost.SetText({});
    } else if (talent.IsLocked()) {
        objTxCost.SetActive(false);
        btnOK.SetActive(true);
        txIntroduce.SetText(TalentUnlockCondition(logic));
        txCost.SetText({});
    } else {
        objTxCost.SetActive(true);
        btnUpgrade.SetActive(true);
        // The price and the described value belong to the same level: from level 2, both are those
        // of level 3.
        txCost.SetText(LangText("tx_ui_talentCost") + " " + engine::FormatDouble(talent.NextCost()));
        txIntroduce.SetText(description);
    }
}

// Every outcome ends with the dialog hidden, even a refused purchase; another level means opening
// it again.
void TalentUpGradeTab::UpGrade() {
    if (!talentData) return;
    auto menu = core::MainCtrl::instance;
    auto hints = core::MainHintCtrl::instance;
    switch (BuyTalentLevel(*talentData, PlayerPrfsTools::PlayData())) {
        case TalentBuyResult::Bought:
            if (menu) menu->UpdateTalentPoint();
            Play(SoundType::TalentUp);
            // The widget's redraw and the unlock check hang on this animation's end event; only
            // the menu's point display is updated at once.
            if (talentData->talentItem && m_screen.talentItemAni) m_screen.talentItemAni->Init(*talentData->talentItem);
            DailyMissionState::Instance().DailyMissionExecute(1049, 0, false);
            break;
        case TalentBuyResult::NotEnoughPoints:
            if (hints) {
                hints->tag_showStore = true;
                hints->ShowMainOtherHint(LangText("tx_code_SciencePointNotHint"), SoundType::PopTab, true,
                                         core::HintType_MainOther::Common);
                hints->ShowHintText();
            }
            Play(SoundType::ClickFail);
            break;
        case TalentBuyResult::NotOffered: break;
    }
    SetActive(false);
}

// Runs after the dialog was hidden, which is why hiding must not clear the talent.
void TalentUpGradeTab::UpdateUI() {
    if (talentData && talentData->talentItem) talentData->talentItem->UpdateUI();
    m_screen.UpdateUI();
}

void TalentUpGradeTab::CheckUnlock() {
    auto menu = core::MainCtrl::instance;
    auto hints = core::MainHintCtrl::instance;
    if (!menu) return;
    menu->CheckHookOpen();
    auto& run = core::GameDataController::Instance();
    auto& global = core::Global::Instance();
    const int summed = TalentShow::GetTalentAllLv();
    // Compared for equality so that an unlock is announced once: each purchase raises the sum by
    // one, so a threshold of 5 matches on the step from 4 to 5 and not again at 6. The same holds
    // for the ranked mode below, and both can fire on one level if their thresholds are equal.
    if (summed == run.heirloomUnlockLv) {
        global.tag_heirloomGuid = true;
        if (hints) {
            hints->ShowFereHint(kHeirloomHerald, LangText("tx_code_unlockHeirloom"), SoundType::PopTab, false);
            hints->ShowHintText();
        }
        if (menu->heirloomLottery) menu->heirloomLottery->objRedPointOut.SetActive(true);
        menu->CheckHeirloomBtnColor();
    }
    if (!links::QualifyTestHide() && summed == run.qualifyUnlockLv) {
        global.tag_qualifyGuid = true;
        if (hints) {
            hints->ShowFereHint(kRankedHerald, LangText("code_qualifyingUnlock"), SoundType::PopTab, true);
            hints->ShowHintText();
        }
        menu->objRedPoint_qualify.SetActive(true);
        menu->CheckQualifyBtnColor();
    }
}

void TalentUpGradeTab::Close() {
    Play(SoundType::Close);
    SetActive(false);
}

}  // namespace progression
