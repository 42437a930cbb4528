// The reward box of the first three places of a ranked life. Its content is drawn and granted when the
// settlement is built; opening it only reveals what was granted.
#pragma once

#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/widgets.h"
#include "online/ranked/reward_tables.h"

namespace online {

class QualifyingSettlement;

class QualifyingSettlementRewardCtrl : public engine::Panel {
public:
    explicit QualifyingSettlementRewardCtrl(QualifyingSettlement* settlement);

    std::vector<QualifyingSettlementRewardMidData> list;
    QualifyingSettlementRewardType rewardType = QualifyingSettlementRewardType::LowTalentPoint;
    int curRank = 0;

    engine::Animator pd{this, "pd"};
    engine::Panel objTxContent{this, "objTxContent", false};
    engine::Label txContent{&objTxContent, "txContent"};
    engine::Button objOpenBtn{this, "objOpenBtn"};
    engine::Image imgBox{this, "imgBox", false};
    std::string spBox1 = "rank/box_gold", spBox2 = "rank/box_silver";
    engine::Panel objTalent{this, "objTalent", false};
    engine::Label txTalentNum{&objTalent, "txTalentNum"};
    engine::Panel objDiamond{this, "objDiamond", false};
    engine::Label txDiamondNum{&objDiamond, "txDiamondNum"};
    engine::Panel objHeirloom{this, "objHeirloom", false};
    engine::Image iconReward_Heirloom{&objHeirloom, "iconReward_Heirloom"};
    engine::Label txHeirloomName{&objHeirloom, "txHeirloomName"};
    engine::Image starLv{&objHeirloom, "starLv"};
    std::vector<std::unique_ptr<engine::Image>> listStarsBt;
    std::vector<std::unique_ptr<engine::Image>> listStars;
    engine::Button btnClose{this, "btnClose", false};

    double num_lowTalentPoint = 50;
    double num_midTalentPoint = 200;
    double num_highTalentPoint = 800;
    double num_lowDiamond = 30;

    static constexpr int kStarSlots = 5;
    static constexpr const char* kOpenClip = "QualifyStmReward_Open";

    /// Draws the kind, grants it, and prepares the closed box.
    void SetMsg(int rank, const std::vector<QualifyingSettlementRewardMidData>& offers);
    void Show();
    void OpenBox();
    void PlaySound_HeirloomOpen();
    void Close();

private:
    void GetReward();
    QualifyingSettlement* m_settlement;
};

/// The drawn kind: r uniform in [0, total of the weights], both ends included; the last offer, scanning
/// from the end, whose share begins at or below r.
QualifyingSettlementRewardType RollRewarType(const std::vector<QualifyingSettlementRewardMidData>& offers, float r);
/// The total of the offers' weights.
float TotalWeight(const std::vector<QualifyingSettlementRewardMidData>& offers);

}  // namespace online
