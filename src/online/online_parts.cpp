// Where the online link and the ranked mode meet the hubs: their controllers in the two scenes, their steps
// of the table loader, and the hub members through which the life and the menu call them.
#include "core/boot.h"
#include "core/ending/life_report.h"
#include "core/game/game_ctrl.h"
#include "core/links/links.h"
#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/scenes/game_scene.h"
#include "core/scenes/main_scene.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "foundation/anim/clip_table.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/loading/file_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "online/announce/announcement_manager.h"
#include "online/announce/location_by_ip.h"
#include "online/common/context.h"
#include "online/link/net_manager.h"
#include "online/ranked/board/qualify_pk_msg.h"
#include "online/ranked/entry/qualify_enter.h"
#include "online/ranked/entry/qualifying_reward.h"
#include "online/ranked/qualify_ctrl.h"
#include "online/ranked/qualify_levels.h"
#include "online/ranked/reward_tables.h"
#include "online/ranked/rival_tables.h"
#include "online/ranked/settlement/hint_for_science_tree_point_qualify.h"
#include "online/ranked/settlement/qualifying_settlement.h"
#include "online/ranklist/drama_ranklist_ctrl.h"
#include "online/ranklist/ranklist_ctrl.h"

namespace core {

namespace {

// Fetched anew at each call, so nothing here holds on to the controller between scenes.
online::QualifyCtrl& Ranked() { return online::QualifyCtrl::Instance(); }

/// A ranked life's end screen leads back to the ranked panel once the menu is there.
struct ReturnToRanked {
    // Set by the end screen's buttons and taken back by `RankedGradeInit`. It lives in the
    // runtime, not in a scene, because the game scene is left between the two.
    bool due = false;
};

/// The life's own rank-list window and the button that opens it on the life screen.
struct LifeRanklist : engine::Panel {
    explicit LifeRanklist(engine::Node* parent) : engine::Panel(parent, "LifeRanklist") {
        // Both members are built before this body runs, so the click handler can reach `window`
        // although it is declared after the button.
        btnRanklist.Set("text", Util::ToLanguageText("tx_ui_ranklistOpen"));
        btnRanklist.onClick.Add([this] { window.Show(); });
    }
    engine::Button btnRanklist{this, "btnRanklist"};
    online::RanklistCtrl window{this};
};

/// The clip table is read once a runtime, by whichever feature needs it first.
void EnsureClips() {
    auto& runtime = engine::Runtime::Current();
    // One clip of the table stands for all of it: if this one is found, the table has been read
    // and is not loaded again when the other scene is built.
    if (!runtime.Clips().Find(online::QualifyingReward::kLvChangeClip)) ClipTable::Load(runtime);
}

// Null while the menu's hint controller or its announcement panel does not exist; callers must
// check.
online::AnnouncementManager* Announcement() {
    auto hints = MainHintCtrl::instance;
    return hints ? hints->m_announceTip : nullptr;
}

}  // namespace

namespace links {

// Builds the ranked panels first and then points the hub at them. The hub holds plain pointers to
// parts of the scene, and the `GameCtrl` functions below check them before use, so a life without
// these parts simply skips the ranked steps.
void AddOnlineGameParts(GameScene& scene) {
    EnsureClips();
    auto& hub = scene.hub;
    auto& board = scene.Add<online::QualifyPKMsg>(&scene);
    auto& settlement = scene.Add<online::QualifyingSettlement>(&scene);
    auto& popup = scene.Add<online::HintForScienceTreePoint_Qualify>(&scene);
    auto& drama = scene.Add<online::DramaRanklistCtrl>(&scene);
    scene.Add<LifeRanklist>(&scene);
    hub.qualifyPKMsg = &board;
    hub.qualifyingSettlement = &settlement;
    // Points into the settlement panel, so it is valid only as long as that panel is.
    hub.qualifyingSettlementLevelMsg = &settlement.m_QualifyingSettlementLevelMsg;
    hub.hintForScienceTreePoint_quailty = &popup;
    hub.dramaRanklistCtrl = &drama;
    // The handler keeps a reference to the board, which must therefore live as long as the button
    // can be clicked.
    hub.objBtnQualifyPKMsg.onClick.Add([&board] { board.Open(); });
    // Back from a ranked life's end screen to the ranked panel of the menu.
    for (auto* back : {&scene.gameOver.objBackToQualifying, &scene.gameOver.objBackToQualifying2}) {
        back->onClick.Add([&scene] {
            // The mark is set before the scene change begins, so the menu finds it however soon it
            // is built.
            engine::Runtime::Current().Single<ReturnToRanked>().due = true;
            scene.gameOver.LoadMainScene();
        });
    }
}

void AddOnlineMainParts(MainScene& scene) {
    EnsureClips();
    auto& hub = scene.hub;
    // The reward panel comes before the entry panel because the entry panel's constructor takes a
    // reference to it.
    auto& reward = scene.Add<online::QualifyingReward>(&scene);
    auto& enter = scene.Add<online::QualifyEnter>(&scene, reward);
    auto& guide = scene.Add<online::Guid_Qualify>(&scene);
    auto& ranklist = scene.Add<online::RanklistCtrl>(&scene);
    scene.Add<online::DramaRanklistCtrl>(&scene);
    auto& announce = scene.Add<online::AnnouncementManager>(&scene);
    hub.qualifyEnter = &enter;
    hub.guid_Qualify = &guide;
    // The talent panel, where the level that opens ranked play is bought, gives way to the guide.
    guide.objClan = &hub.objClan;
    hub.ranklistCtrl = &ranklist;
    // `Announcement` finds the panel through this pointer; until it is set, the menu's
    // announcement calls show nothing.
    scene.hints.m_announceTip = &announce;
    // The link and the server's version live as long as the process; the first menu starts them.
    online::NetManager::Instance().Start(CurrentSettings().gameServer);
    online::AnnouncementManager::RequestVersionOnce();
}

// Only stores the steps; each one runs when the table loader calls it. The loader thus reaches the
// ranked tables through these functions and needs no knowledge of their classes.
void AddOnlineLoadSteps(FileCtrlSteps& steps) {
    steps.QualifyTestHide = [] { return Ranked().tag_testHide; };
    steps.QualifyingBigLevel = [] { online::QualifyingBigLevelDBModel::Instance().Init(); };
    steps.QualifyingSmallLevel = [] { online::QualifyingSmallLevelDBModel::Instance().Init(); };
    steps.QualifyingRivalCharacter = [] { online::QualifyingRivalCharacterDBModel::Instance().Init(); };
    steps.RelateDifferentLv = [] { Ranked().RelateDifferentLv(); };
    steps.QualifyingRewardData = [] { online::QualifyingRewardDataDBModel::Instance().Init(); };
    steps.QualifyingSettlementReward = [] { online::QualifyingSettlementRewardDBModel::Instance().Init(); };
}

}  // namespace links

std::optional<bool> AppOlderThanServer() {
    try {
        // An exception, from reading either version or from comparing them, becomes "not known",
        // which a caller must keep apart from false, "not older".
        return online::AnnouncementManager::CheckVersion(online::AppVersion());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string NetVersion() { return online::AnnouncementManager::Net_version(); }

// The ranked life.
bool GameCtrl::RankedLife() const { return Ranked().tag_qualifyMode; }
bool GameCtrl::RankedHidden() const { return Ranked().tag_testHide; }

// Nothing for an ordinary life or when no rival row fits the current level, which leaves the
// amount to the caller. The row's `initMoneyCoefficient` is used as the amount itself and is not
// multiplied by anything here.
std::optional<double> GameCtrl::RankedStartingCash() const {
    if (!RankedLife()) return std::nullopt;
    const auto* row = Ranked().CurrentRivalRow();
    return row ? std::optional<double>(row->initMoneyCoefficient) : std::nullopt;
}

// Does not ask whether the life is ranked; the caller decides that. The points are taken off
// before the board is filled, and each panel is served even if the other is missing.
void GameCtrl::RankedLifeSetUp() {
    if (qualifyingSettlement) qualifyingSettlement->SubIntegralOnStarting();
    if (qualifyPKMsg) qualifyPKMsg->Init();
}

void GameCtrl::RankedMatchShow() {
    if (qualifyPKMsg) qualifyPKMsg->ShowMatch();
}

void GameCtrl::RankedRivalsYear() {
    if (qualifyPKMsg) qualifyPKMsg->NextYear();
}

// More than a question: with a board, the call may open it, turn a year for the rivals or ask for
// the retirement, so it must not be repeated just to read the answer. Without a board it is true,
// so that no missing rival holds up the end of the life.
bool GameCtrl::RankedRivalsAllRetired() { return !qualifyPKMsg || qualifyPKMsg->CheckAllRetireAge(); }

void GameCtrl::RankedPlayedFullGame() {
    if (qualifyingSettlement) qualifyingSettlement->tag_PlayFullGame = true;
}

void GameCtrl::RankedSettlementOpen() {
    if (qualifyingSettlement) qualifyingSettlement->SetMsg();
}

void GameCtrl::RankedSettlementHeartBeat() {
    if (qualifyingSettlement) qualifyingSettlement->CheckHeartAndGetProvince();
}

// The factor follows the place the player holds at this moment, so it changes whenever the board
// is sorted anew. Nothing comes back before the board has its player or when that place has no
// row.
std::optional<float> GameCtrl::RankedTalentMul() const {
    if (!qualifyPKMsg || !qualifyPKMsg->playerPerson) return std::nullopt;
    const auto* row = Ranked().RankingRow(qualifyPKMsg->playerPerson->rankNum);
    return row ? std::optional<float>(row->talentMul) : std::nullopt;
}

void GameCtrl::RankedPointsWon(std::int32_t points) {
    if (qualifyingSettlement) qualifyingSettlement->PointsWon(points);
}

void GameCtrl::ScenarioRanklist(bool leaveEarly) {
    if (dramaRanklistCtrl)
        dramaRanklistCtrl->ShowTab_HasReward(GameDataController::Instance().drama_season, leaveEarly);
}

// The game server.
void GameCtrl::SendHeartBeat() {
    // Asked before the link is touched, so without a network this call does not create the link
    // either.
    if (online::NetManager::NetworkReachable())
        online::NetManager::Instance().SocketSend("heart_beat", online::MessageBody{});
}

void GameCtrl::ReportLife(const std::string& openid, const std::string& name, int age, std::int64_t money,
                          int curIntegral) {
    auto& link = online::NetManager::Instance();
    // Without a network the report is dropped and the link closed, but no exception is thrown: the
    // caller sees a normal return and learns nothing of the loss.
    if (!online::NetManager::NetworkReachable()) {
        engine::Log().info("没网");
        link.SocketQuit();
        return;
    }
    try {
        online::MessageBody body;
        body.Add("openid", openid).Add("name", name).Add("age", age).Add("money", money);
        // The province always goes out as the text for "unknown" and the platform as "android";
        // neither is read from the device.
        body.Add("curIntegral", curIntegral).Add("province", "未知").Add("plat", "android");
        link.SocketSend(kLifeReportMessage, body);
    } catch (const std::exception& error) {
        engine::Log().warn("SendMsgFail:{}", error.what());
        // A failure while the body is built or sent closes the link first and is then passed on,
        // so the caller must be ready to catch it.
        link.SocketQuit();
        throw;
    }
}

// The menu.
void MainCtrl::SetRankedMode(bool ranked) { Ranked().SwitchQualify(ranked); }

void MainCtrl::RankedGradeInit() {
    auto& ranked = Ranked();
    const int season = CurrentSettings().rankedSeason;
    // A season above 0 in the settings wins; otherwise the saved one counts, raised to at least 1.
    // With 0 in the settings and 0 in the save the target is 1. It is set even when ranked play is
    // hidden.
    ranked.targetSeason = season > 0 ? season : std::max(1, PlayerPrfsTools::PlayData().curSeason);
    if (ranked.tag_testHide) return;
    // Grade and saved ranked data are brought up to date before the medal check and before the
    // panel opens.
    ranked.GetPlayerGrade();
    ranked.UpdateLocalQualifyingMsg();
    if (qualifyEnter) qualifyEnter->CheckShowWangzheMedal();
    // The mark is read and cleared in one step, and before `qualifyEnter` is tested, so one return
    // from a ranked life opens the panel at most once and a later visit to the menu does not open
    // it again.
    if (std::exchange(engine::Runtime::Current().Single<ReturnToRanked>().due, false) && qualifyEnter)
        qualifyEnter->Show();
}

void MainCtrl::OpenQualifyEnter() {
    if (qualifyEnter) qualifyEnter->Show();
}

void MainCtrl::OpenRanklist() {
    if (ranklistCtrl) ranklistCtrl->Show();
}

bool MainCtrl::QualifyHidden() const { return Ranked().tag_testHide; }

// The level from the tables wins; until one is set, the number in the save stands in for it.
int MainCtrl::QualifyBigLv() const {
    const auto* level = Ranked().curLv;
    return level ? level->bigLvID : static_cast<int>(PlayerPrfsTools::PlayData().m_CurQualifyingMsg.bigLv);
}

std::string MainCtrl::QualifyBigIcon() const {
    const auto* level = Ranked().curLv;
    // The tables name language images; the menu's button and the career panel draw the picture itself.
    return level && level->fatherLevel ? online::Img(level->fatherLevel->iconName) : std::string();
}

std::string MainCtrl::QualifySmallIcon() const {
    // Unlike the big level's number, the icons and the name have no copy in the save to fall back
    // on: they are empty until a level is set.
    const auto* level = Ranked().curLv;
    return level ? online::Img(level->iconName) : std::string();
}

std::string MainCtrl::QualifyLevelName() const {
    const auto* level = Ranked().curLv;
    return level ? level->name : std::string();
}

void MainCtrl::ArmAnnouncement(int type) {
    // The type needs the panel, but the automatic showing is switched on even without it, since
    // that flag does not belong to a panel.
    if (auto* panel = Announcement()) panel->SetAnnouncementType(type);
    online::AnnouncementManager::tag_autoShow() = true;
}

void MainCtrl::OpenAnnouncementPanel() {
    if (auto* panel = Announcement()) panel->ShowAnnouncement();
}

void MainHintCtrl::OpenAnnouncement() {
    if (m_announceTip) m_announceTip->ShowAnnouncement();
}

}  // namespace core
