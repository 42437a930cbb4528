/*
 * Passes the port's messages and red dots to the menu, looking the menu objects up again on each
 * call so that no pointer outlives a scene. The Queue calls leave a message waiting in the chain,
 * while the Now calls add one and then ask the chain to show its next. Finished lives and the
 * industry bonus go to process-wide data and work without a menu.
 */
#include "idleport/hubs.h"

#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/global.h"
#include "foundation/save/player_prfs_tools.h"

namespace idleport::hubs {
namespace {

core::MainHintCtrl* Chain() { return core::MainHintCtrl::instance.get(); }
core::MainCtrl* Menu() { return core::MainCtrl::instance.get(); }

}  // namespace

bool MenuExists() { return Chain() != nullptr; }

void ShowMenuHintNow(const std::string& text, SoundType sound) {
    if (auto* chain = Chain()) {
        chain->ShowMainOtherHint(text, sound, true, core::HintType_MainOther::Common);
        chain->ShowHintText();
    }
}

void ShowTalentNotEnoughNow() {
    if (auto* chain = Chain()) {
        chain->ShowTalentNotEnough();
        chain->ShowHintText();
    }
}

void ShowNextMenuHint() {
    if (auto* chain = Chain()) chain->ShowHintText();
}

// The amount must be a plain number as text: OpenHookPopup parses it back and takes 0 when it
// cannot.
void QueueOfflineIncome(const std::string& amount, float seconds) {
    if (auto* chain = Chain()) chain->ShowHookIncome(amount, seconds);
}

void QueueTripledIncome(const std::string& amount) {
    if (auto* chain = Chain()) chain->ShowHookIncome(amount);
}

void QueueRewardClaimed(const std::string& text, HookReward& reward) {
    if (auto* chain = Chain()) chain->ShowHookReward(text, reward);
}

void UpdateTalentPoint() {
    if (auto* menu = Menu()) menu->UpdateTalentPoint();
}

void CtrlHookRed(bool isShow) {
    if (auto* menu = Menu()) menu->CtrlHookRed(isShow);
}

// The global flag is set even without a menu; the red dot on screen needs one.
void MarkGoodsArchiveNews() {
    core::Global::Instance().achieve_Masket = true;
    if (auto* menu = Menu()) menu->CtrlAchieveRed();
}

NodeGeometry::Vec3 HookRedPointPosition() {
    if (auto* menu = Menu()) return NodeGeometry::Position(menu->objRedPoint_hook);
    return {0, 0, 0};
}

double FinishedLives() { return PlayerPrfsTools::PlayData().allRound; }

void SetIndustryYearUp(std::int32_t count) { core::Global::Instance().industryYearUp_ext = count; }

}  // namespace idleport::hubs
