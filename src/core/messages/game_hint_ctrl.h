// The message chain of a life. A feature that has something to tell adds a record to one of the queues
// below (or raises a flag) and calls ShowHintText, which shows exactly one thing: the first item of the
// highest-priority source that is pending. Every popup that the chain opens calls ShowHintText again
// when it closes, so messages appear one at a time until every source is empty.
//
// The chain also collects the year's records for the year-start summary, and offers two boxes that show
// a text at once, outside the queues.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/messages/hint_event.h"
#include "core/messages/message_box.h"
#include "core/messages/summary_records.h"
#include "core/shared_enums.h"
#include "engine/object.h"
#include "engine/widgets.h"

namespace economy {
class AssetLvHint;
class BankHint;
}  // namespace economy
namespace family {
class FerePersonBase;
class ChildEntity;
class FereCombineTip;
class FereEncounter;
class ChildSetName;
class Fere3007ChooseSkill;
class BanquetAwardHint;
}  // namespace family
namespace events {
class ArmyFightResultHint;
class ArmyFightRecordData;
class ChallengeHint;
class BBCTip;
}  // namespace events
namespace progression {
class HintForHeirloom4009;
class HeirloomTaste;
class HeirloomTaste_After;
class HeirloomHint_Game;
class AchievementHint;
class HeirloomEntity;
}  // namespace progression
namespace services {
class WatchADAddMoneyNew;
class ModADResultTip;
}  // namespace services

namespace core {

class Player;
class MsgSummaryCtrl;
class ModEventTip;
class HintForScienceTreePoint;

class GameHintCtrl : public engine::Panel {
public:
    explicit GameHintCtrl(engine::Node* parent);
    ~GameHintCtrl() override;

    /// The chain of the running life; null outside the "Game" scene.
    static inline engine::Ref<GameHintCtrl> instance;

    // --- Queueing entries (every subsystem) ------------------------------------------------------------
    /// The common call: an ordinary message on the normal information queue.
    void ShowOtherInformEventHint(const std::string& text, SoundType sound, bool ifPlaySound, HintType_GameOther type);
    /// The same on the front queue, which comes before the summary (marriage).
    void ShowOtherInformEventHint2(const std::string& text, SoundType sound, bool ifPlaySound, HintType_GameOther type);
    /// A message for the mood-video result popup; queued like ShowOtherInformEventHint.
    void ShowModEventHint(const std::string& text, SoundType sound, bool ifPlaySound, HintType_GameOther type);
    /// A special mood event; `action` is the popup's consequence when the player accepts.
    void ShowModEventHint(const std::string& text, std::function<void()> action, HintParam param, SoundType sound);
    void ShowCashNotEnough();
    /// Nothing while the scenario asks to skip asset-level messages.
    void ShowAssetLvHint(const std::string& text, int level);
    void ShowStartBBCEventHint(const std::string& text, BBCHint kind);
    void ShowStartChallengeEventHint(const std::string& text);
    /// A met-a-partner popup, on the front queue when `front`.
    void ShowFereEncounter(engine::Ref<family::FerePersonBase> fere, const std::string& text, bool front);
    /// A business-panel message; `wait` and `open` go to the business tip.
    void ShowBBCOpenHint(const std::string& text, bool wait, bool open);
    void ShowBankEventHint(const std::string& text, SoundType sound);
    void ShowItemEventHint(const std::string& text);
    void ShowAchievementEventHint(const std::string& text);
    /// Queues an achievement popup unless that id is already waiting.
    void ShowAchievementHint(int id);
    void ShowBanquetUpLevelHint(const std::string& text);
    void ShowBanquetAwardHint(const std::string& text);
    /// The talent-point award at the end of a life (the points as text).
    void ShowScienceTreeInformEventHint(const std::string& text);
    void ShowHeirloomHint(engine::Ref<progression::HeirloomEntity> heirloom, const std::string& words, int otherParam);
    void ShowChildPayBackHint(const std::string& text);
    void ShowChildAskJobHint(engine::Ref<family::ChildEntity> child);
    /// Drops the children that left with a partner from the job questions, keeping the order.
    void EnsureChildAskJobHint();
    void ShowSetChildNameEventHint() { tag_SetChildName = true; }
    /// Moves the pregnant married spouses into the naming queue (the year turn).
    void GetPregnentFere();
    void ShowDailyEventHint() { tag_ShowDailyEvent = true; }
    void ShowAppointmentHidePersonEventHint(const std::string& text);
    void ShowReputarionEventHint(const std::string& text);
    /// A refused action during a mood collapse: the pending collapse text.
    void ShowMoodBoomTime();
    /// The yearly collapse message.
    void ShowMoodBoomTimeEvent();
    void ShowHealthEvent(int /*illState*/, int /*health*/) {}
    void ClearBanquetHint() { banquetEventList.clear(); }
    void ClearotherInformEventList() { otherInformEventList.clear(); }
    void ClearotherInformEventList2() { otherInformEventList2.clear(); }
    /// Empties the record lists; bound to the end screen's buttons.
    void ClearHintRecord();
    void Init();

