#include "autoplay/season_play.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "autoplay/purse.h"
#include "autoplay/trading.h"
#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "economy/market/goods_data.h"
#include "economy/market/goods_shop.h"
#include "economy/warehouse/goods_pack.h"
#include "events/scenarios/drama_ctrl.h"
#include "family/mood/entertain_base.h"
#include "family/mood/entertain_ctrl.h"

namespace autoplay {
namespace {

using core::Drama_Season;
using economy::GoodsPriceState;

/// Before the life's last year a refine is paid only when it is sure, and then from at most this share.
constexpr double kSureRefineShare = 0.5;
/// Luck is bought from this share of the cash, and from all of it in the last year: cash buys nothing else
/// that the score counts.
constexpr double kLuckShare = 0.1;
/// A lot is sold at a loss once its price has fallen below this share of what it cost, or at a low price.
constexpr double kLossSale = 0.95;

events::DramaCtrl* Drama() {
    auto* hub = Hub();
    if (!hub || !hub->dramaCtrl || !core::GameDataController::Instance().tag_actDrama) return nullptr;
    return hub->dramaCtrl;
}

Drama_Season Season() {
    auto* drama = Drama();
    return drama ? drama->curSeason : Drama_Season::None;
}

/// Year turns left before the retirement age ends the life.
int YearsLeft() { return core::Player::Instance().year_Max - core::GameDataController::Instance().year; }

/// Opens a season's panel by its head-up button; false when it is not open afterwards.
bool ShowPanel(Hands& hands, engine::Button& button, engine::Panel& panel) {
    if (!panel.IsShown() && hands.Runtime().CanTap(button)) hands.Tap(button);
    return panel.IsShown();
}

/// The lots and market rows a player could press now.
struct Market {
    std::vector<economy::GoodsItem_PackRow*> lots;
    std::vector<economy::GoodsItem_Shop*> rows;
};

Market Look(Hands& hands, const Reachable& reach) {
    Market market;
    for (auto* node : reach.taps) {
        if (auto* lot = LotOf(hands.Runtime(), *node)) market.lots.push_back(lot);
        if (auto* row = MarketRowOf(hands.Runtime(), *node)) market.rows.push_back(row);
    }
    return market;
}

std::int64_t Held() {
    std::int64_t held = 0;
    for (auto& stack : core::Player::Instance().m_Items) held += stack->count;
    return held;
}

std::int64_t Room() { return core::Player::Instance().item_MaxCount - Held(); }

/// The units of a lot that keep it more than half of the warehouse: a hoard.
std::int64_t HoardKeeps() { return core::Player::Instance().item_MaxCount / 2 + 1; }

/// Taps a pastime's pay button when its price is within the share; the spending menu opens it first.
bool Pay(Hands& hands, const char* opener, engine::Panel& panel, engine::Button& pay, double cost, double share) {
    if (!Affordable(cost, share)) return false;
    if (!panel.IsShown()) {
        if (auto* open = FindTappable(hands.Runtime(), "tabEntertain"); open && !Hub()->entertainCtrl->IsShown())
            hands.Tap(*open);
        if (auto* button = FindTappable(hands.Runtime(), opener)) hands.Tap(*button);
    }
    return panel.IsShown() && hands.Runtime().CanTap(pay) && hands.Tap(pay);
}

}  // namespace

bool SeasonPlay::Guard(Hands& hands) {
    auto* drama = Drama();
    if (!drama || drama->curSeason != Drama_Season::S4) return false;
    auto& warning = drama->dramaSeason_S4.dramaBuyGoodWarning_S4;
    return warning.IsShown() && hands.Runtime().CanTap(warning.btnCancel) && hands.Tap(warning.btnCancel);
}

bool SeasonPlay::Step(Hands& hands) {
    switch (Season()) {
        case Drama_Season::S1: return Refine(hands);
        case Drama_Season::S2: return GatherLuck(hands);
        default: return false;
    }
}

bool SeasonPlay::OwnTrade() const {
    const auto season = Season();
    return season == Drama_Season::S3 || season == Drama_Season::S4;
}

bool SeasonPlay::Trade(Hands& hands, const Reachable& reach) {
    switch (Season()) {
        case Drama_Season::S3: return LoseByTrade(hands, reach);
        case Drama_Season::S4: return Hoard(hands, reach);
        default: return false;
    }
}

bool SeasonPlay::Invests() const { return !OwnTrade(); }

bool SeasonPlay::BuysRoom() const { return Season() != Drama_Season::S3; }

bool SeasonPlay::Refine(Hands& hands) {
    auto& s1 = Drama()->dramaSeason_S1;
    const double cost = s1.GetCost();
    const bool sure = s1.GetFinishCount() >= s1.rules.rerollTaskCriteria;
    const bool worth = (sure && Affordable(cost, kSureRefineShare)) || (YearsLeft() <= 1 && Affordable(cost, 1));
    if (!worth) {
        if (!s1.objPanel.IsShown()) return false;
        return hands.Tap(s1.btnClose);
    }
    // The attempt's message is read before the next one.
    return ShowPanel(hands, Drama()->btnSeason1, s1.objPanel) && hands.Runtime().CanTap(s1.btnRefine) &&
           hands.Tap(s1.btnRefine);
}

bool SeasonPlay::GatherLuck(Hands& hands) {
    auto& s2 = Drama()->dramaSeason_S2;
    const double share = YearsLeft() <= 1 ? 1 : kLuckShare;
    // A bought event always comes; its answer is given before the next purchase.
    if (Affordable(s2.GetCost(), share) && m_tried.Untried("event " + std::to_string(s2.roundCount))) {
        if (ShowPanel(hands, Drama()->btnSeason2, s2.objPanel) && hands.Runtime().CanTap(s2.btnBuy))
            return hands.Tap(s2.btnBuy);
    }
    if (s2.objPanel.IsShown()) return hands.Tap(s2.btnClose);
    // A bet loses a little on the average and may bring an event, as a drink may for its price.
    auto* pastimes = Hub()->entertainCtrl;
    if (!pastimes) return false;
    const auto& prices = family::EntertainBaseDBModel::Row();
    auto& bet = pastimes->bet;
    if (m_tried.Untried("bet " + std::to_string(bet.count)) &&
        Pay(hands, "btnBet", bet, bet.btnCost, prices.CalcuteBetCost(bet.count), share))
        return true;
    auto& drink = pastimes->drink;
    if (m_tried.Untried("drink " + std::to_string(drink.count)) &&
        Pay(hands, "btnDrinksanhua", drink, drink.btnCost, prices.CalcuteDrinkCost(drink.count), share))
        return true;
    for (engine::Panel* panel : {static_cast<engine::Panel*>(&bet), static_cast<engine::Panel*>(&drink)})
        if (panel->IsShown()) {
            CloseTrading(hands);
            return true;
        }
    if (pastimes->IsShown()) return hands.Tap(pastimes->btnClose);
    return false;
}

bool SeasonPlay::LoseByTrade(Hands& hands, const Reachable& reach) {
    const auto market = Look(hands, reach);
    // What has fallen is sold: the loss is made, and a sale at a low price adds room.
    for (auto* lot : market.lots) {
        const auto& goods = lot->GetData();
        const double price = static_cast<double>(goods.GetCurrentPrice());
        const bool fallen = goods.goodsPriceState == GoodsPriceState::Low || price < kLossSale * lot->item.perPrice;
        if (fallen && lot->item.count > 0 && m_tried.Untried("sell " + goods.name)) return SellUnits(hands, *lot);
    }
    // The room is filled with the dearest goods that are not cheap this year: their price can only fall.
    std::vector<economy::GoodsItem_Shop*> dear;
    for (auto* row : market.rows)
        if (row->data->goodsPriceState != GoodsPriceState::Low) dear.push_back(row);
    std::sort(dear.begin(), dear.end(),
              [](auto* a, auto* b) { return a->data->GetCurrentPrice() > b->data->GetCurrentPrice(); });
    for (auto* row : dear)
        if (Room() > 0 && m_tried.Untried("buy " + row->data->name)) return BuyMost(hands, *row);
    return false;
}

bool SeasonPlay::Hoard(Hands& hands, const Reachable& reach) {
    const auto market = Look(hands, reach);
    const double limit = Drama()->dramaSeason_S4.borderGoodMaxPrice;
    // The hoard is the largest lot; the weather and the hoard raise its price year by year.
    economy::GoodsItem_PackRow* hoard = nullptr;
    for (auto* lot : market.lots)
        if (!hoard || lot->item.count > hoard->item.count) hoard = lot;
    const std::string hoardName = hoard ? hoard->GetData().name : std::string();
    for (auto* lot : market.lots) {
        const auto& goods = lot->GetData();
        const bool high = goods.goodsPriceState == GoodsPriceState::High;
        if (lot == hoard) {
            // The surplus over the hoard is sold at a high price and bought back when it is not.
            const std::int64_t surplus = lot->item.count - HoardKeeps();
            if (high && surplus > 0 && m_tried.Untried("sell " + goods.name)) return SellUnits(hands, *lot, surplus);
            continue;
        }
        const bool pays = static_cast<double>(goods.GetCurrentPrice()) > lot->item.perPrice;
        if (pays && m_tried.Untried("sell " + goods.name)) return SellUnits(hands, *lot);
    }
    if (Room() <= 0) return false;
    // Never at the limit, which ends the life with nothing; the hoard first, then what is cheap.
    for (auto* row : market.rows) {
        const auto& goods = *row->data;
        if (static_cast<double>(goods.GetCurrentPrice()) >= limit) continue;
        const bool isHoard = goods.name == hoardName;
        const bool buy = isHoard ? goods.goodsPriceState != GoodsPriceState::High
                                 : hoard && goods.goodsPriceState == GoodsPriceState::Low;
        if (buy && m_tried.Untried("buy " + goods.name)) return BuyMost(hands, *row);
    }
    return false;
}

}  // namespace autoplay
