// The platform services' calls into the other features: the economy, partners, scenarios, progression,
// the ranked mode and the idle port. Each call is one function here; its body is in that feature's file
// beside this header, the dating list's in the family's own links/.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Node;
}
namespace core {
class GameCtrl;
class MainScene;
}  // namespace core
namespace economy {
class GoodsShop;
}
namespace family {
class DateCtrl;
}

namespace services::links {

// --- Economy -------------------------------------------------------------------------------------------------
/// The warehouse view's count and maximum (GoodsPack.UpdatePackCount of the life's warehouse).
void WarehouseCountUpdate();
/// The warehouse purchase panel's video button and count (BuyPackRoom.UpdateADState).
void PackRoomVideoStateUpdate();
/// The market's offers and prices drawn again (GoodsShop.DoRefeshShop).
void MarketRefresh(economy::GoodsShop& shop);
/// The industry board's video button, once the board is built.
engine::Node* IndustryBoardVideoButton(core::GameCtrl& life);

// --- Partners --------------------------------------------------------------------------------------------------
/// The dating partners' properties drawn again (DateCtrl.DoRefeshFere).
void DatingRefresh(family::DateCtrl& dating);

// --- Scenarios -------------------------------------------------------------------------------------------------
/// The scenario in play waives the age-milestone money (seasons 2 to 4).
bool ScenarioIgnoresAgeMoney();
/// The menu's scenario picker redrawn (DramaShow_Main.UpdateUI).
void ScenarioPickerUpdate();
/// The scenario talent popup after its doubling video (HintForScienceTreePoint_Drama.SetMsgAfterShare).
void ScenarioTalentPopupAfterShare();
/// The talent points that popup shows.
double ScenarioTalentPopupPoints();

// --- Ranked mode -----------------------------------------------------------------------------------------------
/// The whole talent points the ranked settlement stored for this life.
double RankedTalentPoints();
/// The ranked settlement and its popup after the doubling video (WriteTalentPointReward, SetMsgAfterShare).
void RankedTalentAfterShare();
/// The talent points of the scenario rank list with reward, the same as the scenario's talent popup shows.
double ScenarioRanklistTalentPoints();
/// The ranked result screen before and after its screenshot (QualifyingSettlement.BeforeShare, AfterShare).
void RankedResultBeforeShare();
void RankedResultAfterShare();
/// The version the version file names, for the announcements (AnnouncementManager.Net_version).
void SetNetVersion(const std::string& version);

// --- Progression -----------------------------------------------------------------------------------------------
/// The free box paid by the menu's lottery, which counts it, draws, grants and shows one heirloom of
/// the first box, stamps its cooldown and redraws itself; false when the menu has no lottery.
bool HeirloomLotteryPaysADBox();
/// Without the lottery: one heirloom of the first box drawn and granted by the registry.
void HeirloomAdBoxDraw();
/// The claimable daily mission paid twice (DailyMissionCtrl.GetAwardAD).
void DailyMissionDoubleReward();

// --- Idle port -------------------------------------------------------------------------------------------------
/// More boost time for the port (HookCtrl.AdGetTime).
void HookAdGetTime(int seconds);
/// The boost seconds left (HookCtrl.adTime_remain).
double HookBoostRemaining();
/// The offline income paid twice more (HookOfflineTip.DoubleOffIncome of the menu's chain).
void HookOfflineDouble();
/// Port money added, and the port screen redrawn (HookData.AddIncome, HookUICtrl.RefeshUI).
void HookAddIncome(double income);
/// The port's income of some minutes, offered by the income panel (HookCtrl.AD_Reward30Income).
void HookReward30Income(int minutes);
/// The port tutorial goes on a step (Guid_Hook.CheckContinue).
void HookGuideContinue();
/// Where the port's coins fly, when the port is set up: true to the money of the open port screen, false
/// to the port's door of the menu.
std::optional<bool> HookCoinsToScreen();
/// Where the port screen's floating wheel button stands, so that the screen draws it among its own parts;
/// null without the port.
engine::Node* HookWheelButtonPlace(core::MainScene& menu);
/// The lucky wheel of the wheel panel, made under `parent`; null without the port.
std::unique_ptr<engine::Node> MakeHookWheel(engine::Node& parent);
/// The wheel at rest, once, when the panel is first set up.
void HookWheelInit(engine::Node* wheel);
/// The wheel turns to a result (0 to 3: 20, 30, 60, 120 minutes) and calls back when it stops.
void HookWheelSpin(engine::Node* wheel, int result, std::function<void()> stopped);

}  // namespace services::links
