/*
 * Draws the goods of a life, chooses which of them are on offer, prices them and passes taps on to
 * the buy panel. UpdateShop and DoRefeshShop both reset the states, pick the offer and build the
 * rows, in that order; UpdateShop can first draw a new set of goods, and DoRefeshShop also makes
 * sure there is price news and updates the warehouse. The life's map, the offer and the rows share
 * the same goods objects, so a price written through one is seen by all. Each row's price is drawn
 * first and then bent by its Low, Normal or High turn.
 */
#include "economy/market/goods_shop.h"

#include <algorithm>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "economy/common/clips.h"
#include "economy/common/economy_context.h"
#include "economy/links/links.h"
#include "economy/market/goods_buy.h"
#include "economy/market/price_marks.h"
#include "economy/warehouse/goods_pack.h"
#include "economy/warehouse/warehouse.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/runtime.h"

namespace economy {

namespace {

constexpr std::int32_t kGoodsRouge = 1001;
constexpr std::int32_t kGoodsJewel = 1004;
constexpr int kForceLowBelow = 50;  // a forced state is Low for rolls 0..49, else High
/// The goods of scenario 4's hoarding rule, in the order they join the life.
constexpr std::array<std::int32_t, 6> kTargetGoods{1005, 1006, 1007, 1008, 1009, 1011};

engine::Random& Rng() { return engine::CurrentRuntime().Rng(); }
core::GameDataController& Run() { return core::GameDataController::Instance(); }

bool Contains(const std::vector<const GoodsData*>& list, std::int32_t id) {
    return std::any_of(list.begin(), list.end(), [id](const GoodsData* g) { return g->ID == id; });
}

void News(const std::string& key) {
    if (auto* hints = Hints()) hints->ShowItemEventHint(Tx(key));
}

}  // namespace

// --- The life's goods ---------------------------------------------------------------------------------------

std::vector<GoodsData*> DrawLifeGoodsFrom(std::vector<GoodsData*> pool, const std::vector<GoodsData>& rows,
                                          bool firstPlay, engine::Random& random) {
    const auto size = static_cast<std::size_t>(GoodsShop::kLifeGoods);
    // The chosen goods come first and table rows only fill the gap: with 5 chosen, up to 3 default
    // goods are added, and the id check keeps out duplicates.
    std::vector<const GoodsData*> candidates(pool.begin(), pool.end());
    // A damaged save may leave fewer than eight chosen goods: the default goods make up the pool.
    for (const auto& row : rows) {
        if (candidates.size() >= size) break;
        if (row.ID != 0 && row.tag_default && !Contains(candidates, row.ID)) candidates.push_back(&row);
    }
    std::vector<const GoodsData*> picked;
    // Each pick leaves the candidates, so no goods is drawn twice. If the candidates run out
    // early, the result is simply shorter.
    while (picked.size() < size && !candidates.empty()) {
        const auto i = static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())));
        picked.push_back(candidates[i]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The tutorial trades rice and jewellery, whatever the player chose since.
    if (firstPlay) {
        for (const std::int32_t needed : {GoodsShop::kTutorialFirst, GoodsShop::kTutorialSecond}) {
            if (Contains(picked, needed)) continue;
            const auto row =
                std::find_if(rows.begin(), rows.end(), [needed](const GoodsData& g) { return g.ID == needed; });
            if (row == rows.end()) continue;
            // The search runs from the back and skips both tutorial goods, so the second can't
            // push out the first. If both are missing from a full draw of eight, the first takes
            // the last place and the second the one before it.
            auto spare = std::find_if(picked.rbegin(), picked.rend(), [](const GoodsData* g) {
                return g->ID != GoodsShop::kTutorialFirst && g->ID != GoodsShop::kTutorialSecond;
            });
            // A short draw has free places, so the tutorial goods is added without giving up
            // another one.
            if (picked.size() < size || spare == picked.rend()) {
                picked.push_back(&*row);
            } else {
                *spare = &*row;
            }
        }
    }
    std::vector<GoodsData*> result;
    // These pointers may lead straight into the table. DrawLifeGoods only clones them; writing
    // through them would change the rows that later lives start from.
    for (const GoodsData* goods : picked) result.push_back(const_cast<GoodsData*>(goods));
    return result;
}

