/*
 * Reads reward rows from the table, applies a reward by its type and finds the picture for its
 * popup. DoReward picks the matching id column and passes it to the link for the goods, partner,
 * industry or house; the yearly upgrade is counted here instead and sent to the menu hub. Claims
 * are looked up in the player's save, but DoReward does not check them, so its callers decide when
 * a reward is due.
 */
#include "idleport/rewards/hook_reward.h"

#include <algorithm>

#include "engine/log.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "idleport/hubs.h"
#include "idleport/links/links.h"

namespace idleport {
namespace {

constexpr std::int32_t kIndustryYearUp = 1001;

// A type of its own, so that the runtime's single instance of it holds this list alone.
struct YearUpRecord {
    std::vector<std::int32_t> ids;
};

}  // namespace

std::vector<std::int32_t>& HookReward::addYearUp_record() {
    return engine::CurrentRuntime().Single<YearUpRecord>().ids;
}

HookReward HookRewardDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    using Util::ToInt;
    using Util::ToText;
    HookReward row;
    row.ID = ToInt(parse.GetFieldValue("ID"));
    row.rewardType = ToText(parse.GetFieldValue("rewardType"));
    row.desc = ToText(parse.GetFieldValue("desc"));
    row.needLevel = ToInt(parse.GetFieldValue("needLevel"));
    row.goodId = ToInt(parse.GetFieldValue("goodId"));
    row.fereId = ToInt(parse.GetFieldValue("fereId"));
    row.industryId = ToInt(parse.GetFieldValue("industryId"));
    row.houseId = ToInt(parse.GetFieldValue("houseId"));
    row.funcId = ToInt(parse.GetFieldValue("funcId"));
    row.showDesc = ToText(parse.GetFieldValue("showDesc"));
    row.getDesc = ToText(parse.GetFieldValue("getDesc"));
    row.iconPath = ToText(parse.GetFieldValue("iconPath"));
    return row;
}

bool IsClaimed(std::int32_t rewardId) {
    const auto& record = PlayerPrfsTools::PlayData().hookReward.rewardRecord;
    return std::find(record.begin(), record.end(), rewardId) != record.end();
}

void HookReward::DoReward() const {
    if (rewardType == "goods") {
        DoRewardGood(goodId);
    } else if (rewardType == "fere") {
        DoRewardFere(fereId);
    } else if (rewardType == "industry") {
        DoRewardIndustry(industryId);
    } else if (rewardType == "house") {
        DoRewardHouse(houseId);
    } else if (rewardType == "func") {
        DoRewardFunc(funcId);
    } else {
        engine::Log().info("不存在该类型的");
    }
}

void HookReward::DoRewardGood(std::int32_t id) const { links::UnlockGoods(id); }
void HookReward::DoRewardFere(std::int32_t id) const { links::UnlockFere(id); }
void HookReward::DoRewardIndustry(std::int32_t id) const { links::ShowIndustry(id); }
void HookReward::DoRewardHouse(std::int32_t id) const { links::UnlockHouse(id); }

void HookReward::DoRewardFunc(std::int32_t id) const {
    if (id != kIndustryYearUp) {
        engine::Log().info("不存在的功能");
        return;
    }
    // Row ids are kept rather than a counter, because a claimed reward is applied more than once.
    // Rows 5 and 9 applied twice each leave two ids, so the hub is told 2, not 4.
    auto& record = addYearUp_record();
    if (std::find(record.begin(), record.end(), ID) == record.end()) record.push_back(ID);
    hubs::SetIndustryYearUp(static_cast<std::int32_t>(record.size()));
}

std::string HookReward::GetRewardSprite() const {
    // Goods and function rows carry their picture key in the table; the other known types ask the
    // links for theirs by id.
    if (rewardType == "goods" || rewardType == "func") return iconPath;
    if (rewardType == "fere") return links::FereSpritePathFemale(fereId);
    if (rewardType == "industry") return links::IndustryPicture(industryId);
    if (rewardType == "house") return links::HousePicture(houseId);
    engine::Log().info("不存在该类型的");
    return {};
}

}  // namespace idleport
