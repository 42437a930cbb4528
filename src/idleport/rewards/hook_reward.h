// The level rewards of the port: a row of the reward table for each, claimable once the port level
// reaches it. A claimed reward unlocks a goods kind, a partner, an industry or a house for the lives, or
// one more industry upgrade a year. The unlocks live on loaded rows and partners, which are not saved,
// so every claimed reward is applied again whenever the port starts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/tables/abstract_db_model.h"

namespace idleport {

class HookReward : public AbstractEntity {
public:
    /// "goods", "fere", "industry", "house" or "func".
    std::string rewardType;
    std::string desc;  ///< text key of the name
    std::int32_t needLevel = 0;
    std::int32_t goodId = 0;
    std::int32_t fereId = 0;
    std::int32_t industryId = 0;
    std::int32_t houseId = 0;
    /// 1001 is one more industry upgrade a year; no other function exists.
    std::int32_t funcId = 0;
    std::string showDesc;  ///< text key of the description in the list
    std::string getDesc;   ///< text key of the message when claimed
    std::string iconPath;  ///< image key of the icon

    /// The ids of claimed rewards of function 1001, for the whole process.
    static std::vector<std::int32_t>& addYearUp_record();

    /// Applies the reward by its type; a second application changes nothing more.
    void DoReward() const;
    void DoRewardGood(std::int32_t id) const;
    void DoRewardFere(std::int32_t id) const;
    void DoRewardIndustry(std::int32_t id) const;
    void DoRewardHouse(std::int32_t id) const;
    void DoRewardFunc(std::int32_t id) const;
    /// The picture key of the claim popup; "" (logged) for an unknown type.
    std::string GetRewardSprite() const;
};

class HookRewardDBModel : public AbstractDBModel<HookRewardDBModel, HookReward> {
public:
    std::string FileName() const override { return "Hook/HookReward.data"; }
    HookReward MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

/// Whether the save record holds the reward as claimed.
bool IsClaimed(std::int32_t rewardId);

}  // namespace idleport
