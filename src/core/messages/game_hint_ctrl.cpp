/*
 * Collects messages of many kinds and shows them one at a time. The queueing methods store a
 * record, a text or a flag and do not start the chain; the caller does that with ShowHintText.
 * That method tries front sources, year start, queues and closing questions in this order and
 * stops at the first that shows something; ChainRanEmpty runs when none does. Records leave their
 * queue and flags are lowered before the display opens, so a chain call made from a closing popup
 * moves on to the next source instead of repeating the last.
 */
#include "core/messages/game_hint_ctrl.h"

#include <algorithm>
#include <utility>

#include "core/ending/game_over_ui_controller.h"
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/hint_for_science_tree_point.h"
#include "core/messages/mod_event_tip.h"
#include "core/run/game_data_controller.h"
#include "core/summary/msg_summary_ctrl.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/sound/sound_ctrl.h"

namespace core {
namespace {

/// Most entries show a text with ASCII commas where the writer used full-width ones.
std::string AsciiCommas(const std::string& text) { return engine::ReplaceAll(text, "，", ","); }

void Play(SoundType sound) { SoundCtrl::instance().Play(sound); }

/// The first item of a queue, removed from it.
template <class T>
T TakeFront(std::vector<T>& list) {
    // The list must not be empty, since front() on an empty vector is undefined; callers test that
    // first. Order is kept: [A, B, C] returns A and leaves [B, C].
    T front = std::move(list.front());
    list.erase(list.begin());
    return front;
}

bool FirstPlay() { return PlayerPrfsTools::PlayData().tag_FirstTimeIn; }

}  // namespace

// All four boxes get the chain as their callback, which is how closing one leads to the next
// message.
GameHintCtrl::GameHintCtrl(engine::Node* parent)
    : engine::Panel(parent, "GameHintCtrl"),
      hint_UI(this, "hint_UI", [this] { ShowHintText(); }),
      hint_UI_Left(this, "hint_UI_Left", [this] { ShowHintText(); }),
      objGoodsMsg(this, "objGoodsMsg", [this] { ShowHintText(); }),
      objBeEngagedFail(this, "objBeEngagedFail", [this] { ShowHintText(); }) {
    hint_UI_Left.SetAlignment("left");
    instance = this;
    m_Player = &Player::Instance();
}

GameHintCtrl::~GameHintCtrl() = default;

// Fills only the common fields and turns full-width commas into ASCII ones. param and hint_BBCtype
// keep their defaults, so callers that need them set them on the returned item before queueing it.
HintEvent GameHintCtrl::MakeEvent(const std::string& text, SoundType sound, bool ifPlaySound,
                                  HintType_GameOther type) const {
    HintEvent item;
    item.text = AsciiCommas(text);
    item.soundType = sound;
    item.ifPlaySound = ifPlaySound;
    item.type_gameOther = type;
    return item;
}

// --- Queueing entries -----------------------------------------------------------------------------------------

void GameHintCtrl::ShowOtherInformEventHint(const std::string& text, SoundType sound, bool ifPlaySound,
                                            HintType_GameOther type) {
    otherInformEventList.push_back(MakeEvent(text, sound, ifPlaySound, type));
}

void GameHintCtrl::ShowOtherInformEventHint2(const std::string& text, SoundType sound, bool ifPlaySound,
                                             HintType_GameOther type) {
    otherInformEventList2.push_back(MakeEvent(text, sound, ifPlaySound, type));
}

void GameHintCtrl::ShowModEventHint(const std::string& text, SoundType sound, bool ifPlaySound,
                                    HintType_GameOther type) {
    ShowOtherInformEventHint(text, sound, ifPlaySound, type);
}

void GameHintCtrl::ShowModEventHint(const std::string& text, std::function<void()> action, HintParam param,
                                    SoundType sound) {
    HintEvent item;
    item.text = AsciiCommas(text);
    item.soundType = sound;
    item.param = std::move(param);
    modEventList.push_back(std::move(item));
    if (modEventTip) modEventTip->doEvent = std::move(action);
}

// The type is Common because ShuntOtherHintMsg ends the CashNotEnough kind without reaching its
// sound step.
void GameHintCtrl::ShowCashNotEnough() {
    HintEvent item;
    item.text = Util::ToLanguageText("tx_code_NotEnoughMoney_tip");
    item.soundType = SoundType::ClickFail;
    item.type_gameOther = HintType_GameOther::Common;
    otherInformEventList.push_back(std::move(item));
}

void GameHintCtrl::ShowAssetLvHint(const std::string& text, int level) {
    if (ScenarioIgnoresAssetLvHint()) return;
    auto item = MakeEvent(text, SoundType::PopTab, true, HintType_GameOther::AssetLvHint);
    item.param = level;
    otherInformEventList.push_back(std::move(item));
}

void GameHintCtrl::ShowStartBBCEventHint(const std::string& text, BBCHint kind) {
    // SoundType{} is the enumerator with value 0; as ifPlaySound is true, that sound is the one
    // requested when the item is shown.
    auto item = MakeEvent(text, SoundType{}, true, HintType_GameOther::BBC);
    item.hint_BBCtype = kind;
    otherInformEventList.push_back(std::move(item));
}

void GameHintCtrl::ShowStartChallengeEventHint(const std::string& text) {
    otherInformEventList.push_back(MakeEvent(text, SoundType{}, true, HintType_GameOther::ShowChallengeBtn));
}

void GameHintCtrl::ShowFereEncounter(engine::Ref<family::FerePersonBase> fere, const std::string& text, bool front) {
    // A lowered flag swallows one call: if it is false, this call raises it and shows no red
    // point, and the next encounter or appointment shows it. The flag starts true, so the first
    // call shows the point at once.
    if (tag_showDateRedPoint) {
        ShowDateRedPoint();
    } else {
        tag_showDateRedPoint = true;
    }
    HintEvent item;
    item.text = text;
    item.soundType = SoundType::PopTab;
    item.type_gameOther = HintType_GameOther::FereEncounter;
    item.param = std::move(fere);
    (front ? otherInformEventList2 : otherInformEventList).push_back(std::move(item));
}

// These items wait in the last source of ShowClosingQuestions, behind everything else, while
// ShowStartBBCEventHint uses the normal queue. The wait and open values are applied now, not when
// the item is shown.
void GameHintCtrl::ShowBBCOpenHint(const std::string& text, bool wait, bool open) {
    BBCShowEventList.push_back(MakeEvent(text, SoundType::PopTab, true, HintType_GameOther::BBC));
    SetBusinessTipWait(wait, open);
}

void GameHintCtrl::ShowBankEventHint(const std::string& text, SoundType sound) {
    HintEvent item;
    item.text = AsciiCommas(text);
    item.soundType = sound;
    bankEventList.push_back(std::move(item));
}

// These lines are not shown one by one: ShowYearStart joins all that are waiting into one goods
// panel and replaces the asterisks in them with commas.
void GameHintCtrl::ShowItemEventHint(const std::string& text) {
    HintEvent item;
    item.text = text;
    item.soundType = SoundType::PopTab;
    itemEventList.push_back(std::move(item));
}

void GameHintCtrl::ShowAchievementEventHint(const std::string& text) {
    HintEvent item;
    item.text = text;
    item.soundType = SoundType::PopTab;
    achievementEventList.push_back(std::move(item));
}

void GameHintCtrl::ShowAchievementHint(int id) {
    if (std::find(achievementHintList.begin(), achievementHintList.end(), id) == achievementHintList.end())
        achievementHintList.push_back(id);
}

// Only an equal text that is still waiting blocks a new one; once it has been taken from the
// queue, the same text can be queued again.
void GameHintCtrl::ShowBanquetUpLevelHint(const std::string& text) {
    if (std::find(banquetEventList.begin(), banquetEventList.end(), text) == banquetEventList.end())
        banquetEventList.push_back(text);
}

void GameHintCtrl::ShowBanquetAwardHint(const std::string& text) {
    if (std::find(banquetAwardEventList.begin(), banquetAwardEventList.end(), text) == banquetAwardEventList.end())
        banquetAwardEventList.push_back(text);
}

void GameHintCtrl::ShowScienceTreeInformEventHint(const std::string& text) {
    HintEvent item;
    item.text = AsciiCommas(text);
    item.soundType = SoundType::PopTab;
    ScienceTreeInformEventList.push_back(std::move(item));
}

void GameHintCtrl::ShowHeirloomHint(engine::Ref<progression::HeirloomEntity> heirloom, const std::string& words,
                                    int otherParam) {
    heirloomHintList.push_back(HeirloomHintEvent{std::move(heirloom), words, otherParam});
}

void GameHintCtrl::ShowChildPayBackHint(const std::string& text) {
    HintEvent item;
    item.text = text;
    item.soundType = SoundType::PopTab;
    childPayBackEventList.push_back(std::move(item));
}

void GameHintCtrl::ShowChildAskJobHint(engine::Ref<family::ChildEntity> child) {
    childAskSetJobEventList.push_back(std::move(child));
}

void GameHintCtrl::ShowAppointmentHidePersonEventHint(const std::string& text) {
    if (tag_showDateRedPoint) {
        ShowDateRedPoint();
    } else {
        tag_showDateRedPoint = true;
    }
    HintEvent item;
    item.text = text;
    appointmentEventList.push_back(std::move(item));
}

void GameHintCtrl::ShowReputarionEventHint(const std::string& text) {
    HintEvent item;
    item.text = AsciiCommas(text);
    item.soundType = SoundType::PopTab;
    reputationEventList.push_back(std::move(item));
}

// Assigns instead of appending, so several refused actions before the next chain pass still give
// one message.
void GameHintCtrl::ShowMoodBoomTime() {
    illHintText =
        engine::Format(Util::ToLanguageText("tx_code_isIllTip"), {std::to_string(m_Player->moodRecoverTime.Get())});
}

// While years remain, the state text is appended to whatever is pending, so both appear in one
// box. At 0 or below, the recovery text replaces the pending text, which no longer applies.
void GameHintCtrl::ShowMoodBoomTimeEvent() {
    if (m_Player->moodRecoverTime <= 0) {
        illHintText = Util::ToLanguageText("tx_coad_illrecoveryTip");
    } else {
        illHintText += engine::Format(Util::ToLanguageText("tx_code_illStateTip"),
                                      {std::to_string(m_Player->moodRecoverTime.Get())});
    }
}

// Only the lists named here are emptied. The front queue and the bank, heirloom, child, banquet
// award and achievement id queues keep their items.
void GameHintCtrl::ClearHintRecord() {
    IncomeHintList.clear();
    itemEventList.clear();
    BBCIncomeEventList.clear();
    achievementEventList.clear();
    otherInformEventList.clear();
    ScienceTreeInformEventList.clear();
    banquetEventList.clear();
    tag_showComment = false;
}

// Leaves otherInformEventList and the other queues alone, so messages queued before this call are
// still shown.
void GameHintCtrl::Init() {
    BBCIncomeEventList.clear();
    itemEventList.clear();
    ifNeedOpenLastSystem = false;
    illHintText.clear();
}

// --- Immediate displays ------------------------------------------------------------------------------------------

void GameHintCtrl::ShowMaskMessage() {
    // Opens the panel with the text that ShowYearStart last put into it. On a first play that
    // method fills the panel without opening it, so it has to run before this one.
    Play(SoundType::PopTab);
    objGoodsMsg.SetActive(true);
}

void GameHintCtrl::ShowChallengeHint() { OpenChallengeOffer(); }

// --- The chain ------------------------------------------------------------------------------------------------------

bool GameHintCtrl::BoxOpen() const { return hint_UI.IsOpen() || hint_UI_Left.IsOpen() || objGoodsMsg.IsOpen(); }

// objBeEngagedFail is not among the boxes that BoxOpen tests, so the chain can go on while that
// one is open.
void GameHintCtrl::ShowHintText() {
    // A box of the chain that is still open calls the chain again when it closes; showing the next
    // message in it now would take the open one away before the player has read it.
    if (BoxOpen()) return;
    // The || stops at the first true, so the order of these calls is the priority of the sources.
    // A step that returns false may still have lowered flags or dropped items whose popup did not
    // open.
    if (ShowFrontSources() || ShowYearStart() || ShowQueues() || ShowClosingQuestions()) return;
    ChainRanEmpty();
}

bool GameHintCtrl::ShowFrontSources() {
    if (std::exchange(tag_showDateChooseSex, false)) RefreshDatingItems();
    // The flag is lowered before the opener is tried, so a popup that cannot open is given up, not
    // retried on each pass. The other flags tested with std::exchange and an opener work the same
    // way.
    if (std::exchange(tag_marryFirst, false) && OpenFirstSpouseChoice()) return true;
    // Runs on every pass, with false when nothing is pending, and never ends the step: the search
    // continues below it.
    PlayHeirloom4009(std::exchange(tag_showHeirloom4009Hint, false));
    if (!banquetAwardEventList.empty()) {
        const auto text = TakeFront(banquetAwardEventList);
        // If the popup does not open, the plain box shows the text, so the award message is not
        // lost.
        if (!OpenBanquetAward(text)) hint_UI.Show(text);
        Play(SoundType::ReachAchieve);
        return true;
    }
    if (!otherInformEventList2.empty()) {
        const auto item = TakeFront(otherInformEventList2);
        // The text goes into the plain box first; ShuntOtherHintMsg hides that box again if a
        // special popup opens, so the text remains as the fallback.
        hint_UI.Show(item.text);
        ShuntOtherHintMsg(item);
        return true;
    }
    if (std::exchange(tag_heirloomTaste, false) && OpenHeirloomTrial()) return true;
    if (!ScienceTreeInformEventList.empty()) {
        const auto item = TakeFront(ScienceTreeInformEventList);
        Play(SoundType::PopTab);
        if (m_HintForScienceTreePoint) m_HintForScienceTreePoint->SetMsg(item.text);
        // In round 1 the guide comes in two parts: part 1 now, and part 2 from ChainRanEmpty once
        // checkGuidOver is raised and all sources are empty.
        if (PlayerPrfsTools::PlayData().allRound == 1) {
            if (auto game = GameCtrl::instance; game && game->m_GameOverUIController)
                game->m_GameOverUIController->ShowOverGuid(1);
            checkGuidOver = true;
        }
        return true;
    }
    return false;
}

bool GameHintCtrl::ShowYearStart() {
    // If a summary opens, the method returns before it looks at the goods flag, which stays raised
    // for the next pass. So the summary comes first and the goods news follows when the chain is
    // called again.
    if (std::exchange(m_Player->tag_ShowIncomeMsgYear, false)) {
        if (ScenarioShowsOwnSummary()) {
            OpenScenarioMessageTab();
            return true;
        }
        // With no records, the summary is closed instead and the goods news gets its turn in this
        // same pass.
        if (m_MsgSummaryCtrl && CheckSummaryShow()) {
            m_MsgSummaryCtrl->ResetTag();
            m_MsgSummaryCtrl->UpdateContent();
            Play(SoundType::PopTab);
            return true;
        }
        if (m_MsgSummaryCtrl) m_MsgSummaryCtrl->CloseSummartMsg();
    }
    if (std::exchange(m_Player->tag_ShowGoodsMsgYear, false)) {
        // Taken before the list is cleared, because the text, the alignment and the heirloom call
        // below all depend on it.
        const bool noNews = itemEventList.empty();
        std::string text;
        for (const auto& line : itemEventList) {
            if (!text.empty()) text += "\n\n";
            // Lines are separated by a blank line: "a*b" and "c" become "a,b", an empty line, then
            // "c".
            text += engine::ReplaceAll(line.text, "*", ",");
        }
        itemEventList.clear();
        if (noNews) text = engine::ReplaceAll(Util::ToLanguageText("tx_code_NoMaskEvent"), "*", ",");
        objGoodsMsg.SetAlignment(noNews ? "center" : "left");
        // Set before the first-play test, so the panel holds this text even when it is not opened
        // here and ShowMaskMessage opens it later.
        objGoodsMsg.txText.SetText(text);
        // The tutorial shows the news itself, later.
        if (!FirstPlay()) {
            if (noNews) FireHeirloom4002();
            Play(SoundType::PopTab);
            objGoodsMsg.Show(text);
            return true;
        }
    }
    return false;
}

bool GameHintCtrl::ShowQueues() {
    // One item per call: with two items waiting, the second needs another chain call, and sources
    // further down wait until this queue is empty.
    if (!otherInformEventList.empty()) {
        const auto item = TakeFront(otherInformEventList);
        hint_UI.Show(item.text);
        ShuntOtherHintMsg(item);
        return true;
    }
    if (!childPayBackEventList.empty()) {
        hint_UI.Show(TakeFront(childPayBackEventList).text);
        return true;
    }
    if (!heirloomHintList.empty()) {
        const auto record = TakeFront(heirloomHintList);
        // A record whose popup does not open is dropped, and the search goes on with the next
        // source in the same pass.
        if (OpenHeirloomHint(record)) {
            hint_UI.Hide();
            Play(SoundType::HeirloomTrigger);
            return true;
        }
    }
    if (!illHintText.empty()) {
        // The exchange empties the pending text while showing it; otherwise this source would
        // match again on each pass and block those behind it.
        hint_UI.Show(std::exchange(illHintText, ""));
        Play(SoundType::ClickFail);
        return true;
    }
    if (!achievementEventList.empty()) {
        const auto item = TakeFront(achievementEventList);
        hint_UI.Show(item.text);
        Play(item.soundType);
        return true;
    }
    // Without a modEventTip the events stay queued and the chain passes them by, as they have no
    // plain-box fallback.
    if (!modEventList.empty() && modEventTip) {
        hint_UI.Hide();
        modEventTip->Init(TakeFront(modEventList));
        return true;
    }
    if (!listArmyResultList.empty()) {
        const auto record = TakeFront(listArmyResultList);
        hint_UI.Hide();
        // On failure the result is dropped and the bank queue is tried next, so the chain does not
        // end with nothing on screen.
        if (OpenArmyResult(*record)) return true;
    }
    if (!bankEventList.empty()) {
        const auto item = TakeFront(bankEventList);
        hint_UI.Hide();
        if (!OpenBankHint(item)) hint_UI.Show(item.text);
        return true;
    }
    if (!achievementHintList.empty()) {
        // The achievement popup calls the chain when it closes; the sources behind it wait for that.
        if (AchievementPopupShowing()) return true;
        const int id = TakeFront(achievementHintList);
        // An id whose popup does not open is used up, and the banquet queue gets its turn.
        if (OpenAchievementPopup(id)) {
            Play(SoundType::ReachAchieve);
            return true;
        }
    }
    if (!banquetEventList.empty()) {
        const auto text = TakeFront(banquetEventList);
        if (!OpenBanquetLevelUp(text)) hint_UI.Show(text);
        Play(SoundType::ReachAchieve);
        return true;
    }
    return false;
}

bool GameHintCtrl::ShowClosingQuestions() {
    hint_UI.Hide();
    auto& run = GameDataController::Instance();
    if (std::exchange(run.tag_fere3007ChooseSkill, false) && OpenFere3007Choice()) return true;
    // No flag guards this question here: the opener is asked on every pass that gets this far, and
    // its result alone decides whether the chain stops.
    if (OpenBankRiskQuestion()) return true;
    if (std::exchange(tag_ShowDailyEvent, false) && OpenDailyEvent()) return true;
    if (std::exchange(tag_fereAnnoy, false) && OpenFereIncident()) {
        Play(SoundType::PopTab);
        return true;
    }
    // Null children and those whose question does not open are dropped until one opens. With
    // [null, A, B], null is skipped, A is asked if its question opens, and B waits for the next
    // pass.
    while (!childAskSetJobEventList.empty()) {
        const auto child = TakeFront(childAskSetJobEventList);
        if (child && OpenChildJobQuestion(*child)) {
            Play(SoundType::PopTab);
            return true;
        }
    }
    // Runs directly before the queue is read, so what it removes is decided at showing time and
    // not at queueing time.
    RemoveUnmarriedPregnant();
    while (!pregnentFereEventList.empty()) {
        const auto fere = TakeFront(pregnentFereEventList);
        if (fere && OpenChildNaming(*fere)) return true;
    }
    if (CashGiftOfferAppears()) return true;
    if (!BBCShowEventList.empty()) {
        // Returns true in either case, because OtherHint_ShowClickBBC shows the plain box when the
        // business tip does not open.
        OtherHint_ShowClickBBC(TakeFront(BBCShowEventList));
        return true;
    }
    return false;
}

// Runs each time the chain is called with nothing to show, not once per life. The two guide flags
// are lowered before their calls, so a chain call made from within them does not start the same
// guide step again.
void GameHintCtrl::ChainRanEmpty() {
    BanquetChainRanEmpty();
    ScenarioChainRanEmpty();
    if (std::exchange(checkGuid, false)) TutorialContinueAtChainEnd();
    if (std::exchange(checkGuidOver, false)) {
        if (auto game = GameCtrl::instance; game && game->m_GameOverUIController)
            game->m_GameOverUIController->ShowOverGuid(2);
    }
}

// Expects the item's text to be in hint_UI already. Kinds with their own popup hide that box only
// when the popup opened; the sound follows either way.
void GameHintCtrl::ShuntOtherHintMsg(const HintEvent& item) {
    switch (item.type_gameOther) {
        case HintType_GameOther::Common:
        case HintType_GameOther::ShowChallengeBtn: PlayGameOtherHintCommonSound(item); break;
        // OtherHint_ShowClickBBC plays the sound itself, so a sound call here would play it twice.
        case HintType_GameOther::BBC: OtherHint_ShowClickBBC(item); break;
        case HintType_GameOther::FereEncounter:
            if (OpenFereEncounter(item)) hint_UI.Hide();
            PlayGameOtherHintCommonSound(item);
            break;
        case HintType_GameOther::AssetLvHint:
            if (OpenAssetLvHint(item)) hint_UI.Hide();
            PlayGameOtherHintCommonSound(item);
            break;
        case HintType_GameOther::Mood:
            if (OpenMoodVideoResult(item)) hint_UI.Hide();
            PlayGameOtherHintCommonSound(item);
            break;
        case HintType_GameOther::FereCombineTip:
            if (OpenFereCombineTip(item)) hint_UI.Hide();
            PlayGameOtherHintCommonSound(item);
            break;
        case HintType_GameOther::Default_Left:
            // The text moves from the plain box, where the caller put it, to the left-aligned one.
            hint_UI.Hide();
            hint_UI_Left.Show(item.text);
            PlayGameOtherHintCommonSound(item);
            break;
        // These kinds stay in the plain box and play no sound, even when ifPlaySound is set.
        case HintType_GameOther::None:
        case HintType_GameOther::CashNotEnough:
        case HintType_GameOther::TreasureSkill:
        case HintType_GameOther::Banquet: break;
    }
}

void GameHintCtrl::PlayGameOtherHintCommonSound(const HintEvent& item) {
    if (item.ifPlaySound) Play(item.soundType);
}

void GameHintCtrl::OtherHint_ShowClickBBC(const HintEvent& item) {
    if (OpenBusinessTip(item)) {
        hint_UI.Hide();
    } else {
        // Needed for the call from ShowClosingQuestions, which has hidden hint_UI by then. In the
        // call from ShuntOtherHintMsg the box already shows this text.
        hint_UI.Show(item.text);
    }
    PlayGameOtherHintCommonSound(item);
}

}  // namespace core
