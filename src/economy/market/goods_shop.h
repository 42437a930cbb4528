// The yearly market: at most five of the life's eight goods a year, each with a drawn price and a price
// state (Low, Normal or High) that brings a news line. Rows open the buy panel; a rewarded video re-rolls
// the year's offer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/market/goods_data.h"
#include "engine/clip.h"
#include "engine/widgets.h"

namespace economy {

class GoodsShop;

/// One row of the market.
class GoodsItem_Shop : public engine::Panel {
public:
    GoodsItem_Shop(engine::Node* parent, GoodsShop& shop);

    std::shared_ptr<GoodsData> data;
    GoodsShop& m_ShopController;
    /// Heirloom 4006 doubled this row's price this year.
    bool tag_triggerHeirloomSkill4006 = false;

    engine::Button btn{this, "btn"};
    engine::Image icon{this, "icon"};
    engine::Label txName{this, "txName"};
    engine::Label txMoney{this, "txMoney"};
    engine::Image tipImg{this, "tipImg", false};
    engine::Image imgHigh2{this, "imgHigh2", false};
    std::string spNormal;
    std::string spHigh;

    /// Binds the goods; unless only the goods is wanted, shows its icon and name.
    void SetData(std::shared_ptr<GoodsData> pData, bool tag_onlyGoodData);
    /// This year's price state, right after the price draw.
    void ResetPrice();
    /// A forced state (the video refresh): the current price times that state's factor.
    void ResetPrice(GoodsPriceState state);
    void UpdateUIData();
    void UpdateItemState();
    void OnClick();
    GoodsData& GetData() const { return *data; }
    std::int64_t GetCurrentPrice() const { return data->GetCurrentPrice(); }
    void WritePrice(std::int64_t price) { data->WritePrice(price); }
    void WriteMulPrice(double mul) { data->WriteMulPrice(mul); }
    void ResetShopItemPriceForDailyEvent(double multiple);

private:
    void ResetPriceFirstPlay(int yearNum);
    void TurnLow();
    void TurnNormal();
    void TurnHigh();
    void ActHeirloomSkill_4006();
};

class GoodsShop : public engine::Panel {
public:
    explicit GoodsShop(engine::Node* parent);

    static constexpr int kLifeGoods = 8;
    static constexpr int kOffered = 5;
    static constexpr int kRefreshesPerLife = 10;
    static constexpr std::int32_t kTutorialFirst = 1006;
    static constexpr std::int32_t kTutorialSecond = 1004;

    engine::List<GoodsItem_Shop> tfContent{this, "tfContent"};
    std::vector<GoodsItem_Shop*> m_ShopItems;
    /// The protection rule has fired in this life.
    bool hasProtect = false;
    engine::Button ad_Refesh{this, "ad_Refesh", false};
    engine::Label txAdTime{&ad_Refesh, "txAdTime"};
    engine::Animator ad_Refesh_Ani{&ad_Refesh, "ad_Refesh_Ani"};
    /// The refresh button has been revealed.
    bool ifShow = false;

    /// The yearly refresh; `tag_first` draws the life's eight goods too.
    void UpdateShop(bool tag_first);
    /// The refresh that a rewarded video buys: a new offer without a new draw of the life's goods.
    void DoRefeshShop();
    void RefeshADState();
    void OnClickADRefeshShop();
    const std::vector<GoodsItem_Shop*>& GetMShopItems() const { return m_ShopItems; }
    void OnClickItem(GoodsItem_Shop& row);
    void WriteMulPrice(std::int32_t goodsID, double mul);

    /// The factors that bend this year's price ranges.
    static PriceRangeFactors CurrentFactors();

    void OnStart() override;

private:
    void DrawLifeGoods();
    void DrawTargetGoods();
    void ResetAllGoodsState();
    void GetCurrentItems();
    void BuildRows();
};

/// The eight goods of a life drawn from the chosen and unlocked ones. A short pool (a damaged save) is
/// filled from the default goods; in first-play mode goods 1004 and 1006 are among the eight.
std::vector<GoodsData*> DrawLifeGoodsFrom(std::vector<GoodsData*> pool, const std::vector<GoodsData>& rows,
                                          bool firstPlay, engine::Random& random);

}  // namespace economy
