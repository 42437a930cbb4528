/*
 * Moves goods in and out of the hero's stacks and keeps cash, unit count and panel in step.
 * Purchases and sales find a stack by the goods' name key; a purchase merges into it or appends a
 * new one, and a sale shrinks or erases it. item_CurrentCount is kept beside the stacks' own
 * counts, so code that changes one must change the other, and must do so before the panel is
 * rebuilt. Flags on each stack decide whether its sale also has scenario effects.
 */
#include "economy/warehouse/warehouse.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "economy/common/economy_context.h"
#include "economy/house/house_ctrl.h"
#include "economy/house/house_skill.h"
#include "economy/industry/industry_ctrl.h"
#include "economy/industry/industry_slot.h"
#include "economy/links/links.h"
#include "economy/market/goods_data.h"
#include "economy/warehouse/goods_item_pack.h"
#include "economy/warehouse/goods_pack.h"
#include "engine/numbers.h"
#include "foundation/format/common_tools_text.h"

namespace economy {

namespace {

constexpr std::int32_t kGoodsPaper = 1003;
constexpr std::int32_t kHouseOfLetters = 1005;
constexpr int kGoodsMissionOffset = 31;  // the single-round achievement of a goods is its id + 31
constexpr int kTaskHighSale = 2;

void RebuildPanel(core::Player& hero, bool updatePerPrice) {
    if (auto* hub = Hub(); hub && hub->goodsPack) hub->goodsPack->UpdatePack(hero.m_Items, updatePerPrice);
}

/// The year's first profitable sale counts for the career and the daily mission, once a year.
void FirstProfitableSale(const GoodsData& goods, std::int64_t units) {
    auto& run = core::GameDataController::Instance();
    // The flag is the once-a-year latch: it is cleared here, and later sales pass by until it is
    // set again.
    if (!run.tag_sealEearning) return;
    run.tag_sealEearning = false;
    run.sealEearning += 1;
    const auto value = static_cast<double>(units);
    if (links::DailyMissionGoodsId() == goods.ID) links::DailyMissionExecute(links::DailyMissionId(), value, true);
    // Both calls report the units sold, not the profit; goods 1003 report to achievement 1034.
    links::DailyMissionJudgeAchievement(goods.ID + kGoodsMissionOffset, value, true);
}

/// House 1005 turns profitable sales of paper into reputation.
void HouseStep(const GoodsData& goods, std::int64_t units, bool profitable) {
    if (!profitable || goods.ID != kGoodsPaper) return;
    auto* hub = Hub();
    if (!hub || !hub->houseCtrl) return;
    HouseCtrl& houses = *hub->houseCtrl;
    if (!houses.curHouse || houses.curHouse->ID != kHouseOfLetters) return;
    // The skill is called with true on the old record and with false on the new one, so the record
    // must change between the two calls.
    houses.houseSkill.Skill_Self_Imd_1005(*houses.curHouse, true);
    const auto limit = static_cast<std::int64_t>(core::GameDataController::Instance().recordLimit_house_1005);
    // The sum is capped while still 64 bits wide, then narrowed: with a limit of 100, a record of
    // 90 and 25 units give 100.
    houses.houseSkill.record_house_1005 =
        static_cast<int>(std::min(limit, static_cast<std::int64_t>(houses.houseSkill.record_house_1005) + units));
    houses.houseSkill.Skill_Self_Imd_1005(*houses.curHouse, false);
}

/// A stack held since the last year turn feeds the scenario tasks when it is sold.
void ScenarioStep(core::Player& hero, GoodsItem_Pack& stack, const GoodsData& goods) {
    // Buying clears this flag for the whole stack, so topping up an old stack also holds back its
    // effects until the flags are set again.
    if (!stack.tag_daramaSkillAct) return;
    if (goods.goodsPriceState == GoodsPriceState::High) {
        links::S1ActSkill(kTaskHighSale);
    } else if (goods.goodsPriceState == GoodsPriceState::Low && links::S3ShowSpecialHint() &&
               stack.tag_skill_s3_sealAndBuyRoom) {
        const double room = links::S3ExBuyRoom();
        // The room is a gift: a price of 0.0 leaves the cash as it is.
        hero.BuyPackRoom(room, 0.0);
        if (auto* hub = Hub(); hub && hub->goodsPack) hub->goodsPack->UpdatePackCount();
        Inform(TxF("tx_code_drama_s3_hint_good", {CommonTools::ValuePlusOrMinus(room)}));
        // One gift for each stack, until UpdatePackTotalMoney(true) sets the flag again.
        stack.tag_skill_s3_sealAndBuyRoom = false;
    }
}

}  // namespace

int GetIndexByName(const core::Player& hero, const std::string& itemName) {
    const auto& items = hero.m_Items;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->data->name == itemName) return static_cast<int>(i);
    return -1;
}

