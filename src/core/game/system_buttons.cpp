// The business-panel switch of the life screen, and the refusal of features that are not open.
#include "core/game/game_ctrl.h"
#include "core/game/game_sys_btn_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/sound/sound_ctrl.h"

namespace core {
namespace {

// Total assets that open the panel while openBBC is unset; exactly 1e8 is enough.
constexpr double kBusinessPanelAssets = 1e8;

}  // namespace

// A scenario's ban is tested first, so it refuses even a panel that is already open. Both refusals
// prepare a hint and run on to ShowHintText, while a successful switch returns before it.
void GameCtrl::SwitchSysBtn() {
    SoundCtrl::instance().Play(SoundType::Click);
    if (ScenarioBansBusinessPanel()) {
        hintCtrl->ShowOtherInformEventHint(Util::ToLanguageText("tx_ui_drama_funtionBanned"), SoundType::PopTab, true,
                                           HintType_GameOther::Common);
    } else if (openBBC || m_Player->GetTotalMoney() >= kBusinessPanelAssets) {
        // While this stays set, assets no longer count: after opening at 1e8, a fall to 5e7 does
        // not shut the player out.
        openBBC = true;
        objBBCRed.SetActive(false);
        m_Player->isFinishedBanquetSkill_4004 = true;
        ChangeSysBtnState();
        return;
    } else {
        hintCtrl->ShowBBCOpenHint(Util::ToLanguageText("tx_code_cantEnterBBCTip"), false, false);
    }
    hintCtrl->ShowHintText();
}

void GameCtrl::ChangeSysBtnState() {
    // The same button leads both ways: NormalGame becomes BBCGame, and the next switch returns.
    sysBtnState = sysBtnState == SysBtnState::NormalGame ? SysBtnState::BBCGame : SysBtnState::NormalGame;
    objBBCLeft.SetActive(sysBtnState == SysBtnState::BBCGame);
    if (m_SysBtnCtrl) m_SysBtnCtrl->RefeshSysBtn(sysBtnState);
}

void GameCtrl::NotOpen() {
    hintCtrl->ShowOtherInformEventHint(Util::ToLanguageText("tx_code_notOpen"), SoundType::PopTab, true,
                                       HintType_GameOther::Common);
    hintCtrl->ShowHintText();
}

}  // namespace core
