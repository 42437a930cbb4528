/*
 * Builds the warehouse rows from the hero's stacks and passes taps on to the sell and room panels.
 * UpdatePack drops the old rows and makes one for each stack it is given. A row copies its stack
 * but shares the goods data, so its count and cost stay as they were until the next rebuild, while
 * its High mark can be refreshed in place.
 */
#include "economy/warehouse/goods_pack.h"

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "economy/common/economy_context.h"
#include "economy/links/links.h"
#include "economy/market/goods_data.h"
#include "economy/market/price_marks.h"
#include "economy/selling/goods_seal.h"

namespace economy {

namespace {
constexpr std::int32_t kGoodsRouge = 1001;
constexpr double kHoardShare = 0.5;
}  // namespace

GoodsItem_PackRow::GoodsItem_PackRow(engine::Node* parent, GoodsPack& pack)
    : engine::Panel(parent, kRowName), m_PackControl(pack) {
    btn.onClick.Add([this] { OnClick(); }, this);
}

void GoodsItem_PackRow::SetExData() {
    const GoodsData& goods = *item.data;
    if (goods.ID == kGoodsRouge && core::GameDataController::Instance().tag_goodMulPrice_1001) {
        spNormal = spHigh = goods.iconDefaultName2;
    } else {
        spNormal = goods.iconName_normal;
        spHigh = goods.iconName_high;
    }
    itemNameImage_UI.SetSprite(Img(spNormal));
    item_name.SetText(goods.GetName());
    btn.Set("highlightedSprite", spNormal);
    btn.Set("pressedSprite", spHigh);
}

void GoodsItem_PackRow::UpdateUIData() {
    auto& hero = Hero();
    count_UI.SetText(Digits(item.count));
    perPrice_UI.SetText(links::S3ShortGoodPrice() ? Money(item.perPrice) : Grouped(item.perPrice));
    if (links::S4RequireTargetGoods()) {
        // Strictly more than half the room: with 100 places, 50 units are no hoard and 51 are.
        const bool hoarding = static_cast<double>(item.count) > static_cast<double>(hero.item_MaxCount) * kHoardShare;
        objImgHoard.SetActive(hoarding);
        // The hint is asked for only when this row is hoarding, so the order of the two tests
        // matters.
        if (hoarding && links::S4TakeHoardHint())
            Inform(Tx("tx_code_beginHoard"), SoundType::PopTab, core::HintType_GameOther::Default_Left);
    } else {
        objImgHoard.SetActive(false);
    }
    UpdateItemState();
}

void GoodsItem_PackRow::UpdateItemState() {
    const GoodsData& goods = *item.data;
    // A purchase or a sale clears ifNeedPackState, so the mark goes at the next refresh even while
    // the price is still High.
    const bool high = goods.ifNeedPackState && goods.goodsPriceState == GoodsPriceState::High;
    tipImg.SetActive(high);
    if (!high) return;
    tipImg.SetSprite(PriceMarkSprite(PriceMark::High));
    if (auto* hub = Hub()) hub->ShowGoodsTip(true);
}

void GoodsItem_PackRow::OnClick() {
    if (!core::Global::Instance().isGameStart) {
        Play(SoundType::ClickFail);
        return;
    }
    ContinueTutorial();
    Play(item.data->m_SoundType);
    // The tutorial step and the sound come first, so they happen even when the tap is refused
    // here.
    if (RefuseInMoodBoom()) return;
    m_PackControl.OnClickItem(*this);
}

GoodsPack::GoodsPack(engine::Node* parent) : engine::Panel(parent, "GoodsPack") {
    Title(*this, "tx_ui_pack");
    Caption(btnBuyPackRoom, "tx_ui_expandPack");
    btnBuyPackRoom.onClick.Add([this] { OnClickBuyPackRoom(); }, this);
}

void GoodsPack::UpdatePack(const std::vector<std::shared_ptr<GoodsItem_Pack>>& m_Items, bool tag_updatePerPrice) {
    DestroyItems();
    for (const auto& stack : m_Items) {
        // The average is renewed on the hero's own stack before the copy below, or the row would
        // show the old cost.
        if (tag_updatePerPrice) stack->UpdatePerPrice();
        auto& row = tfContent.Add(*this);
        row.item = *stack;
        row.SetExData();
        row.UpdateUIData();
        packItem_list.push_back(&row);
    }
    UpdatePackCount();
    // False leaves the stacks' scenario flags alone and renews only the valuation.
    Hero().UpdatePackTotalMoney(false);
}

void GoodsPack::UpdatePackUI() {
    for (auto* row : packItem_list) row->UpdateItemState();
}

void GoodsPack::UpdatePackCount() {
    const auto& hero = Hero();
    showPackCount_UI.SetText(Digits(hero.item_CurrentCount) + "/" + Digits(hero.item_MaxCount));
}

// packItem_list holds plain pointers to the rows of tfContent, so both are emptied together.
void GoodsPack::DestroyItems() {
    tfContent.Clear();
    packItem_list.clear();
}

void GoodsPack::OnClickItem(GoodsItem_PackRow& row) {
    auto* hub = Hub();
    if (!hub || !hub->goodsSeal) return;
    hub->goodsSeal->SetData(row);
    hub->goodsSeal->Show();
}

void GoodsPack::OnClickBuyPackRoom() {
    if (links::S3BanUpgradeRoom()) {
        Inform(Tx("tx_ui_drama_funtionBanned"));
        ShowHintText();
        return;
    }
    Play(SoundType::Click);
    if (core::Global::Instance().isGameStart) m_BuyPackRoom.Show();
}

// Scales the cost of the first stack of these goods: 10 units that cost 1,000 become 1,500 at a
// factor of 1.5, average 150. The rows show the old figure until UpdatePack runs.
void GoodsPack::WriteMulPrice(std::int32_t goodsID, double mul) {
    for (auto& stack : Hero().m_Items) {
        if (stack->data->ID != goodsID) continue;
        stack->totalMoney *= mul;
        stack->UpdatePerPrice();
        return;
    }
}

}  // namespace economy
