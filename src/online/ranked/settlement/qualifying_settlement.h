// The settlement of a ranked life at its game over: the final order of the eight contestants, the change
// of the integral with its big-win bonus and tier floor, the reward box of the first three places, the
// talent points of the life, and the report to the game server. Its OK opens the level panel.
#pragma once

#include <string>

#include "engine/routine.h"
#include "engine/widgets.h"
#include "online/ranked/settlement/qualifying_settlement_level_msg.h"
#include "online/ranked/settlement/qualifying_settlement_reward_ctrl.h"

namespace online {

struct Contestant;
class QualifyPKMsg;
class QualifyingRankingData;

/// One row of the settlement.
class QualifyingSettlementPerson : public engine::Panel {
public:
    explicit QualifyingSettlementPerson(engine::Node* parent);

    const Contestant* person = nullptr;
    const QualifyingRankingData* rankData = nullptr;

    engine::Image bg{this, "bg"};
    engine::Image box{this, "box", false};
    engine::Image imgIntegral{this, "imgIntegral"};
    engine::Image imgTaopao{this, "imgTaopao", false};
    engine::Image imgTop{this, "imgTop", false};
    engine::Label txRank{this, "txRank"};
    engine::Label txName{this, "txName"};
    engine::Label txProvince{this, "txProvince"};
    engine::Label txAsset{this, "txAsset"};
    engine::Label txIntegral{this, "txIntegral"};
    std::string spUpIntegral = "rank/mark_up";
    std::string spDownIntegral = "rank/mark_down";
    std::string spRank1 = "rank/place_1", spRank2 = "rank/place_2", spRank3 = "rank/place_3";
    std::string spBox1 = "rank/box_gold", spBox2 = "rank/box_silver";
    std::string spTaopao = "rank/escape";

    /// `change` is the player's change of the integral, shown on the player's row only.
    void Init(const Contestant& shown, int change);
};

class QualifyingSettlement : public engine::Panel {
public:
    explicit QualifyingSettlement(engine::Node* parent);

    static constexpr double kReportDelay = 2;

    QualifyingSettlementRewardCtrl qualifyingSettlementRewardCtrl{this};
    engine::Panel screen{this, "screen", false};
    engine::Button objBtnDoubleShare{&screen, "objBtnDoubleShare", false};
    engine::Button objBtnNormalShare{&screen, "objBtnNormalShare"};
    engine::Button objBtnDoubleAd{&screen, "objBtnDoubleAd", false};
    engine::Button objBtnOk{&screen, "objBtnOk", false};
    /// Only in the shared picture: the game's seal and whose ledger this is.
    engine::Panel objShareContent{&screen, "objShareContent", false};
    engine::Label txShareTitle{&objShareContent, "txShareTitle"};
    engine::Label txShareName{&objShareContent, "txShareName"};
    engine::List<QualifyingSettlementPerson> tfContent{&screen, "tfContent"};
    engine::Label txTalentPoint{&screen, "txTalentPoint"};
    engine::Button objStmRewardBtn{&screen, "objStmRewardBtn", false};
    QualifyingSettlementLevelMsg m_QualifyingSettlementLevelMsg{this};

    const Contestant* playerPerson = nullptr;
    /// The life reached its retirement age.
    bool tag_PlayFullGame = false;
    /// The start charge of this life.
    int subIntegral = 0;
    int defaultTalentPoint = 0;

    /// The start charge at the life's start: the last place's loss, saved at once.
    void SubIntegralOnStarting();
    /// The settlement at the game over.
    void SetMsg();
    void ManageIntegral();
    void SendMsgToServer(const std::string& name, int age, double money, int curIntegral);
    void CheckHeartAndGetProvince();
    void ShowBtn() { objBtnOk.SetActive(true); }
    void ShowLevelMsg();
    void GameOverShare_Qualify();
    void BeforeShare();
    void AfterShare();
    void AfterShareOrAd();
    /// The animation events of the level change.
    void PlayAniOver() { m_QualifyingSettlementLevelMsg.PlayAniOver(); }
    void SetLvIcon() { m_QualifyingSettlementLevelMsg.UpdateNewLvIcon(); }
    /// The talent points of the life: buttons, the number shown, and the popup when there are any.
    void PointsWon(int points);
    void WriteTalentPointReward(int count);
    /// After the tripling video: three times the points.
    void WriteTalentPointReward();
    void ShareOrAdReward();
    /// The box of the first three places.
    void UpdateUI_Reward();

    /// The change shown on the player's row: integral after the change less the former one.
    int PlayerChange() const { return m_change; }

private:
    engine::Routine CommitData(std::string name, int age, double money, int curIntegral);
    QualifyPKMsg* Board() const;

    int m_change = 0;
};

}  // namespace online
