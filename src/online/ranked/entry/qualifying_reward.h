// The season change of the ranked panel: the player's standing at the end of the ended season, the drop
// to the level kept into the new one, the season's reward by tier, a king medal for a season finished in
// the king tier, and the move of the save record to the new season. Rewards, level and season are saved
// together at the OK of the level page, so leaving before it leaves the change for the next opening.
#pragma once

#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/widgets.h"

namespace online {

class QualifyEnter;
class QualifyingSmallLevel;

enum class Type_QualifyingReward { None = 0, TalentPoint = 1, Diamond = 2, Heirloom = 3, WangzheMedal = 4 };

/// The row of the reward table that holds the level kept into a new season, and the king tier's diamonds.
struct SeasonDrop {
    int rewardRow = 0;
    double diamonds = 0;
};
/// In the king tier by its points above the door: 0–50, 51–200, 201–1000 and more give rows 1025 to 1028
/// and 500, 1000, 1500, 2000 diamonds; in other tiers the small level's own row.
SeasonDrop SeasonDropOf(const QualifyingSmallLevel& level, int curIntegral);

class QualifyingReward : public engine::Panel {
public:
    explicit QualifyingReward(engine::Node* parent);

    static constexpr const char* kLvChangeClip = "QualifyReward_LvChange";
    static constexpr const char* kRewardPageClip = "QualifyReward_RewardPage";

    QualifyEnter* qualifyEnter = nullptr;

    double rewardNum_talentPoint = 1000;
    double rewardNum_diamond = 1000;
    int heirloomID = 4007;

    engine::Panel table_Lv{this, "table_Lv", false};
    engine::Image logoSeason_lv{&table_Lv, "logoSeason_lv"};
    engine::Image iconBigLv{&table_Lv, "iconBigLv"};
    engine::Image iconSmallLv{&table_Lv, "iconSmallLv"};
    engine::Label txLv{&table_Lv, "txLv"};
    engine::Button btn_Lv_inherit{&table_Lv, "btn_Lv_inherit"};
    engine::Label tx_Lv_inherit{&table_Lv, "tx_Lv_inherit"};
    engine::Button btn_Lv_ok{&table_Lv, "btn_Lv_ok", false};
    engine::Label tx_Lv_title{&table_Lv, "tx_Lv_title"};
    engine::Label tx_Lv_preWord{&table_Lv, "tx_Lv_preWord"};
    engine::Label tx_Lv_afterWord{&table_Lv, "tx_Lv_afterWord"};
    engine::Animator ani_LvChange{&table_Lv, "ani_LvChange"};

    engine::Panel table_reward{this, "table_reward", false};
    engine::Image logoSeason_reward{&table_reward, "logoSeason_reward"};
    engine::Button btn_Reward_ok{&table_reward, "btn_Reward_ok"};
    engine::Label tx_Reward_title{&table_reward, "tx_Reward_title"};
    engine::Label tx_Reward_seasonTitle{&table_reward, "tx_Reward_seasonTitle"};
    engine::Label tx_Reward_preWord{&table_reward, "tx_Reward_preWord"};
    engine::Label tx_Reward_afterWord{&table_reward, "tx_Reward_afterWord"};
    engine::Label objCongratulations{&table_reward, "objCongratulations", false};
    engine::Panel objTalentPointReward{&table_reward, "objTalentPointReward", false};
    engine::Label txNum_talentPoint{&objTalentPointReward, "txNum_talentPoint"};
    engine::Panel objDiamondReward{&table_reward, "objDiamondReward", false};
    engine::Label txNum_diamond{&objDiamondReward, "txNum_diamond"};
    engine::Panel objHeirloomReward{&table_reward, "objHeirloomReward", false};
    engine::Image iconReward_Heirloom{&objHeirloomReward, "iconReward_Heirloom"};
    engine::Label txHeirloomName{&objHeirloomReward, "txHeirloomName"};
    engine::Image starLv{&objHeirloomReward, "starLv"};
    std::vector<std::unique_ptr<engine::Image>> listStarsBt, listStars;
    engine::Panel objWangzheReward{&table_reward, "objWangzheReward", false};
    engine::Image iconReward_WangzheMedal{&objWangzheReward, "iconReward_WangzheMedal"};
    engine::Panel objWangzheName{&objWangzheReward, "objWangzheName", false};
    engine::Label txWangzheName{&objWangzheName, "txWangzheName"};
    engine::Animator pd{&table_reward, "pd"};

    bool tag_acrossMulVersion = false;
    int acrossMulVersionTalentPointReward = 500;
    bool tag_isWangzhe = false;
    bool tag_rewardDiamond = false;
    Type_QualifyingReward type_reward = Type_QualifyingReward::None;
    int formerSeason = 0;
    QualifyingSmallLevel* targetLv = nullptr;

    /// True when a season change is due.
    bool CheckSeasonReward();
    void ShowTable_Lv();
    void Inherit();
    void LvChangeMid();
    void LvChangeOver();
    void Ok_Lv();
    void Ok_Reward();
    void GetTalentPointReward(double count);
    void GetDiamondReward(double count);
    void GetHeirloomReward(int TreasureID);
    /// The whole flow has ended.
    bool Done() const { return !table_Lv.IsActiveSelf() && !table_reward.IsActiveSelf(); }

private:
    void SeasonMember();
    void CommonEnd();
    void ShowRewardTable();
    void ShowRewardTable_Season(int season);
    void ShowRewardTable_Default();
    void ShowLevel(QualifyingSmallLevel* level, bool kingAtZero);
    void HideRewardViews();
    void ShowMedal();

    bool m_wasKing = false;
};

}  // namespace online
