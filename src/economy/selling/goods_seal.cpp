/*
 * Sells a warehouse stack at this year's market price or, when its goods is not on offer and the
 * run allows it, at a multiple of its average cost. Show settles the mode in ifCanSeal, the price
 * in sealPrice and the largest amount in count. Typed and slid numbers then go through Preview,
 * and OnClickSealItem reads the field again and trades in the mode that Show stored. A banquet
 * skill sells by its own path, without consulting the market. SetData must bind a row before Show,
 * since without one Show, Preview and the sell button return at once.
 */
#include "economy/selling/goods_seal.h"

#include <algorithm>
#include <cmath>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "economy/common/economy_context.h"
#include "economy/common/typed_amount.h"
#include "economy/common/units_picker.h"
#include "economy/links/links.h"
#include "economy/market/goods_data.h"
#include "economy/market/goods_shop.h"
#include "economy/warehouse/goods_pack.h"
#include "economy/warehouse/warehouse.h"
#include "engine/log.h"
#include "engine/numbers.h"

namespace economy {

GoodsSeal::GoodsSeal(engine::Node* parent) : engine::Panel(parent, "GoodsSeal", false) {
    Caption(sell_Btn, "tx_ui_sell");
    Caption(close_Btn, "tx_ui_cancel");
    Caption(txCantSeal, "tx_ui_cantSeal");
    picker.Wire(
        *this, [this](const std::string& text) { OnEndEdit(text); },
        [this](float value) { sliderValueChangeEvent(value); }, [this] { OnClickClose(); });
    sell_Btn.onClick.Add([this] { OnClickSealItem(); }, this);
}

// Both the global switch and the hero's own flag have to be set; either one alone leaves
// off-market goods unsellable.
bool GoodsSeal::OffMarketAllowed() const {
    return core::Global::Instance().allowGoodsSealByHalfPrice && Hero().tag_allowSealNotShow;
}

void GoodsSeal::ShowFace(bool sellable) {
    canSeal.SetActive(sellable);
    cantSeal.SetActive(!sellable);
}

// The stack's goods is looked up by name among the offered rows, and the first match gives both
// the mode and the price. ifCanSeal is cleared first, so that the answer for a stack opened
// earlier cannot carry over to this one.
void GoodsSeal::Show() {
    GoodsItem_PackRow* row = m_pack_Data.get();
    if (!row) return;
    const GoodsItem_Pack& stack = row->item;
    ifCanSeal = false;
    if (auto* hub = Hub(); hub && hub->goodsShop) {
        for (const auto* offered : hub->goodsShop->GetMShopItems()) {
            if (offered->data->name != stack.data->name) continue;
            ifCanSeal = true;
            sealPrice = static_cast<double>(offered->GetCurrentPrice());
            break;
        }
    }
    picker.Enable();
    item_Sprite.SetSprite(Img(row->spNormal));
    nameImage_UI.SetSprite(Img(row->spNormal));
    item_name.SetText(stack.data->GetName());
    if (ifCanSeal || OffMarketAllowed()) {
        // With no offered row to take a price from, the average cost is stored. Preview and the
        // sale do not use this figure off the market; they multiply the cost by SealNotShowMul
        // themselves.
        if (!ifCanSeal) sealPrice = stack.perPrice;
        ShowFace(true);
        count = stack.count;
        picker.SetMost(count);
        picker.Show(count);
        Preview(count, PreviewFrom::Opening);
    } else {
        ShowFace(false);
    }
    SetActive(true);
}

// Works out the two figures of the panel without selling anything. On the market, 5 units at price
// 12 and cost 10 give gross 60 and base profit 10; a bonus rate of 0.1 adds 1, so the panel shows
// a profit of 11 and proceeds of 61.
void GoodsSeal::Preview(std::int64_t n, PreviewFrom from) {
    const GoodsItem_PackRow* row = m_pack_Data.get();
    if (!row) return;
    const GoodsItem_Pack& stack = row->item;
    const double units = static_cast<double>(n);
    const double cost = stack.perPrice;
    // Opening the panel previews the whole stack at its total cost.
    const double costOfUnits = from == PreviewFrom::Opening ? stack.totalMoney : cost * units;
    double profit = 0;
    double proceeds = 0;
    if (ifCanSeal) {
        const double margin =
            from == PreviewFrom::Opening ? sealPrice * units - costOfUnits : (sealPrice - cost) * units;
        double tested = margin;
        // The source of the number decides how a margin below one coin is judged: 0.6 rounds to 1
        // when typed and counts as a gain, but floors to 0 when slid and takes the branch without
        // a bonus. On opening it is tested unrounded.
        if (from == PreviewFrom::Typing) tested = static_cast<double>(engine::RoundToLong(margin));
        if (from == PreviewFrom::Sliding) tested = std::floor(margin);
        if (tested > 0) {
            const double gross = std::floor(sealPrice * units);
            const auto base = static_cast<double>(engine::RoundToLong(gross - costOfUnits));
            const double bonus = base * SaleBonusRate(Hero());
            profit = base + bonus;
            proceeds = gross + bonus;
        } else {
            // A loss or a zero margin earns no sale bonus, so the proceeds are just price times
            // units, rounded.
            profit = tested;
            proceeds = static_cast<double>(engine::RoundToLong(sealPrice * units));
        }
    } else {
        // Off the market the multiple applies to the average cost and no sale bonus is added. At
        // cost 100, a multiple of 0.5 and 3 units, the profit is -150 and the proceeds are 150.
        const double mul = Hero().SealNotShowMul;
        profit = static_cast<double>(engine::RoundToLong((cost * mul - cost) * units));
        proceeds = static_cast<double>(engine::RoundToLong(mul * cost * units));
    }
    hint_UI.SetText(TxF("tx_code_saleIncome", {Grouped(profit)}));
    // A loss is drawn in the colour of losses, a gain in that of gains, nothing gained in ink.
    hint_UI.Set("sign", profit < 0 ? -1.0 : profit > 0 ? 1.0 : 0.0);
    hintTotal_UI.SetText(TxF("tx_code_saleGet", {Grouped(proceeds)}));
}

void GoodsSeal::OnEndEdit(const std::string& text) {
    const std::int64_t n = TypedUnits(text, count);
    picker.Show(n);
    // On the cannot-sell face the number is still written back to the picker, but no profit is
    // worked out for it.
    if (canSeal.IsActiveSelf()) Preview(n, PreviewFrom::Typing);
}

void GoodsSeal::sliderValueChangeEvent(float value) {
    const std::int64_t n = SlidUnits(value, count);
    picker.Show(n);
    if (canSeal.IsActiveSelf()) Preview(n, PreviewFrom::Sliding);
}

// The margin is tested before the name is recorded, so a sale at a loss or at cost does not use up
// the goods' one reputation gain. Names are kept in the hero's listItemName.
void GoodsSeal::FirstProfitReputation(const std::string& name, double margin) {
    if (margin <= 0) return;
    auto& hero = Hero();
    auto& sold = hero.listItemName;
    if (std::find(sold.begin(), sold.end(), name) != sold.end()) return;
    sold.push_back(name);
    hero.ChangeReputation(core::GameDataController::Instance().sealShopItemAddReputation);
}

void GoodsSeal::OnClickSealItem() {
    GoodsItem_PackRow* row = m_pack_Data.get();
    if (!row) return;
    // The stack's values are copied first: the sale rebuilds the panel and with it this row.
    const GoodsItem_Pack stack = row->item;
    const GoodsData& goods = *stack.data;
    auto& hero = Hero();
    // The amount comes from the field at the moment of the tap, not from the last preview.
    const std::int64_t n = ReadTypedAmount(input_UI.Text(), count);
    current_Count = n;
    if (n <= 0) {
        current_Count = 0;
        SetActive(false);
        Play(SoundType::ClickFail);
        return;
    }
    const double cost = stack.perPrice;
    if (ifCanSeal) {
        if (!SealItem(hero, goods, n, sealPrice)) {
            Play(SoundType::ClickFail);
            SetActive(false);
            ContinueTutorial();
            return;
        }
        // Trade notes, reputation and the profit tally come after SealItem has succeeded, so a
        // refused sale leaves them untouched.
        NoteGoodsTraded(goods);
        // The margin is rounded per unit before it is multiplied: price 12 and cost 10.6 give 1.4,
        // rounded to 1, so 20 units add 20 to shopSeal and not 28.
        const auto margin = static_cast<double>(engine::RoundToLong(sealPrice - cost));
        FirstProfitReputation(goods.name, margin);
        Play(SoundType::Click);
        if (margin > 0) hero.shopSeal += margin * static_cast<double>(n);
    } else {
        if (!OffMarketAllowed()) {
            ContinueTutorial();
            return;
        }
        sealPrice = cost;
        const double price = cost * hero.SealNotShowMul;
        if (!SealItem(hero, goods, n, price)) {
            Play(SoundType::ClickFail);
            SetActive(false);
            ContinueTutorial();
            return;
        }
        NoteGoodsTraded(goods);
        FirstProfitReputation(goods.name, static_cast<double>(engine::RoundToLong(price - cost)));
        Play(SoundType::AddMoney);
    }
    SetActive(false);
    ShowHintText();
    ContinueTutorial();
}

void GoodsSeal::OnClickClose() {
    Play(SoundType::Close);
    SetActive(false);
}

void GoodsSeal::BanquetSkill_3001(const family::BanquetData& banquet, GoodsItem_PackRow& row) {
    BanquetSkill_3001(links::BanquetAwardValue(banquet), row);
}

// Sells the whole stack whether or not the goods is on offer. An average cost of 100 and an award
// of 1.5 give a price of 150; with 20 units the margin of 50 adds 1000 to shopSeal. The stack is
// copied before the sale, as in OnClickSealItem.
void GoodsSeal::BanquetSkill_3001(double awardValue, GoodsItem_PackRow& row) {
    m_pack_Data = row;
    const GoodsItem_Pack stack = row.item;
    engine::Log().debug("宴席技能3001：{} 整仓卖出", stack.data->name);
    sealPrice = stack.perPrice * awardValue;
    current_Count = stack.count;
    if (SealItem(Hero(), *stack.data, stack.count, sealPrice)) {
        NoteGoodsTraded(*stack.data);
        const auto margin = static_cast<double>(engine::RoundToLong(sealPrice - stack.perPrice));
        FirstProfitReputation(stack.data->name, margin);
        if (margin > 0) Hero().shopSeal += margin * static_cast<double>(stack.count);
        ShowHintText();
    }
    SetActive(false);
}

}  // namespace economy
