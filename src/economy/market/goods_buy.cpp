/*
 * Runs a purchase from a market row: it works out the largest stack that cash and room allow,
 * shows the price of the units picked, and hands the finished stack to the hero. SetData has to
 * bind a row before InitShow, because the panel's steps give up quietly without one. InitShow sets
 * `count`, which then limits both the field and the slider. ActBuy reads the amount from the field
 * again, so the field's text decides what is bought. BuyItemForAppointment stands apart and uses
 * neither the row nor the panel.
 */
#include "economy/market/goods_buy.h"

#include <algorithm>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "economy/common/economy_context.h"
#include "economy/common/typed_amount.h"
#include "economy/common/units_picker.h"
#include "economy/links/links.h"
#include "economy/market/goods_data.h"
#include "economy/market/goods_shop.h"
#include "economy/warehouse/goods_item_pack.h"
#include "engine/numbers.h"
#include "foundation/format/common_tools_text.h"

namespace economy {

namespace {

// These two results of BuyItemToPack count as refusals; ActBuy treats any other value as a
// completed purchase.
constexpr int kRefusedRoom = -2;
constexpr int kRefusedKinds = -1;

}  // namespace

GoodsBuy::GoodsBuy(engine::Node* parent) : engine::Panel(parent, "GoodsBuy", false) {
    Caption(buy_Btn, "tx_ui_buy");
    Caption(close_Btn, "tx_ui_cancel");
    picker.Wire(
        *this, [this](const std::string& text) { OnEndEdit(text); },
        [this](float value) { sliderValueChangeEvent(value); }, [this] { OnClickClose(); });
    buy_Btn.onClick.Add([this] { OnClickBuyItem(); }, this);
}

void GoodsBuy::Init() {}

void GoodsBuy::SetSprite(const std::string& sprite) { item_Sprite.SetSprite(sprite); }

void GoodsBuy::InitShow() {
    GoodsItem_Shop* row = data.get();
    if (!row) return;
    auto& hero = Hero();
    input_UI.SetTextWithoutNotify("0");
    const auto price = static_cast<double>(row->GetCurrentPrice());
    // Only missing cash keeps the panel shut. A full warehouse still opens it, with 0 units and a
    // hint that names the capacity.
    if (hero.money < price) {
        Play(SoundType::ClickFail);
        ShowError(Tx("tx_ui_NotMoney"));
        return;
    }
    picker.Enable();
    SetSprite(Img(row->spNormal));
    nameImage_UI.SetSprite(Img(row->spNormal));
    item_name.SetText(row->data->GetName());
    const double cash = hero.money;
    // Cash 1000 at price 300 gives 3 units; with room for 2 the next step cuts that to 2. The
    // price test avoids a division by zero, and the final clamp turns negative room, when the
    // warehouse holds more than its maximum, into 0.
    count = cash >= 0 && price > 0 ? engine::FloorToLong(cash / price) : 0;
    const std::int64_t room = hero.item_MaxCount - hero.item_CurrentCount;
    if (count > room) count = room;
    count = std::max<std::int64_t>(count, 0);
    picker.SetMost(count);
    ShowUnits(count);
    if (hero.item_CurrentCount >= hero.item_MaxCount) {
        hint_UI.SetText(TxF("tx_code_canbuyMaxItem_Tip", {Digits(hero.item_MaxCount)}));
    } else {
        hint_UI.SetText(TxF("tx_code_buyMaxItem_Tip", {Digits(count), row->data->GetName(), row->data->GetUnit()}));
    }
    Tint(buy_Btn, count > 0);
    SetActive(true);
}

// Field and slider both end in ShowUnits, so the picker and the total always show the same number
// of units.
void GoodsBuy::OnEndEdit(const std::string& text) { ShowUnits(TypedUnits(text, count)); }

void GoodsBuy::sliderValueChangeEvent(float value) { ShowUnits(SlidUnits(value, count)); }

void GoodsBuy::ShowUnits(std::int64_t n) {
    picker.Show(n);
    GoodsItem_Shop* row = data.get();
    if (!row) return;
    // The sum stands above the buy button, so the confirming tap is made knowing it. It is written out
    // in full: the short money text drops everything under 0.1万 and would read less than is paid.
    const double total = static_cast<double>(n) * static_cast<double>(row->GetCurrentPrice());
    txTotal.SetText(TxF("tx_code_buyTotal",
                        {Digits(n), row->data->GetUnit(), row->data->GetName(), CommonTools::NumToChinese(total)}));
}

void GoodsBuy::OnClickBuyItem() {
    GoodsItem_Shop* row = data.get();
    if (!row) return;
    // The border is compared with the price of one unit, not with the total. This check lives only
    // here, so a direct call of ActBuy skips the warning.
    if (links::S4RequireTargetGoods() && static_cast<double>(row->GetCurrentPrice()) >= links::S4BorderGoodMaxPrice()) {
        links::S4ShowBuyWarning();
        return;
    }
    ActBuy();
}

void GoodsBuy::RefuseWith(const std::string& hint) {
    Play(SoundType::ClickFail);
    hint_UI.SetText(hint);
}

// Buys the typed amount. Zero units close the panel and return before the tutorial step, while a
// refusal leaves the panel open with a new hint and still lets the tutorial continue.
void GoodsBuy::ActBuy() {
    GoodsItem_Shop* row = data.get();
    if (!row) return;
    auto& hero = Hero();
    const std::int64_t n = ReadTypedAmount(input_UI.Text(), count);
    current_Count = n;
    if (n <= 0) {
        current_Count = 0;
        SetActive(false);
        Play(SoundType::ClickFail);
        return;
    }
    const auto price = static_cast<double>(row->GetCurrentPrice());
    const double total = static_cast<double>(n) * price;
    // Short cash answers with the kinds hint, as a refused new kind does.
    int result = kRefusedKinds;
    if (hero.money >= total) {
        GoodsItem_Pack stack;
        stack.data = row->data;
        stack.count = n;
        stack.totalMoney = total;
        // The division is sound because n <= 0 has already returned; 3 units for 4500 in all give
        // a perPrice of 1500.
        stack.perPrice = total / static_cast<double>(n);
        result = hero.BuyItemToPack(stack);
    }
    if (result == kRefusedRoom) {
        RefuseWith(TxF("tx_code_canbuyMaxItem_Tip", {Digits(hero.item_MaxCount)}));
    } else if (result == kRefusedKinds) {
        RefuseWith(TxF("tx_code_buyMaxTypeItem_Tip", {Digits(hero.packItemType_Conut)}));
    } else {
        NoteGoodsTraded(*row->data);
        Play(SoundType::CostMoney);
        SetActive(false);
        ShowHintText();
        row->m_ShopController.RefeshADState();
    }
    ContinueTutorial();
}

void GoodsBuy::OnClickClose() {
    Play(SoundType::Close);
    SetActive(false);
}

void GoodsBuy::BuyItemForAppointment(const std::shared_ptr<GoodsData>& goods, std::int64_t Num, bool ifShowHint) {
    auto& hero = Hero();
    // Room for 5 and a Num of 8 deliver 5 units, and nothing tells the player about the other 3.
    // The hint appears only when no unit at all can be delivered.
    const std::int64_t units = std::min(hero.item_MaxCount - hero.item_CurrentCount, Num);
    if (units > 0) {
        GoodsItem_Pack stack;
        stack.data = goods;
        stack.count = units;
        hero.BuyItemToPackForAppointment(stack);
    } else if (ifShowHint) {
        Inform(Tx("tx_code_packFullTip"));
    }
}

}  // namespace economy