void OnlyResetPackItemTag(core::Player& hero) {
    for (auto& stack : hero.m_Items) stack->tag_daramaSkillAct = true;
}

double SaleBonusRate(const core::Player& hero) {
    // The talent is in percent and the other two are fractions: 20 with 0.1 and 0 gives 0.3.
    return hero.sealItemUpRate / 100 + hero.adjHouse_1006 + links::S2MulLastYear();
}

bool SealItem(core::Player& hero, const GoodsData& goods, std::int64_t count, double sealPrice) {
    const int index = GetIndexByName(hero, goods.name);
    if (index < 0) return false;
    // This shared pointer keeps the stack and its goods data alive after the erase below.
    const std::shared_ptr<GoodsItem_Pack> stack = hero.m_Items[static_cast<std::size_t>(index)];
    const std::int64_t remaining = stack->count - count;
    // Cleared before the rebuild, so the new rows come up without the High mark.
    stack->data->ifNeedPackState = false;

    const double cost = stack->perPrice;
    const auto units = static_cast<double>(count);
    const bool profitable = sealPrice - cost > 0;
    const double gross = units * sealPrice;
    // The profit is cut to a whole number before the rate: 3 units bought at 100 and sold at 150.5
    // gain 151.5, cut to 151, and a rate of 0.3 pays 45.3. A sale at cost or below gets no bonus.
    const double bonus = std::floor((sealPrice - cost) * units) * SaleBonusRate(hero);

    if (remaining > 0) {
        stack->duration = 0;
        stack->count = remaining;
        // Taking the units out at average cost leaves the average unchanged: 10 units for 1,000
        // less 4 leave 6 for 600. The rebuild therefore need not recompute it.
        stack->totalMoney -= cost * units;
        if (profitable) {
            FirstProfitableSale(goods, count);
            hero.money += gross;
            hero.money += bonus;
            links::Fere1002CountSale(count);
        } else {
            hero.money += gross;
        }
        hero.item_CurrentCount -= count;
        RebuildPanel(hero, false);
        HouseStep(goods, count, profitable);
        ScenarioStep(hero, *stack, goods);
        return true;
    }
    // When the stack is sold out, the scenario step runs before the cash is paid and the stack
    // erased; after a partial sale it runs last.
    ScenarioStep(hero, *stack, goods);
    hero.m_Items.erase(hero.m_Items.begin() + index);
    // Only a sale that empties the stack cuts its proceeds to a whole number.
    if (profitable) {
        FirstProfitableSale(goods, count);
        hero.money += std::floor(gross);
        hero.money += bonus;
        links::Fere1002CountSale(count);
    } else {
        hero.money += std::floor(gross);
    }
    hero.item_CurrentCount -= count;
    RebuildPanel(hero, false);
    HouseStep(goods, count, profitable);
    return true;
}

}  // namespace economy

// --- Members of the hero: the warehouse and the industries' share of assets --------------------------------

