/*
 * Queues the menu's messages and shows them one at a time. The queueing methods only append or set
 * a value; ShowHintText takes the next entry, and ShuntOtherHintMsg picks the box and sound for a
 * plain one. Closing a box calls ShowHintText again, which drives the chain until both queues and
 * the one-shot flags are used up.
 */
#include "core/messages/main_hint_ctrl.h"

#include <utility>

#include "engine/numbers.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/sound/sound_ctrl.h"

namespace core {
namespace {

std::string AsciiCommas(const std::string& text) { return engine::ReplaceAll(text, "，", ","); }

void Play(SoundType sound) { SoundCtrl::instance().Play(sound); }

/// The chain's busy flag outlives the menu scene.
struct DuringShow {
    bool value = false;
};

}  // namespace

MainHintCtrl::MainHintCtrl(engine::Node* parent)
    : engine::Panel(parent, "MainHintCtrl"),
      objHint(this, "objHint", [this] { ShowHintText(); }),
      objTalentNotEnough(this, "objTalentNotEnough", [this] { ShowHintText(); }),
      objDiamondNotEnough(this, "objDiamondNotEnough", [this] { ShowHintText(); }),
      objDiamongNotEnoughAskAD(this, "objDiamongNotEnoughAskAD", [this] { ShowHintText(); }),
      objGetDiamondTab(this, "objGetDiamondTab", [this] { ShowHintText(); }),
      objHeirloomRate(this, "objHeirloomRate", [this] { ShowHintText(); }),
      objHintForBuyDiamond(this, "objHintForBuyDiamond", [this] { ShowHintText(); }),
      objHintForGetPoint(this, "objHintForGetPoint", [this] { ShowHintText(); }) {
    instance = this;
}

MainHintCtrl::~MainHintCtrl() = default;

// Returned by reference, so callers both read and set the one flag held by the current runtime.
bool& MainHintCtrl::duringShow() { return engine::Runtime::Current().Single<DuringShow>().value; }

// Fills only what the menu chain uses; type_gameOther stays None and param stays empty.
HintEvent MainHintCtrl::MakeEvent(const std::string& text, SoundType sound, bool ifPlaySound,
                                  HintType_MainOther type) const {
    HintEvent item;
    item.text = AsciiCommas(text);
    item.soundType = sound;
    item.ifPlaySound = ifPlaySound;
    item.type_mainOther = type;
    return item;
}

void MainHintCtrl::ShowMainOtherHint(const std::string& text, SoundType sound, bool ifPlaySound,
                                     HintType_MainOther type) {
    listOtherMsg.push_back(MakeEvent(text, sound, ifPlaySound, type));
}

void MainHintCtrl::ShowFereHint(int id, const std::string& text, SoundType sound, bool turnOver) {
    listHintWithFere.push_back(HintWithFereEvent{AsciiCommas(text), id, turnOver, sound});
}

// The text stays empty because ShuntOtherHintMsg looks up the wording when the message is shown.
void MainHintCtrl::ShowTalentNotEnough() {
    listOtherMsg.push_back(MakeEvent("", SoundType::None, true, HintType_MainOther::TalentNotEnough));
}

void MainHintCtrl::ShowDiamondNotEnough() {
    listOtherMsg.push_back(MakeEvent("", SoundType::ClickFail, true, HintType_MainOther::DiamondNotEnough));
}

// The event has no field for `times`, so it is handed over now, at queueing, and not when the
// message is shown.
void MainHintCtrl::ShowHookIncome(const std::string& text, double times) {
    SetHookOfflineTimes(times);
    listOtherMsg.push_back(MakeEvent(text, SoundType::PopTab, true, HintType_MainOther::HookOffIncomeTip));
}

void MainHintCtrl::ShowHookIncome(const std::string& text) {
    listOtherMsg.push_back(MakeEvent(text, SoundType::PopTab, true, HintType_MainOther::HookOffIncomeTipAD));
}

// Bypasses the queue, yet still holds the chain: while this box is open BoxOpen is true, and
// closing it calls ShowHintText. A box number other than 0 or 1 gives an empty text.
void MainHintCtrl::ShowHeirloomBoxRate(int box) {
    Play(SoundType::Click);
    const char* key = box == 0 ? "tx_code_heirloomSilverBoxRate" : box == 1 ? "tx_code_heirloomGoldBoxRate" : "";
    objHeirloomRate.Show(*key ? Util::ToLanguageText(key) : std::string());
}

// Covers the message boxes only, not the popups held by pointer. A new MessageBox must join this
// list, or the chain would move on while it is open.
bool MainHintCtrl::BoxOpen() const {
    for (const MessageBox* box : {&objHint, &objTalentNotEnough, &objDiamondNotEnough, &objDiamongNotEnoughAskAD,
                                  &objGetDiamondTab, &objHeirloomRate, &objHintForBuyDiamond, &objHintForGetPoint})
        if (box->IsOpen()) return true;
    return false;
}

// Shows at most one queued message per call, plain ones before partner ones. With two plain
// messages and one partner message, three calls show them and a fourth reaches the flags below.
void MainHintCtrl::ShowHintText() {
    // An open box calls the chain again when it closes; the next message waits for that.
    if (BoxOpen()) return;
    duringShow() = true;
    // Does not return, so a queued message can still be shown in the same call.
    if (std::exchange(tag_showAnnounce, false)) OpenAnnouncement();
    if (!listOtherMsg.empty()) {
        // Moved out before the erase, which would leave a reference to the front element invalid.
        const HintEvent item = std::move(listOtherMsg.front());
        listOtherMsg.erase(listOtherMsg.begin());
        // The common box opens for each plain message first; ShuntOtherHintMsg hides it again when
        // another box or popup takes over.
        objHint.Show(item.text);
        ShuntOtherHintMsg(item);
        return;
    }
    if (!listHintWithFere.empty()) {
        const HintWithFereEvent item = std::move(listHintWithFere.front());
        listHintWithFere.erase(listHintWithFere.begin());
        // Without a portrait popup the text falls back to the common box, whose close button keeps
        // the chain going.
        if (OpenFereHint(item)) return;
        objHint.Show(item.text);
        return;
    }
    objHint.Hide();
    // The flag is cleared before opening, so the next call does not open the store again. If the
    // opener gives false, the chain goes on to the next step; if it opens, the later flags wait
    // for another call and the chain stays busy.
    if (std::exchange(tag_showStore, false) && OpenStore()) return;
    if (std::exchange(tag_showFereSexChange, false) && OpenFereSexChoice()) return;
    // The end of the chain: the busy flag drops before the sign-in and the tutorial start, and
    // both may start in this one call.
    duringShow() = false;
    if (std::exchange(tag_showSiginIn, false)) OpenSignInTab();
    if (std::exchange(tag_showStartGuid, false)) BeginStartGuide();
}

void MainHintCtrl::ShuntOtherHintMsg(const HintEvent& item) {
    const auto playIfAsked = [&item] {
        if (item.ifPlaySound) Play(item.soundType);
    };
    // Plays the sound whatever ifPlaySound says, unlike playIfAsked.
    const auto inPopup = [this, &item](MessageBox& popup) {
        objHint.Hide();
        popup.Show(item.text);
        Play(item.soundType);
    };
    switch (item.type_mainOther) {
        case HintType_MainOther::Common: playIfAsked(); break;
        case HintType_MainOther::TalentNotEnough:
            objHint.Hide();
            objTalentNotEnough.Show(Util::ToLanguageText("tx_code_talentPointNotEnough"));
            playIfAsked();
            break;
        case HintType_MainOther::DiamondNotEnough:
            objHint.Hide();
            // The flag is used up by the first diamond message shown after it was set; later ones
            // get the plain box.
            if (std::exchange(tag_showWatchADGetDiaTab, false)) {
                objDiamongNotEnoughAskAD.Show(Util::ToLanguageText("tx_code_diamondNotEnoughAskAD"));
            } else {
                objDiamondNotEnough.Show(Util::ToLanguageText("tx_code_diamondNotEnough"));
            }
            playIfAsked();
            break;
        case HintType_MainOther::BuyDiamond: inPopup(objHintForBuyDiamond); break;
        case HintType_MainOther::GetTalentPoint: inPopup(objHintForGetPoint); break;
        case HintType_MainOther::GetDiamond: inPopup(objGetDiamondTab); break;
        case HintType_MainOther::HookOffIncomeTip:
        case HintType_MainOther::HookOffIncomeTipAD:
        case HintType_MainOther::HookReward:
            // The idle port's popups read the amount back from the text and call the chain when closed.
            if (OpenHookPopup(item)) objHint.Hide();
            Play(item.soundType);
            break;
        // These kinds keep the common box opened by ShowHintText and play no sound.
        case HintType_MainOther::None:
        case HintType_MainOther::Achievement:
        case HintType_MainOther::FereWord:
        case HintType_MainOther::Announcement: break;
    }
}

}  // namespace core
