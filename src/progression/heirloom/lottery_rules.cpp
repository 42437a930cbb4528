/*
 * Opens the boxes against the save record. The paid boxes check the price, take it, raise their
 * counter and choose a pool, while the ad box only counts and draws. Grant then turns the pool
 * into a new heirloom.
 */
#include "progression/heirloom/lottery_rules.h"

#include <algorithm>
#include <chrono>

#include "engine/runtime.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/heirloom/heirloom_ctrl.h"

namespace progression::LotteryRules {
namespace {

constexpr int kSilverBox = 0, kGoldBox = 1;

engine::PreferenceStore& Prefs() { return *engine::Runtime::Current().GetPorts().prefs; }

// Gives null and adds nothing when there is no pool or the draw yields no row.
HeirloomEntity* Grant(std::vector<HeirloomData>* pool) {
    if (!pool) return nullptr;
    const auto* row = HeirloomCtrl::DrawFromPool(*pool);
    return row ? HeirloomCtrl::Instance().AddHeirloomEntity(*row, true) : nullptr;
}

}  // namespace

double Cost(const Costs& costs, std::int32_t opened) {
    // Past the end of the table the last price stays: with the silver costs, 2 opened gives 800
    // and 7 opened gives 1600. A negative count gives the first price.
    const auto index = static_cast<std::size_t>(std::clamp<std::int32_t>(opened, 0, costs.size() - 1));
    return costs[index];
}

bool CanPaySilver(const LocalSelfJsonData& save, const Costs& costs) {
    return save.talentPoint >= Cost(costs, save.heirloomSilverTime);
}

bool CanPayGold(const LocalSelfJsonData& save, const Costs& costs) {
    return save.diamond >= Cost(costs, save.heirloomGoldTime);
}

HeirloomEntity* OpenSilverBox(LocalSelfJsonData& save, const Costs& costs, bool guideRunning) {
    if (!CanPaySilver(save, costs)) return nullptr;
    // The price depends on the counter, so it is taken before the counter rises. With one box
    // opened this charges 400; after the increment it would be 800.
    save.talentPoint -= Cost(costs, save.heirloomSilverTime);
    save.tag_freeLottery = false;
    save.heirloomSilverTime += 1;
    auto& registry = HeirloomCtrl::Instance();
    return Grant(guideRunning ? &registry.listRollBoxR : registry.RollBox(kSilverBox));
}

HeirloomEntity* OpenGoldBox(LocalSelfJsonData& save, const Costs& costs, std::int32_t mustBingo) {
    if (!CanPayGold(save, costs)) return nullptr;
    save.diamond -= Cost(costs, save.heirloomGoldTime);
    save.heirloomGoldTime += 1;
    auto& registry = HeirloomCtrl::Instance();
    // The box opened while the counter shows its threshold is the guaranteed one.
    if (save.heirloomRamdomSSR == mustBingo) {
        save.heirloomRamdomSSR = 0;
        return Grant(&registry.listRollBoxSSR);
    }
    std::vector<HeirloomData>* pool = nullptr;
    // The mark is set before the draw, so the SR pool is used once. This box still adds to the
    // counter below.
    if (Prefs().GetInt(kFirstRollGoldBox, 0) == 0) {
        Prefs().SetInt(kFirstRollGoldBox, 1);
        pool = &registry.listRollBoxSR;
    } else {
        pool = registry.RollBox(kGoldBox);
    }
    save.heirloomRamdomSSR += 1;
    return Grant(pool);
}

HeirloomEntity* OpenAdBox(LocalSelfJsonData& save) {
    save.heirloomADBoxTime += 1;
    return Grant(HeirloomCtrl::Instance().RollBox(kSilverBox));
}

double SecondsToNextFreeBox(std::string_view refreshRecord, TimeTool::DateTime now, int refreshHour) {
    using namespace std::chrono;
    // A stamp that cannot be parsed counts as now. For hour 5, a stamp of 06:00 and a present time
    // of 22:00 that day lead to 05:00 the next day, which is 25200 seconds.
    const auto record = TimeTool::ParseDateTime(refreshRecord).value_or(now);
    auto day = TimeTool::DatePart(record);
    if (record - day >= hours{refreshHour}) day += days{1};
    const auto next = day + hours{refreshHour};
    return duration<double>(next - now).count();
}

}  // namespace progression::LotteryRules
