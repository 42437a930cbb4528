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
CORE_UNTIL_LANDED void AddOnlineGameParts(GameScene&) {}
CORE_UNTIL_LANDED void AddOnlineMainParts(MainScene&) {}
CORE_UNTIL_LANDED void AddOnlineLoadSteps(FileCtrlSteps&) {}
}  // namespace links

// There are three answers: older, not older and unknown. Nullopt is the unknown one and must not
// be read as "up to date".
CORE_UNTIL_LANDED std::optional<bool> AppOlderThanServer() { return std::nullopt; }
// The same value that stands for a server that has not replied yet, so callers need no extra case.
CORE_UNTIL_LANDED std::string NetVersion() { return "0.0.0"; }

// The ranked life.
CORE_UNTIL_LANDED bool GameCtrl::RankedLife() const { return false; }
CORE_UNTIL_LANDED bool GameCtrl::RankedHidden() const { return false; }
// Nullopt says that ranked play sets no starting cash. A 0 would instead be a real amount, a life
// begun with nothing.
CORE_UNTIL_LANDED std::optional<double> GameCtrl::RankedStartingCash() const { return std::nullopt; }
CORE_UNTIL_LANDED void GameCtrl::RankedLifeSetUp() {}
CORE_UNTIL_LANDED void GameCtrl::RankedMatchShow() {}
CORE_UNTIL_LANDED void GameCtrl::RankedRivalsYear() {}
// With no rivals, "all have retired" holds trivially. False would tell a caller that someone is
// still playing, and no later year would change that answer.
CORE_UNTIL_LANDED bool GameCtrl::RankedRivalsAllRetired() { return true; }
CORE_UNTIL_LANDED void GameCtrl::RankedPlayedFullGame() {}
CORE_UNTIL_LANDED void GameCtrl::RankedSettlementOpen() {}
CORE_UNTIL_LANDED void GameCtrl::RankedSettlementHeartBeat() {}
// Nullopt means that no ranked multiplier applies, which is not the same as a factor of 0.
CORE_UNTIL_LANDED std::optional<float> GameCtrl::RankedTalentMul() const { return std::nullopt; }
CORE_UNTIL_LANDED void GameCtrl::RankedPointsWon(std::int32_t) {}
CORE_UNTIL_LANDED void GameCtrl::ScenarioRanklist(bool) {}

// The game server.
CORE_UNTIL_LANDED void GameCtrl::SendHeartBeat() {}

// Builds the report of a finished life and writes it to the log; this body makes no network call.
CORE_UNTIL_LANDED void GameCtrl::ReportLife(const std::string& openid, const std::string& name, int age,
                                            std::int64_t money, int curIntegral) {
    // Only NotReachable stops the report. Any other kind of connection goes on, and the check
    // comes first so that no JSON is built in vain.
    if (engine::Runtime::Current().GetPorts().reachability->Current() == engine::Reachability::Kind::NotReachable) {
        engine::Log().info("没网");
        return;
    }
    const std::string body = LifeReportJson(openid, name, age, money, curIntegral);
    engine::Log().info("{} {}", kLifeReportMessage, body);
}

// The menu.
CORE_UNTIL_LANDED void MainCtrl::SetRankedMode(bool) {}
CORE_UNTIL_LANDED void MainCtrl::RankedGradeInit() {}
CORE_UNTIL_LANDED void MainCtrl::OpenQualifyEnter() {}
CORE_UNTIL_LANDED void MainCtrl::OpenRanklist() {}
CORE_UNTIL_LANDED bool MainCtrl::QualifyHidden() const { return false; }
// Taken from the save rather than fixed, so the menu shows the stored grade even though the name
// and icons below are empty.
CORE_UNTIL_LANDED int MainCtrl::QualifyBigLv() const {
    return static_cast<int>(PlayerPrfsTools::PlayData().m_CurQualifyingMsg.bigLv);
}
CORE_UNTIL_LANDED std::string MainCtrl::QualifyBigIcon() const { return ""; }
CORE_UNTIL_LANDED std::string MainCtrl::QualifySmallIcon() const { return ""; }
CORE_UNTIL_LANDED std::string MainCtrl::QualifyLevelName() const { return ""; }
CORE_UNTIL_LANDED void MainCtrl::ArmAnnouncement(int) {}
CORE_UNTIL_LANDED void MainCtrl::OpenAnnouncementPanel() {}
CORE_UNTIL_LANDED void MainHintCtrl::OpenAnnouncement() {}

}  // namespace core
