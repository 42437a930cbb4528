/*
 * Installs the panel as the runtime's close check, so a close request arrives at MayClose, which
 * lets it through or shows the question. Leaving hides the panel and quits the runtime; staying
 * only hides it, so a later close during the life asks again.
 */
#include "core/game/leave_question.h"

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "core/scenes/game_scene.h"
#include "core/ui/caption.h"
#include "engine/close_question.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/format/common_tools_text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/sound/sound_ctrl.h"

namespace core {
namespace {

/// A life is under way from its start until its end screen shows.
bool LifeUnderWay() {
    // Without a hub or a started game the scene is not looked at. The cast gives null for any
    // other kind of scene, which counts as no life.
    auto* hub = GameCtrl::instance.get();
    if (!hub || !Global::Instance().isGameStart) return false;
    auto* scene = dynamic_cast<GameScene*>(engine::CurrentRuntime().Scenes().Current());
    return scene && !scene->gameOver.IsShown();
}

}  // namespace

LeaveQuestion::LeaveQuestion() : engine::Panel(&engine::CurrentRuntime().Top(), "leaveQuestion", false) {
    Set("view", std::string("LeaveQuestion"));
    Set("title", Util::ToLanguageText("tx_ui_leaveLife_title"));
    SetLayer(engine::layer::kOverlay);
    SetModal(true);
    SetCaption(btnLeave, "tx_ui_leaveLife_yes");
    SetCaption(btnStay, "tx_ui_leaveLife_no");
    btnLeave.onClick.Add([this] {
        SetActive(false);
        engine::CurrentRuntime().Quit();
    });
    btnStay.onClick.Add([this] {
        SoundCtrl::instance().Play(SoundType::Close);
        SetActive(false);
    });
    // The callback holds this panel's address, so the destructor has to clear it.
    engine::CurrentRuntime().Single<engine::CloseQuestion>().mayClose = [this] { return MayClose(); };
}

LeaveQuestion::~LeaveQuestion() {
    // The panel can outlive the runtime, and then there is no callback to reach.
    if (engine::Runtime::Exists()) engine::CurrentRuntime().Single<engine::CloseQuestion>().mayClose = nullptr;
}

bool LeaveQuestion::MayClose() {
    // A second close while the question shows is the player's answer.
    if (IsActiveSelf() || !LifeUnderWay()) return true;
    Ask();
    return false;
}

void LeaveQuestion::Ask() {
    // Both figures are read at each asking, so a question repeated years later shows the current
    // age and assets.
    const auto age = std::to_string(GameDataController::Instance().year);
    const auto assets = CommonTools::NumToChinese(Player::Instance().GetTotalMoney());
    txText.SetText(engine::Format(Util::ToLanguageText("tx_code_leaveLife"), {age, assets}));
    SoundCtrl::instance().Play(SoundType::PopTab);
    SetActive(true);
}

}  // namespace core
