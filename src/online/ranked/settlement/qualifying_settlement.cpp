/*
 * Settles a ranked life in two halves joined by subIntegral. SubIntegralOnStarting books a charge
 * when the life starts; at the game over SetMsg orders the board, lets ManageIntegral work out the
 * final integral from that charge, fills the rows, offers the reward box and starts a delayed
 * report. The OK button leads to the level panel, whose own OK leads to the end screen. Talent
 * points arrive separately through PointsWon, which keeps the base number that the later multiples
 * start from.
 */
#include "online/ranked/settlement/qualifying_settlement.h"

#include <cmath>
#include "core/ending/game_over_ui_controller.h"
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "engine/log.h"

#include "engine/numbers.h"
#include "engine/runtime.h"
#include "foundation/save/local_self_json_data.h"
#include "online/announce/location_by_ip.h"
#include "online/common/context.h"
#include "online/link/net_manager.h"
#include "online/links/links.h"
#include "online/ranked/board/qualify_pk_msg.h"
#include "online/ranked/qualify_ctrl.h"
#include "online/ranked/qualify_levels.h"
#include "online/ranked/settlement/hint_for_science_tree_point_qualify.h"

namespace online {

namespace {

// Tied to the three place sprites, the box sprites and the values 1 to 3 of
// QualifyingSettlementRankType; raising it means extending all of them.
constexpr int kRewardedPlaces = 3;
constexpr int kTripled = 3;

}  // namespace

QualifyingSettlementPerson::QualifyingSettlementPerson(engine::Node* parent) : engine::Panel(parent, "") {}

// Keeps the address of `shown`, so the contestant must outlive the row.
void QualifyingSettlementPerson::Init(const Contestant& shown, int change) {
    person = &shown;
    if (!shown.tag_isPlayer) {
        bg.SetActive(false);
        imgIntegral.SetActive(false);
    }
    rankData = QualifyCtrl::Instance().RankingRow(shown.rankNum);
    const int place = shown.rankNum;
    imgTop.SetActive(place >= 1 && place <= kRewardedPlaces);
    imgTaopao.SetActive(place == QualifyCtrl::Instance().EscapePlace());
    imgTaopao.SetSprite(spTaopao);
    if (place == 1) imgTop.SetSprite(spRank1);
    if (place == 2) imgTop.SetSprite(spRank2);
    if (place == 3) imgTop.SetSprite(spRank3);
    // The number stands only where no picture tells the place: 5 prints "5" unless it is the
    // escape place, while 2 prints nothing because its medal shows it.
    txRank.SetText(place > kRewardedPlaces && place != QualifyCtrl::Instance().EscapePlace() ? std::to_string(place)
                                                                                             : std::string());
    box.SetActive(place >= 1 && place <= kRewardedPlaces);
    // Places below the second get the silver sprite too, but their box was hidden just above.
    box.SetSprite(place == 1 ? spBox1 : spBox2);
    txName.SetText(shown.name);
    txProvince.SetText(shown.province);
    txAsset.SetText(Money(shown.asset));
    if (!shown.tag_isPlayer) return;
    const std::string label = Tx("tx_code_QualifyingIntegral");
    // A gain needs its plus sign written out, while a loss brings its own minus from to_string: 25
    // gives "+25" and -10 gives "-10". Zero is grouped with the losses and takes the down mark.
    if (change > 0) {
        txIntegral.SetText(label + "+" + std::to_string(change));
        imgIntegral.SetSprite(spUpIntegral);
    } else if (change == 0) {
        txIntegral.SetText(label + "-" + "0");
        imgIntegral.SetSprite(spDownIntegral);
    } else {
        txIntegral.SetText(label + std::to_string(change));
        imgIntegral.SetSprite(spDownIntegral);
    }
}

QualifyingSettlement::QualifyingSettlement(engine::Node* parent) : engine::Panel(parent, "QualifyingSettlement") {
    screen.SetLayer(engine::layer::kPopup);
    screen.SetModal(true);
    Caption(screen, "tx_ui_qualifySettlementTitle");
    Caption(objBtnOk, "tx_ui_qualifyOk");
    Caption(objBtnNormalShare, "tx_ui_qualifyShare");
    Caption(objBtnDoubleShare, "tx_ui_qualifyShare");
    Caption(objBtnDoubleAd, "tx_ui_qualifyWatchVideo");
    Caption(objStmRewardBtn, "tx_ui_qualifyReward");
    txShareTitle.SetText(Tx("tx_ui_qualifyShareTitle"));
    Caption(m_QualifyingSettlementLevelMsg.objBtnOk, "tx_ui_qualifyOk");
    Caption(m_QualifyingSettlementLevelMsg.objShareBtn, "tx_ui_qualifyShare");
    objBtnOk.onClick.Add([this] { ShowLevelMsg(); });
    objStmRewardBtn.onClick.Add([this] { qualifyingSettlementRewardCtrl.Show(); });
    objBtnNormalShare.onClick.Add([this] { GameOverShare_Qualify(); });
    objBtnDoubleAd.onClick.Add([] { links::ShowDoubleTalentVideoQualifying(); });
    m_QualifyingSettlementLevelMsg.objBtnOk.onClick.Add([this] {
        Play(SoundType::Click);
        m_QualifyingSettlementLevelMsg.SetActive(false);
        screen.SetActive(false);
        // On to the end screen of the life, whose buttons lead back to the ranked panel.
        if (auto* game = GameHub(); game && game->m_GameOverUIController) game->m_GameOverUIController->SetActive(true);
    });
}

QualifyPKMsg* QualifyingSettlement::Board() const {
    auto* game = GameHub();
    return game ? game->qualifyPKMsg : nullptr;
}

// The charge is added, so a loss has to arrive as a negative number. If the row of the eighth
// place or the current level is missing, nothing is charged or saved.
void QualifyingSettlement::SubIntegralOnStarting() {
    auto& ranked = QualifyCtrl::Instance();
    const auto* last = ranked.RankingRow(8);
    if (!last || !ranked.curLv || !ranked.curLv->fatherLevel) return;
    subIntegral = StartCharge(*last, *ranked.curLv->fatherLevel, ranked.curIntegral);
    ranked.curIntegral += subIntegral;
    // Saved at once and without a level lookup: a life abandoned costs the last place.
    Save().m_CurQualifyingMsg.curIntegral = ranked.curIntegral;
    SaveNow();
}

// The order of steps carries data. Ordering the board settles the ranks that ManageIntegral reads,
// ManageIntegral sets the m_change the rows show, and it also records the former level before the
// local ranked state is updated. tag_PlayFullGame must be set before the call, as it picks the way
// of ordering.
void QualifyingSettlement::SetMsg() {
    auto* board = Board();
    if (!board || !board->playerPerson) return;
    screen.SetActive(true);
    playerPerson = board->playerPerson;
    tfContent.Clear();
    if (tag_PlayFullGame) {
        board->OrderAndShow();
    } else {
        board->OrderAndShowNoFullGame();
    }
    ManageIntegral();
    for (const auto* contestant : board->listPerson) tfContent.Add().Init(*contestant, m_change);
    QualifyCtrl::Instance().UpdateLocalQualifyingMsg();
    UpdateUI_Reward();
    SendMsgToServer(playerPerson->name, Run().year, std::floor(Hero().GetTotalMoney()),
                    QualifyCtrl::Instance().curIntegral);
}

// Relies on the checks in SetMsg: playerPerson and the board are used here without a test. With no
// ranking row or tier it leaves the integral as it is.
void QualifyingSettlement::ManageIntegral() {
    auto& ranked = QualifyCtrl::Instance();
    auto& level = m_QualifyingSettlementLevelMsg;
    const auto* place = ranked.RankingRow(playerPerson->rankNum);
    const auto* tier = ranked.curLv ? ranked.curLv->fatherLevel : nullptr;
    if (!place || !tier) return;
    // Drops the ratio of an earlier settlement, so a player who is not first carries none into the
    // bonus or the wording.
    level.bigWinRatio.reset();
    // Expects the board to be ordered already, so that index 1 is the runner-up; the size test
    // covers a board with a single contestant.
    if (playerPerson->rankNum == 1 && Board()->listPerson.size() > 1)
        level.bigWinRatio = BigWinRatio(playerPerson->asset, Board()->listPerson[1]->asset);
    const auto change =
        online::ManageIntegral(ranked.curIntegral, subIntegral, *place, *tier, BigWinBonus(level.bigWinRatio));
    // The level panel animates from these former values to the current ones, so they are handed
    // over before the integral is overwritten.
    level.formerIntegral = change.formerIntegral;
    level.formerSmallLv = ranked.curLv;
    level.change = change;
    ranked.curIntegral = change.curIntegral;
    m_change = change.curIntegral - change.formerIntegral;
}

// With no network the report is dropped, not queued: the socket is closed and no routine starts.
void QualifyingSettlement::SendMsgToServer(const std::string& name, int age, double money, int curIntegral) {
    if (!NetManager::NetworkReachable()) {
        engine::Log().info("没网");
        NetManager::Instance().SocketQuit();
        return;
    }
    engine::Runtime::Current().Routines().Start(*this, CommitData(name, age, money, curIntegral), "ranked report");
}

// The name is taken by value because the body goes on after the delay, when the caller's string
// may be gone.
engine::Routine QualifyingSettlement::CommitData(std::string name, int age, double money, int curIntegral) {
    co_await engine::Seconds{kReportDelay};
    // An unknown location ends the routine quietly, with nothing sent and the connection left
    // alone.
    if (LocationByIP::currentLocation.empty()) co_return;
    try {
        MessageBody body;
        body.Add("openid", GuestId()).Add("name", name).Add("age", age).Add("money", money);
        body.Add("curIntegral", curIntegral).Add("province", LocationByIP::currentLocation).Add("plat", "android");
        NetManager::Instance().SocketSend("report_user_data_qualifying_plat", body);
    } catch (const std::exception& error) {
        // The failure is logged and the socket closed, then the exception goes on to whatever runs
        // the routine.
        engine::Log().warn("SendMsgFail:{}", error.what());
        NetManager::Instance().SocketQuit();
        throw;
    }
}

void QualifyingSettlement::CheckHeartAndGetProvince() {
    if (NetManager::NetworkReachable()) NetManager::Instance().SocketSend("heart_beat", MessageBody{});
}

// The settlement screen stays up behind the level panel, so its buttons are hidden first; the
// panel's OK later closes both.
void QualifyingSettlement::ShowLevelMsg() {
    objBtnDoubleAd.SetActive(false);
    objBtnDoubleShare.SetActive(false);
    objBtnNormalShare.SetActive(false);
    objBtnOk.SetActive(false);
    Play(SoundType::Click);
    if (playerPerson) m_QualifyingSettlementLevelMsg.SetMsg(*playerPerson);
}

void QualifyingSettlement::GameOverShare_Qualify() { links::ShareQualifySettlement(); }

// Prepares the screen for the shared picture: buttons out, seal and name in. AfterShare undoes
// this and has to follow, or the player is left without an OK button.
void QualifyingSettlement::BeforeShare() {
    txShareName.SetText(TxF("tx_ui_qualifyShareName", {Save().name}));
    objBtnNormalShare.SetActive(false);
    objBtnOk.SetActive(false);
    objShareContent.SetActive(true);
}

void QualifyingSettlement::AfterShare() {
    objBtnNormalShare.SetActive(true);
    objBtnOk.SetActive(true);
    objShareContent.SetActive(false);
}

void QualifyingSettlement::AfterShareOrAd() {
    objBtnDoubleAd.SetActive(false);
    objBtnDoubleShare.SetActive(false);
    objBtnNormalShare.SetActive(true);
}

// OK becomes available in both branches. Zero or fewer points skip the popup, but the number is
// still written, so defaultTalentPoint never keeps the value of an earlier life.
void QualifyingSettlement::PointsWon(int points) {
    if (points <= 0) {
        objBtnDoubleAd.SetActive(false);
        objBtnDoubleShare.SetActive(false);
        objBtnNormalShare.SetActive(true);
        objBtnOk.SetActive(true);
    } else {
        ShowBtn();
    }
    WriteTalentPointReward(points);
    if (points > 0)
        if (auto* game = GameHub(); game && game->hintForScienceTreePoint_quailty)
            game->hintForScienceTreePoint_quailty->SetMsg(std::to_string(points));
}

void QualifyingSettlement::WriteTalentPointReward(int count) {
    defaultTalentPoint = count;
    txTalentPoint.SetText(std::to_string(count));
}

// Multiplies the stored base and not the number on screen, so a repeated call changes nothing: a
// base of 4 shows 12 each time.
void QualifyingSettlement::WriteTalentPointReward() {
    txTalentPoint.SetText(std::to_string(kTripled * defaultTalentPoint));
}

// The label shows the doubled total, but only one more share is added to the save: a base of 4
// shows 8 and adds 4. Each call adds again, so it must run once per reward.
void QualifyingSettlement::ShareOrAdReward() {
    objBtnDoubleAd.SetActive(false);
    objBtnDoubleShare.SetActive(false);
    objBtnNormalShare.SetActive(true);
    txTalentPoint.SetText(std::to_string(2 * defaultTalentPoint));
    Save().talentPoint += defaultTalentPoint;
    SaveNow();
    Play(SoundType::Achievement);
}

// OK is switched on first, so each early return leaves the player a way forward. Only when there
// is a box with offers does OK give way to the reward button.
void QualifyingSettlement::UpdateUI_Reward() {
    objBtnOk.SetActive(true);
    const int place = playerPerson ? playerPerson->rankNum : 0;
    // Places outside 1 to 3 also yield 1 here, but the next check returns before that value is
    // used.
    const int rank = place == 3 ? 3 : place == 2 ? 2 : 1;
    if (place < 1 || place > kRewardedPlaces) {
        objStmRewardBtn.SetActive(false);
        return;
    }
    auto& model = QualifyingSettlementRewardDBModel::Instance();
    auto* offers = model.GetRankData(static_cast<QualifyingSettlementRankType>(rank));
    const auto* level = QualifyCtrl::Instance().curLv;
    if (!offers || !level || !level->fatherLevel) return;
    const auto& list = offers->GetList(level->fatherLevel->bigLevel);
    if (list.empty()) return;
    objBtnOk.SetActive(false);
    objStmRewardBtn.SetActive(true);
    qualifyingSettlementRewardCtrl.SetMsg(rank, list);
}

}  // namespace online
