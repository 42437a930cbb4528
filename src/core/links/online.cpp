// What core calls of the online link and the ranked mode: the server link, the ranked life with its
// rivals and settlement, the rank lists and the announcements. Until they are in, every life is a normal
// one and nothing reaches the server.
#include "core/ending/life_report.h"
#include "core/game/game_ctrl.h"
#include "core/links/links.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "foundation/save/player_prfs_tools.h"

namespace core {

namespace links {
void AddOnlineGameParts(GameScene&) {}
void AddOnlineMainParts(MainScene&) {}
void AddOnlineLoadSteps(FileCtrlSteps&) {}
}  // namespace links

std::optional<bool> AppOlderThanServer() { return std::nullopt; }
std::string NetVersion() { return "0.0.0"; }

// The ranked life.
bool GameCtrl::RankedLife() const { return false; }
bool GameCtrl::RankedHidden() const { return false; }
std::optional<double> GameCtrl::RankedStartingCash() const { return std::nullopt; }
void GameCtrl::RankedLifeSetUp() {}
void GameCtrl::RankedMatchShow() {}
void GameCtrl::RankedRivalsYear() {}
bool GameCtrl::RankedRivalsAllRetired() { return true; }
void GameCtrl::RankedPlayedFullGame() {}
void GameCtrl::RankedSettlementOpen() {}
void GameCtrl::RankedSettlementHeartBeat() {}
std::optional<float> GameCtrl::RankedTalentMul() const { return std::nullopt; }
void GameCtrl::RankedPointsWon(std::int32_t) {}
void GameCtrl::ScenarioRanklist(bool) {}

// The game server.
void GameCtrl::SendHeartBeat() {}

void GameCtrl::ReportLife(const std::string& openid, const std::string& name, int age, std::int64_t money,
                          int curIntegral) {
    if (engine::Runtime::Current().GetPorts().reachability->Current() == engine::Reachability::Kind::NotReachable) {
        engine::Log().info("没网");
        return;
    }
    const std::string body = LifeReportJson(openid, name, age, money, curIntegral);
    engine::Log().info("{} {}", kLifeReportMessage, body);
}

// The menu.
void MainCtrl::SetRankedMode(bool) {}
void MainCtrl::RankedGradeInit() {}
void MainCtrl::OpenQualifyEnter() {}
void MainCtrl::OpenRanklist() {}
bool MainCtrl::QualifyHidden() const { return false; }
int MainCtrl::QualifyBigLv() const { return static_cast<int>(PlayerPrfsTools::PlayData().m_CurQualifyingMsg.bigLv); }
std::string MainCtrl::QualifyBigIcon() const { return ""; }
std::string MainCtrl::QualifySmallIcon() const { return ""; }
std::string MainCtrl::QualifyLevelName() const { return ""; }
void MainCtrl::ArmAnnouncement(int) {}
void MainCtrl::OpenAnnouncementPanel() {}
void MainHintCtrl::OpenAnnouncement() {}

}  // namespace core