    // --- The year's records for the summary -------------------------------------------------------------
    /// An industry's yearly return.
    void RecordIncome(const std::string& industryName, const std::string& iconPath, int level, const std::string& text,
                      double income);
    /// A line of the business panel: salt mines, bank or army.
    void RecordBBC(IncomeHintEvent hint, BBCState kind, const std::string& incomeType);
    void RecordFere(family::FerePersonBase& fere, SummaryHintType type);
    void RecordFereForFere3007(family::FerePersonBase& fere, const std::string& text);
    void RecordChild(engine::Ref<family::ChildEntity> child, const std::string& text, SummaryHintType type,
                     std::optional<double> value);
    void RecordHeirloom_Summary(engine::Ref<progression::HeirloomEntity> heirloom);
    /// Whether any box of the summary has a record.
    bool CheckSummaryShow() const;

    // --- Immediate displays -------------------------------------------------------------------------------
    void ShowError(const std::string& text) { hint_UI.Show(text); }
    void ShowOnce(const std::string& text) { hint_UI.Show(text); }
    /// The goods news panel at once (the tutorial).
    void ShowMaskMessage();
    void ShowChallengeHint();
    void ShowBeEngagedFail(const std::string& text) { objBeEngagedFail.Show(text); }
    void ShowClassmatesReunion() { tag_ShowClassmatesReunion = true; }
    void ShowGameComment() { tag_showComment = true; }
    void CloseChildGuid() {}
    void ShowIndusCloseHint(const std::string&, double, double) {}

    // --- The chain ------------------------------------------------------------------------------------------
    /// Shows the next pending item, or runs the closing steps when nothing is left.
    void ShowHintText();

    // --- Flags -------------------------------------------------------------------------------------------------
    bool tag_marryFirst = true;
    bool tag_heirloomTaste = false;
    bool tag_showHeirloom4009Hint = false;
    bool tag_showComment = false;
    bool tag_showDateRedPoint = true;
    bool checkGuid = false;
    bool checkGuidOver = false;
    bool tag_showDateChooseSex = true;
    bool tag_ShowDailyEvent = false;
    bool tag_ShowMoodEvent = false;
    bool tag_ShowClassmatesReunion = false;
    bool tag_SetChildName = false;
    bool ifNeedOpenLastSystem = false;
    bool tag_fereAnnoy = false;
    std::string illHintText;

    // --- Queues and the year's records ------------------------------------------------------------------
    std::vector<IncomeHintEvent> IncomeHintList;
    std::vector<FereHintEvent> FereHintList;
    std::vector<IncomeHintEvent> BBCHintList;
    std::vector<HeirloomHintEvent> heirloomHintList_Summary;
    std::vector<HeirloomHintEvent> heirloomHintList;
    std::vector<ChildHintEvent> ChildHintList;
    std::vector<std::shared_ptr<events::ArmyFightRecordData>> listArmyResultList;
    std::vector<HintEvent> itemEventList;
    std::vector<HintEvent> appointmentEventList;
    std::vector<HintEvent> reputationEventList;
    std::vector<HintEvent> achievementEventList;
    std::vector<std::string> banquetEventList;
    std::vector<std::string> banquetAwardEventList;
    std::vector<int> achievementHintList;
    std::vector<HintEvent> otherInformEventList;
    std::vector<HintEvent> otherInformEventList2;
    std::vector<HintEvent> BBCIncomeEventList;
    std::vector<HintEvent> BBCShowEventList;
    std::vector<HintEvent> ScienceTreeInformEventList;
    std::vector<engine::Ref<family::FerePersonBase>> pregnentFereEventList;
    std::vector<HintEvent> childPayBackEventList;
    std::vector<engine::Ref<family::ChildEntity>> childAskSetJobEventList;
    std::vector<HintEvent> bankEventList;
    std::vector<HintEvent> modEventList;