// --- A market row ---------------------------------------------------------------------------------------------

GoodsItem_Shop::GoodsItem_Shop(engine::Node* parent, GoodsShop& shop)
    : engine::Panel(parent, kRowName), m_ShopController(shop) {
    btn.onClick.Add([this] { OnClick(); }, this);
}

void GoodsItem_Shop::SetData(std::shared_ptr<GoodsData> pData, bool tag_onlyGoodData) {
    data = std::move(pData);
    // With tag_onlyGoodData the row just switches to another goods object and keeps its present
    // sprites and name.
    if (tag_onlyGoodData) return;
    if (data->ID == kGoodsRouge && Run().tag_goodMulPrice_1001) {
        // Under this run flag, goods 1001 uses its second icon for both the normal and the pressed
        // look.
        spNormal = spHigh = data->iconDefaultName2;
    } else {
        spNormal = data->iconName_normal;
        spHigh = data->iconName_high;
    }
    btn.Set("highlightedSprite", spNormal);
    btn.Set("pressedSprite", spHigh);
    icon.SetSprite(Img(spNormal));
    txName.SetText(data->GetName());
}

// Multiplies the price that is already there, so the yearly draw must come first: a draw of 200
// with x_Low 0.5 gives 100.
void GoodsItem_Shop::TurnLow() {
    data->CalculatePriceByX(data->x_Low);
    data->goodsPriceState = GoodsPriceState::Low;
    News(data->low_Text);
}

void GoodsItem_Shop::TurnNormal() {
    data->CalculatePriceByX(data->x_Normal);
    data->goodsPriceState = GoodsPriceState::Normal;
}

void GoodsItem_Shop::TurnHigh() {
    data->CalculatePriceByX(data->x_Height);
    // Runs after the High factor, so the doubling applies to the raised price: 100 with x_Height 3
    // becomes 300, then 600.
    ActHeirloomSkill_4006();
    data->goodsPriceState = GoodsPriceState::High;
    News(data->height_Text);
}

void GoodsItem_Shop::ActHeirloomSkill_4006() {
    // HeirloomAct is asked only when the heirloom is equipped. The flag set below makes
    // UpdateItemState show the doubled mark.
    if (links::HeirloomEquipped(4006) && links::HeirloomAct(4006)) {
        data->CurrentPriceDouble();
        tag_triggerHeirloomSkill4006 = true;
    }
}

// The scripted prices of the tutorial. GetCurrentItems has already raised yearNum, so the first
// offer, picked at 0, arrives here as 1. Low and High start from price_min and ignore the draw,
// which makes them the same in every run. From year 3 on no branch applies, and the drawn price
// stays with the Normal state.
void GoodsItem_Shop::ResetPriceFirstPlay(int yearNum) {
    if (yearNum == 1 || (yearNum == 2 && data->ID == GoodsShop::kTutorialSecond)) {
        data->SetMinPrice(data->x_Low);
        data->goodsPriceState = GoodsPriceState::Low;
        News(data->low_Text);
    } else if (yearNum == 2 && data->ID == GoodsShop::kTutorialFirst) {
        data->SetMinPrice(data->x_Height);
        ActHeirloomSkill_4006();
        data->goodsPriceState = GoodsPriceState::High;
        News(data->height_Text);
    } else if (yearNum == 2) {
        TurnNormal();
    }
}

void GoodsItem_Shop::ResetPrice() {
    // Must be cleared before any turn, or a doubling from an earlier call would still show its
    // mark.
    tag_triggerHeirloomSkill4006 = false;
    auto& hero = Hero();
    if (FirstPlayMode()) {
        // The first matching case wins: tutorial, then a finished banquet skill, then protection,
        // and only then chance. A banquet flag is cleared as it is used, so it forces one price
        // only.
        ResetPriceFirstPlay(Run().yearNum);
    } else if (data->ID == kGoodsJewel && hero.isFinishedBanquetSkill_1004) {
        hero.isFinishedBanquetSkill_1004 = false;
        engine::Log().debug("宴席技能1004：珠宝贱价");
        TurnLow();
    } else if (data->ID == kGoodsRouge && hero.isFinishedBanquetSkill_2001) {
        hero.isFinishedBanquetSkill_2001 = false;
        TurnHigh();
    } else if (data->needProtect && !m_ShopController.hasProtect) {
        // A young trader who bought dear gets one good year to sell in.
        m_ShopController.hasProtect = true;
        TurnHigh();
    } else {
        // The roll lies in 0..99. With p_Low 20 and p_Height 30, rolls 0..20 turn Low, 21..69
        // Normal and 70..99 High. p_Normal isn't read; Normal takes what the other two leave.
        const int roll = Rng().Range(0, 100);
        if (roll <= data->p_Low) {
            TurnLow();
        } else if (roll < 100 - data->p_Height) {
            TurnNormal();
        } else {
            TurnHigh();
        }
    }
    UpdateUIData();
}

