/*
 * Fills the points popup, animates its number and, on closing, hands control to the chain of
 * GameHintCtrl. SetMsg has to come first: it stores curPoint, which SetMsgAfterShare multiplies
 * once the video has paid. Both write the final number to the label before CountPoints starts a
 * routine that counts up to it.
 */
#include "core/messages/hint_for_science_tree_point.h"

#include <cmath>
#include <limits>
#include <utility>
#include "core/ui/caption.h"

#include "core/game/game_ctrl.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "foundation/format/set_num_dynamically.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"

namespace core {
namespace {

/// The points shown after the video: the award and twice it again.
constexpr double kPointsAfterVideo = 3;

}  // namespace

HintForScienceTreePoint::HintForScienceTreePoint(engine::Node* parent)
    : engine::Panel(parent, "HintForScienceTreePoint", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    for (auto* button : {&objBtn_GetAtOnce, &objBtn_Close, &btnBgBt}) button->onClick.Add([this] { Close(); });
    objBtn_AD.onClick.Add([this] { WatchAD(); });
    SetCaption(objBtn_GetAtOnce, "tx_ui_takePoints");
    SetCaption(objBtn_AD, "tx_ui_triplePoints");
    SetCaption(objBtn_Close, "tx_ui_close");
}

void HintForScienceTreePoint::SetMsg(const std::string& points) {
    btnBgBt.SetInteractable(false);
    curPoint = static_cast<float>(engine::ParseDouble(points).value_or(0));
    // The label gets the full text first, so it already shows the result when CountPoints starts
    // no routine, as for an award of 0 or 7.5.
    txTitlePoiont.SetText(points);
    CountPoints(0, curPoint);
    objBtns.SetActive(true);
    objBtn_GetAtOnce.SetActive(true);
    const auto& save = PlayerPrfsTools::PlayData();
    const int used = save.doublePointTimes_AD;
    const int allowed = GameDataController::Instance().doubleTalentPointTime;
    if (used < allowed) {
        objBtn_AD.SetActive(true);
        objBtn_Close.SetActive(true);
        // With 3 videos allowed and 1 used, this shows "(2/3)".
        txSurplus.SetText("(" + std::to_string(allowed - used) + "/" + std::to_string(allowed) + ")");
    } else {
        objBtn_AD.SetActive(false);
        objBtn_Close.SetActive(false);
    }
    // Comes after the quota check because it overrides it: in round 1 the video stays hidden even
    // when some are left.
    if (save.allRound == 1) {
        // The first life's award is taken as it is: the tutorial points at this one button.
        objBtn_GetAtOnce.SetActive(true);
        objBtn_AD.SetActive(false);
        objBtn_Close.SetActive(false);
    }
    SetActive(true);
}

void HintForScienceTreePoint::WatchAD() {
    if (auto game = GameCtrl::instance) game->ShowDoubleTalentVideo();
}

void HintForScienceTreePoint::SetMsgAfterShare() {
    btnBgBt.SetInteractable(true);
    // Hides both buttons parented to the group; objBtn_Close hangs on the panel itself, so it can
    // still be shown.
    objBtns.SetActive(false);
    objBtn_Close.SetActive(true);
    txTitlePoiont.SetText(engine::FormatDouble(kPointsAfterVideo * curPoint));
    CountPoints(curPoint, kPointsAfterVideo * curPoint);
    SoundCtrl::instance().Play(SoundType::Click);
}

// A count still running is stopped first, so that two routines do not write the same label. After
// an award of 4, the video makes this count from 4 to 12.
void HintForScienceTreePoint::CountPoints(double from, double to) {
    auto& routines = engine::Runtime::Current().Routines();
    if (m_count) routines.Stop(std::exchange(m_count, 0));
    // The routine takes an int target, so a fraction, a NaN or a value beyond the int range must
    // not reach the cast below.
    const bool whole = to == std::floor(to) && std::fabs(to) <= std::numeric_limits<int>::max();
    if (!whole || from == to) return;
    m_count = routines.Start(*this,
                             SetNumDynamically::SetNumByAdding(static_cast<int>(to), kCountSeconds, txTitlePoiont, {},
                                                               static_cast<float>(from)),
                             "points count");
}

void HintForScienceTreePoint::Close() {
    SoundCtrl::instance().Play(SoundType::Close);
    SetActive(false);
    if (auto hints = GameHintCtrl::instance) hints->ShowHintText();
}

}  // namespace core