namespace core {

using economy::GoodsItem_Pack;

// Gives 1 when bought, -2 when the units do not fit and -1 when a new kind finds no free stack
// place. Both refusals come before anything is changed. Filling the room exactly is allowed.
int Player::BuyItemToPack(GoodsItem_Pack& item) {
    if (item_MaxCount < item_CurrentCount + item.count) return -2;
    const int found = economy::GetIndexByName(*this, item.data->name);
    const int index = found < 0 ? static_cast<int>(m_Items.size()) : found;
    // A held kind passes with its own index; a new one needs the next. With 8 places all taken,
    // index 8 is refused.
    if (index >= packItemType_Conut) return -1;
    std::shared_ptr<GoodsItem_Pack> stack;
    if (found >= 0) {
        stack = m_Items[static_cast<std::size_t>(found)];
        stack->duration = 0;
        stack->count += item.count;
        stack->totalMoney += item.totalMoney;
        // The average is weighted by units: 10 at 100 and 10 at 200 make 20 at 150.
        stack->UpdatePerPrice();
    } else {
        stack = std::make_shared<GoodsItem_Pack>(item);
        m_Items.push_back(stack);
    }
    item_CurrentCount += item.count;
    // Cash pays the rounded total, while the stack keeps the exact cost.
    money -= static_cast<double>(engine::RoundToLong(item.totalMoney));
    item.data->ifNeedPackState = false;
    if (auto* hub = economy::Hub(); hub && hub->goodsPack) hub->goodsPack->UpdatePack(m_Items, true);
    stack->tag_daramaSkillAct = false;
    // Judged last, after the purchase has changed cash and stacks.
    item.data->needProtect = IfNeedProtect();
    return 1;
}

// Same checks and results as BuyItemToPack, but no cash is taken, and the years held and scenario
// flags stay. Units joining a stack add no cost, so they lower its average: 10 units for 1,000 and
// 10 more average 50.
int Player::BuyItemToPackForAppointment(GoodsItem_Pack& item) {
    if (item_MaxCount < item_CurrentCount + item.count) return -2;
    const int found = economy::GetIndexByName(*this, item.data->name);
    const int index = found < 0 ? static_cast<int>(m_Items.size()) : found;
    if (index >= packItemType_Conut) return -1;
    if (found >= 0) {
        auto& stack = *m_Items[static_cast<std::size_t>(found)];
        stack.count += item.count;
        stack.UpdatePerPrice();
    } else {
        m_Items.push_back(std::make_shared<GoodsItem_Pack>(item));
    }
    item_CurrentCount += item.count;
    if (auto* hub = economy::Hub(); hub && hub->goodsPack) hub->goodsPack->UpdatePack(m_Items, true);
    return 1;
}

// Both ages count, but the asset bound does not: exactly 5,000,000 is too much.
bool Player::IfNeedProtect() {
    const int age = economy::Age();
    return age >= economy::kProtectAgeFrom && age <= economy::kProtectAgeTo &&
           GetTotalMoney() < economy::kProtectAssetsBelow;
}

void Player::BuyPackRoom(std::int64_t count, double perRoomPrice) {
    item_MaxCount += count;
    money -= static_cast<double>(count) * perRoomPrice;
}

void Player::BuyPackRoom(double count, double perRoomPrice) {
    // Only the room is rounded; the price is charged on the count as given.
    item_MaxCount += engine::RoundToLong(count);
    money -= count * perRoomPrice;
}

void Player::UpdatePackTotalMoney(bool tag_allowResetMul) {
    std::int64_t total = 0;
    for (auto& stack : m_Items) {
        // Valued at the current market price, not at what the units cost.
        total += stack->count * stack->data->GetCurrentPrice();
        if (tag_allowResetMul) stack->tag_daramaSkillAct = stack->tag_skill_s3_sealAndBuyRoom = true;
    }
    totalPackMoney = total;
}

void Player::UpdateDuration() {
    // Each call ages every stack by one year and reports the new number; a stack reset by a trade
    // reports 1 next.
    for (auto& stack : m_Items) economy::links::Achievement1010(stack->UpDuration());
}

double Player::GetTotalIndustryMoney() {
    double total = 0;
    // Empty places and slots in state None add nothing; the sum is also stored for readers of
    // totalIndustryMoney.
    for (const auto& slot : m_Industry_List)
        if (slot && slot->state != economy::IndustryState::None) total += slot->GetRealVale();
    totalIndustryMoney = total;
    return total;
}

}  // namespace core