// Applies a given turn on top of the current price without a new draw. None changes neither price
// nor state.
void GoodsItem_Shop::ResetPrice(GoodsPriceState state) {
    switch (state) {
        case GoodsPriceState::Low: TurnLow(); break;
        case GoodsPriceState::High: TurnHigh(); break;
        case GoodsPriceState::Normal: TurnNormal(); break;
        case GoodsPriceState::None: break;
    }
    UpdateUIData();
}

// The labels don't follow the goods by themselves, so this has to run after a change of price or
// state.
void GoodsItem_Shop::UpdateUIData() {
    const auto price = static_cast<double>(data->GetCurrentPrice());
    txMoney.SetText(links::S3ShortGoodPrice() ? Money(price) : Grouped(price));
    UpdateItemState();
}

void GoodsItem_Shop::UpdateItemState() {
    // Switched off first because only the doubled High case below turns it on; otherwise a row
    // could keep the extra mark after its state changed.
    imgHigh2.SetActive(false);
    switch (data->goodsPriceState) {
        case GoodsPriceState::Low:
            tipImg.SetActive(true);
            tipImg.SetSprite(PriceMarkSprite(PriceMark::Low));
            break;
        case GoodsPriceState::High:
            tipImg.SetActive(true);
            if (tag_triggerHeirloomSkill4006) {
                tipImg.SetSprite(PriceMarkSprite(PriceMark::DoubledHigh));
                imgHigh2.SetActive(true);
            } else {
                tipImg.SetSprite(PriceMarkSprite(PriceMark::High));
            }
            break;
        default: tipImg.SetActive(false); break;
    }
}

void GoodsItem_Shop::OnClick() {
    if (!core::Global::Instance().isGameStart) {
        Play(SoundType::ClickFail);
        return;
    }
    // The tutorial step and the goods' sound come before the two refusals below, so a refused tap
    // triggers them too. A tap before the game has started gets only the fail sound.
    ContinueTutorial();
    Play(data->m_SoundType);
    if (RefuseInMoodBoom()) return;
    if (Hero().tag_idleAbout) {
        Inform(Tx("tx_code_heirloomIdleAboutAct"));
        ShowHintText();
        Play(SoundType::ClickFail);
        return;
    }
    m_ShopController.OnClickItem(*this);
}

// Changes the price but not the state, so the row keeps its mark: 120 at 1.5 shows 180 under the
// same sign.
void GoodsItem_Shop::ResetShopItemPriceForDailyEvent(double multiple) {
    data->WritePrice(engine::RoundToInt(static_cast<double>(data->GetCurrentPrice()) * multiple));
    UpdateUIData();
}

// --- The market -----------------------------------------------------------------------------------------------

GoodsShop::GoodsShop(engine::Node* parent) : engine::Panel(parent, "GoodsShop") {
    EnsureEconomyClips();
    Title(*this, "tx_ui_market");
    ad_Refesh.onClick.Add([this] { OnClickADRefeshShop(); }, this);
}

void GoodsShop::OnStart() { ad_Refesh.SetActive(false); }

// Factors that don't apply stay at 1, which PriceRange skips, so an inactive skill adds no extra
// rounding.
PriceRangeFactors GoodsShop::CurrentFactors() {
    const auto& hero = Hero();
    PriceRangeFactors factors;
    if (Run().tag_goodMulPrice_1001) factors.goods1001 = hero.adjGoodMulPrice_1001;
    if (hero.isFinishedBanquetSkill_4002) factors.banquet4002 = links::Banquet4002Factor();
    factors.scenarioS3 = links::S3GoodsPriceFactor();
    factors.scenarioS4 = links::S4MulGood();
    return factors;
}

