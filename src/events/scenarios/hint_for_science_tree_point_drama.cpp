/*
 * Shows the talent points of a scenario and offers a video that raises them. SetMsg opens the
 * popup with the plain reward and keeps its number in curPoint; SetMsgAfterShare multiplies that
 * number, so SetMsg has to come first. Nothing here pays points out: only texts and buttons
 * change.
 */
#include "events/scenarios/hint_for_science_tree_point_drama.h"

#include "core/run/game_data_controller.h"
#include "engine/numbers.h"
#include "events/common/events_context.h"
#include "events/common/neighbours.h"
#include "foundation/save/local_self_json_data.h"

namespace events {

namespace {
constexpr double kFirstLife = 1;
constexpr double kShownAfterVideo = 3;
}  // namespace

HintForScienceTreePoint_Drama::HintForScienceTreePoint_Drama(engine::Node* parent)
    : engine::Panel(parent, "hintForScienceTreePoint_drama", false) {
    // It opens over the scenario's result screen.
    SetLayer(engine::layer::kPopupOver);
    SetModal(true);
    Title(*this, "tx_ui_dramaTalentTitle");
    Caption(objBtn_AD, "tx_ui_dramaDouble");
    Caption(objBtn_Close, "tx_ui_dramaClose");
    Caption(btnBgBt, "tx_ui_dramaClose");
    btnBgBt.onClick.Set([this] { Close(); });
    objBtn_AD.onClick.Set([this] { WatchAD(); });
    objBtn_Close.onClick.Set([this] { Close(); });
}

void HintForScienceTreePoint_Drama::SetMsg(const std::string& points) {
    btnBgBt.SetInteractable(false);
    // Text that is no number counts as 0 here, though the title still shows it as given.
    curPoint = engine::ParseDouble(points).value_or(0);
    txTitlePoiont.SetText(points);
    recordPoint = points;
    const auto& save = Save();
    const int limit = Run().doubleTalentPointTime;
    // Without a video to offer, only the video button goes: the close stays, so the popup can close.
    const bool videoLeft = save.doublePointTimes_AD < limit && save.allRound != kFirstLife;
    objBtns.SetActive(true);
    objBtn_Close.SetActive(true);
    objBtn_AD.SetActive(videoLeft);
    txSurplus.SetText("(" + std::to_string(limit - save.doublePointTimes_AD) + "/" + std::to_string(limit) + ")");
    SetActive(true);
}

void HintForScienceTreePoint_Drama::WatchAD() { neighbours::ShowDoubleTalentVideo(); }

void HintForScienceTreePoint_Drama::SetMsgAfterShare() {
    btnBgBt.SetInteractable(true);
    // The close button is a child of the popup, not of objBtns, so it survives this.
    objBtns.SetActive(false);
    objBtn_Close.SetActive(true);
    // A reward of 5 is shown as 15.
    txTitlePoiont.SetText(engine::FormatDouble(curPoint * kShownAfterVideo));
    Play(SoundType::Click);
    SetActive(true);
}

void HintForScienceTreePoint_Drama::Close() {
    Play(SoundType::Close);
    SetActive(false);
    ShowHintText();
}

}  // namespace events