    // --- Boxes of the chain ---------------------------------------------------------------------------------
    MessageBox hint_UI;
    MessageBox hint_UI_Left;
    MessageBox objGoodsMsg;
    MessageBox objBeEngagedFail;

    // --- Popups of other features that the chain opens (set when the scene is built) -----------------------
    progression::HintForHeirloom4009* hintForHeirloom4009 = nullptr;
    progression::HeirloomTaste* heirloomTaste = nullptr;
    progression::HeirloomTaste_After* heirloomTaste_After = nullptr;
    family::FereCombineTip* fereCombineTip = nullptr;
    economy::AssetLvHint* assetLvHint = nullptr;
    family::FereEncounter* fereEncounter = nullptr;
    progression::HeirloomHint_Game* heirloomHint_Game = nullptr;
    family::ChildSetName* childSetName = nullptr;
    services::WatchADAddMoneyNew* watchADAddMoneyNew = nullptr;
    economy::BankHint* bankHint = nullptr;
    ModEventTip* modEventTip = nullptr;
    events::ArmyFightResultHint* armyFightResultHint = nullptr;
    family::Fere3007ChooseSkill* fere3007ChooseSkill = nullptr;
    MsgSummaryCtrl* m_MsgSummaryCtrl = nullptr;
    events::ChallengeHint* m_ChallengeHint = nullptr;
    events::BBCTip* m_BBCTip = nullptr;
    services::ModADResultTip* m_ModADResultTip = nullptr;
    progression::AchievementHint* achievementHint = nullptr;
    family::BanquetAwardHint* m_BanquetAwardHint = nullptr;
    HintForScienceTreePoint* m_HintForScienceTreePoint = nullptr;
    Player* m_Player = nullptr;

private:
    HintEvent MakeEvent(const std::string& text, SoundType sound, bool ifPlaySound, HintType_GameOther type) const;
    /// Finishes showing an information item by its kind.
    void ShuntOtherHintMsg(const HintEvent& item);
    void PlayGameOtherHintCommonSound(const HintEvent& item);
    void OtherHint_ShowClickBBC(const HintEvent& item);

    // The chain's steps, in the order it tries them; each returns true when it showed something.
    bool ShowFrontSources();
    bool ShowYearStart();
    bool ShowQueues();
    bool ShowClosingQuestions();
    void ChainRanEmpty();
    /// One of the chain's own boxes is open.
    bool BoxOpen() const;

    // Popups of other features (bodies in core/links/). Each opener gives false when its popup is
    // absent, so that the chain never stops on a popup that cannot open.
    void RefreshDatingItems();
    bool OpenFirstSpouseChoice();
    void PlayHeirloom4009(bool play);
    bool OpenBanquetAward(const std::string& text);
    bool OpenHeirloomTrial();
    bool ScenarioShowsOwnSummary() const;
    void OpenScenarioMessageTab();
    void FireHeirloom4002();
    bool OpenHeirloomHint(const HeirloomHintEvent& record);
    bool OpenArmyResult(events::ArmyFightRecordData& record);
    bool OpenBankHint(const HintEvent& item);
    bool AchievementPopupShowing() const;
    bool OpenAchievementPopup(int id);
    bool OpenBanquetLevelUp(const std::string& text);
    bool OpenFere3007Choice();
    bool OpenBankRiskQuestion();
    bool OpenDailyEvent();
    bool OpenFereIncident();
    bool OpenChildJobQuestion(family::ChildEntity& child);
    void RemoveUnmarriedPregnant();
    bool OpenChildNaming(family::FerePersonBase& fere);
    bool CashGiftOfferAppears();
    bool OpenBusinessTip(const HintEvent& item);
    bool OpenFereEncounter(const HintEvent& item);
    bool OpenAssetLvHint(const HintEvent& item);
    bool OpenMoodVideoResult(const HintEvent& item);
    bool OpenFereCombineTip(const HintEvent& item);
    void OpenChallengeOffer();
    void ShowDateRedPoint();
    void SetBusinessTipWait(bool wait, bool open);
    bool ScenarioIgnoresAssetLvHint() const;
    void BanquetChainRanEmpty();
    void ScenarioChainRanEmpty();
    void TutorialContinueAtChainEnd();
};

}  // namespace core