void GoodsShop::DrawLifeGoods() {
    if (links::S4RequireTargetGoods()) {
        DrawTargetGoods();
        return;
    }
    auto& model = GoodsDataDBModel::Instance();
    const auto& unlocked = model.GetUnlockList();
    auto& life = Run().itemMidDatas;
    life.clear();
    // Cloning keeps the life's prices and states out of the table, and the map is keyed by ID, so
    // there is one shared object per goods.
    for (GoodsData* goods : DrawLifeGoodsFrom(unlocked, model.GetList(), FirstPlayMode(), Rng()))
        life[goods->ID] = goods->Clone();
}

void GoodsShop::DrawTargetGoods() {
    auto& model = GoodsDataDBModel::Instance();
    auto& life = Run().itemMidDatas;
    life.clear();
    for (const std::int32_t id : kTargetGoods) {
        const GoodsData* row = model.Get(id);
        // An id that the table lacks is left out, so the scenario may start with fewer goods than
        // the list names.
        if (!row) continue;
        auto copy = row->Clone();
        copy->dramaSeasonData_S4_goods = links::S4GoodsRow(id);
        life[id] = std::move(copy);
    }
}

// Covers all goods of the life, not just those on offer, so one that drops out of the market
// doesn't carry an old Low or High state along. Prices stay as they are.
void GoodsShop::ResetAllGoodsState() {
    for (auto& [id, goods] : Run().itemMidDatas) {
        goods->goodsPriceState = GoodsPriceState::Normal;
        goods->ifNeedPackState = true;
    }
}

void GoodsShop::GetCurrentItems() {
    auto& run = Run();
    auto& offer = run.currentItems;
    offer.clear();
    const auto& life = run.itemMidDatas;
    if (!FirstPlayMode()) {
        for (const auto& [id, goods] : life) offer.push_back(goods);
        const auto& hero = Hero();
        const bool pinRouge = life.contains(kGoodsRouge) && hero.isFinishedBanquetSkill_2001;
        const bool pinJewel = life.contains(kGoodsJewel) && hero.isFinishedBanquetSkill_1004;
        while (offer.size() > static_cast<std::size_t>(kOffered)) {
            const auto i = static_cast<std::size_t>(Rng().Range(0, static_cast<int>(offer.size())));
            // A pinned goods costs a draw and the loop tries again. It ends only because an
            // unpinned goods is left to remove, so kOffered must not fall below the number of
            // pinned goods, at most two.
            const std::int32_t id = offer[i]->ID;
            // A goods with a pending banquet skill stays on offer.
            if ((id == kGoodsRouge && pinRouge) || (id == kGoodsJewel && pinJewel)) continue;
            offer.erase(offer.begin() + static_cast<std::ptrdiff_t>(i));
        }
        return;
    }
    // The tutorial: rice first, then jewellery and the rest from the second year; rice and jewellery stay.
    const int year = run.yearNum;
    if (const auto rice = life.find(kTutorialFirst); rice != life.end()) offer.push_back(rice->second);
    // At yearNum 0 rice is the only goods on offer, if the life has it.
    if (year != 0) {
        if (const auto jewel = life.find(kTutorialSecond); jewel != life.end()) offer.push_back(jewel->second);
        for (const auto& [id, goods] : life)
            if (id != kTutorialFirst && id != kTutorialSecond) offer.push_back(goods);
        while (offer.size() > static_cast<std::size_t>(kOffered)) {
            const int n = static_cast<int>(offer.size());
            const int a = Rng().Range(1, n);
            // Removes the neighbour of a random place so that places 0 and 1 stay. With n = 8, a
            // runs from 1 to 7: 1..6 remove places 2..7, and 7 removes place 6. This needs at
            // least 4 goods, since with 3 an a of 2 would remove place 1; kOffered must therefore
            // be at least 3.
            const int removed = a + 1 == n ? a - 1 : a + 1;
            offer.erase(offer.begin() + removed);
        }
    }
    // Only the tutorial path gets here. The step must come before BuildRows, because
    // ResetPriceFirstPlay chooses its prices by the raised number.
    run.yearNum += 1;
}

