/*
 * Shows the talent points a ranked life has won and, after the video, the tripled number. SetMsg
 * opens the popup and keeps the number in curPoint; SetMsgAfterShare multiplies that, so it must
 * come after SetMsg. Only the display is handled here: no points are added to the save.
 */
#include "online/ranked/settlement/hint_for_science_tree_point_qualify.h"

#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/numbers.h"
#include "foundation/save/local_self_json_data.h"
#include "online/common/context.h"
#include "online/links/links.h"

namespace online {

namespace {
constexpr int kTripled = 3;
}

HintForScienceTreePoint_Qualify::HintForScienceTreePoint_Qualify(engine::Node* parent)
    : engine::Panel(parent, "HintForScienceTreePoint_Qualify", false) {
    SetLayer(engine::layer::kPopup + 20);
    SetModal(true);
    Caption(objBtn_AD, "tx_ui_qualifyWatchVideo");
    Caption(objBtn_Take, "tx_ui_qualifyTake");
    Caption(objBtn_Close, "tx_ui_close");
    btnBgBt.onClick.Add([this] { Close(); });
    objBtn_AD.onClick.Add([this] { WatchAD(); });
    objBtn_Take.onClick.Add([this] { Close(); });
    objBtn_Close.onClick.Add([this] { Close(); });
}

// With a limit of 3 and 1 video used, the label reads "(2/3)". Once used reaches the limit, the
// video button, the close button and the label go, and objBtn_Take remains as the way out.
void HintForScienceTreePoint_Qualify::SetMsg(const std::string& point) {
    // While the offer is open a tap on the background must not dismiss it; SetMsgAfterShare
    // enables the background again.
    btnBgBt.SetInteractable(false);
    // Text that is not a number counts as 0 for the tripling, though the title still shows it as
    // given.
    curPoint = engine::ParseDouble(point).value_or(0);
    txTitlePoiont.SetText(point);
    const int limit = Run().doubleTalentPointTime;
    const int used = Save().doublePointTimes_AD;
    objBtns.SetActive(true);
    if (used < limit) {
        txSurplus.SetText("(" + std::to_string(limit - used) + "/" + std::to_string(limit) + ")");
        objBtn_AD.SetActive(true);
        objBtn_Close.SetActive(true);
    } else {
        objBtn_AD.SetActive(false);
        objBtn_Close.SetActive(false);
        txSurplus.SetText("");
    }
    // Comes after the quota check on purpose: it withdraws the offer even when videos are left.
    if (Save().allRound == 1) {
        objBtn_AD.SetActive(false);
        objBtn_Close.SetActive(false);
        txSurplus.SetText("");
    }
    SetActive(true);
}

void HintForScienceTreePoint_Qualify::WatchAD() { links::ShowDoubleTalentVideoQualifying(); }

// Hiding objBtns also hides the take button, so the close button, which SetMsg may have switched
// off, is turned on here. A curPoint of 4 shows 12.
void HintForScienceTreePoint_Qualify::SetMsgAfterShare() {
    btnBgBt.SetInteractable(true);
    objBtns.SetActive(false);
    objBtn_Close.SetActive(true);
    txTitlePoiont.SetText(std::to_string(engine::RoundToLong(kTripled * curPoint)));
    Play(SoundType::Click);
    SetActive(true);
}

void HintForScienceTreePoint_Qualify::Close() {
    Play(SoundType::Close);
    SetActive(false);
    if (auto* hints = GameHints()) hints->ShowHintText();
}

}  // namespace online