void GoodsShop::BuildRows() {
    // m_ShopItems points to rows held by tfContent, so the two are emptied together; otherwise the
    // list would keep pointers to rows that are gone.
    tfContent.Clear();
    m_ShopItems.clear();
    const PriceRangeFactors factors = CurrentFactors();
    for (const auto& goods : Run().currentItems) {
        auto& row = tfContent.Add(*this);
        // The draw has to precede ResetPrice, which scales it; the other way round, the draw would
        // overwrite the turn's price.
        goods->CalculateCurrentPrice(factors, Rng());
        row.SetData(goods, false);
        row.ResetPrice();
        m_ShopItems.push_back(&row);
    }
}

// tag_first starts a new set of goods for the life; without it the present set is kept and only
// offer and prices are renewed.
void GoodsShop::UpdateShop(bool tag_first) {
    if (tag_first) DrawLifeGoods();
    ResetAllGoodsState();
    GetCurrentItems();
    BuildRows();
}

void GoodsShop::DoRefeshShop() {
    ResetAllGoodsState();
    GetCurrentItems();
    BuildRows();
    const bool hasNews = std::any_of(m_ShopItems.begin(), m_ShopItems.end(), [](const GoodsItem_Shop* row) {
        return row->data->goodsPriceState == GoodsPriceState::Low ||
               row->data->goodsPriceState == GoodsPriceState::High;
    });
    // When every row came out Normal, one is picked at random and forced Low or High, so a refresh
    // that offers goods has at least one price move.
    if (!hasNews && !m_ShopItems.empty()) {
        const auto i = static_cast<std::size_t>(Rng().Range(0, static_cast<int>(m_ShopItems.size())));
        const int roll = Rng().Range(0, 100);
        // The forced turn works on the price TurnNormal left: a draw of 100 with x_Normal 1.1 is
        // 110, and an x_Height of 2 then makes it 220.
        m_ShopItems[i]->ResetPrice(roll < kForceLowBelow ? GoodsPriceState::Low : GoodsPriceState::High);
    }
    auto& hero = Hero();
    OnlyResetPackItemTag(hero);
    // Comes after the forced turn because the warehouse shares these goods objects and would
    // otherwise show a price that still changes.
    if (auto* hub = Hub(); hub && hub->goodsPack) hub->goodsPack->UpdatePackUI();
    // The new prices are the warehouse's value from now on, also for a score taken this year.
    hero.UpdatePackTotalMoney(false);
    hero.tag_ShowGoodsMsgYear = true;
    ShowHintText();
    RefeshADState();
}

void GoodsShop::RefeshADState() {
    const int left = Run().refeshShopTime;
    if (left <= 0) {
        ad_Refesh.SetActive(false);
        return;
    }
    // ifShow makes the appearance a one-time event: the clip plays on the first showing, and later
    // calls only update the number of refreshes left.
    if (!ifShow && PastFirstLife()) {
        ad_Refesh.SetActive(true);
        ifShow = true;
        ad_Refesh_Ani.Play(kClipAdAppear);
    }
    if (ifShow) {
        txAdTime.SetText(TxF("tx_code_showADTime", {Digits(left), Digits(kRefreshesPerLife)}));
    } else {
        ad_Refesh.SetActive(false);
    }
}

void GoodsShop::OnClickADRefeshShop() { links::ShowRefreshShopOffer(*this); }

void GoodsShop::OnClickItem(GoodsItem_Shop& row) {
    auto* hub = Hub();
    if (!hub || !hub->goodsBuy) return;
    // The row must be bound before InitShow, which returns at once without one and would otherwise
    // work with the row of an earlier tap.
    hub->goodsBuy->SetData(row);
    hub->goodsBuy->InitShow();
}

// Reaches only goods now on offer; for another id nothing happens. It can stop at the first match
// because the offer holds each goods once.
void GoodsShop::WriteMulPrice(std::int32_t goodsID, double mul) {
    for (auto* row : m_ShopItems) {
        if (row->data->ID != goodsID) continue;
        row->WriteMulPrice(mul);
        row->UpdateUIData();
        return;
    }
}

}  // namespace economy
