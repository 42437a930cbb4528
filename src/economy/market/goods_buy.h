// The buy panel: one tap on a market row opens it with the most units the cash and the room allow,
// a second tap buys them. The field and the slider pick fewer.
#pragma once

#include <cstdint>
#include <memory>

#include "economy/common/units_picker.h"
#include "engine/object.h"
#include "engine/widgets.h"

namespace economy {

class GoodsData;
class GoodsItem_Shop;

class GoodsBuy : public engine::Panel {
public:
    explicit GoodsBuy(engine::Node* parent);

    engine::Ref<GoodsItem_Shop> data;
    /// The most units that can be bought now.
    std::int64_t count = 0;
    /// The units of the purchase under way.
    std::int64_t current_Count = 0;

    engine::InputField input_UI{this, "input_UI"};
    engine::Slider slider_UI{this, "slider_UI"};
    engine::Label hint_UI{this, "hint_UI"};
    /// What the picked units cost in all.
    engine::Label txTotal{this, "txTotal"};
    engine::Image nameImage_UI{this, "nameImage_UI"};
    engine::Label item_name{this, "item_name"};
    engine::Image item_Sprite{this, "item_Sprite"};
    engine::Button buy_Btn{this, "buy_Btn"};
    engine::Button close_Btn{this, "close_Btn"};
    engine::Button bg_closeBtn{this, "bg_closeBtn"};

    void Init();
    /// Opens the panel for the bound row, or refuses when the cash buys not one unit.
    void InitShow();
    void OnEndEdit(const std::string& text);
    void sliderValueChangeEvent(float value);
    void OnClickBuyItem();
    void ActBuy();
    void OnClickClose();
    void SetData(GoodsItem_Shop& row) { data = row; }
    GoodsItem_Shop* GetData() const { return data.get(); }
    void SetSprite(const std::string& sprite);

    /// A free stack of up to `Num` units of the goods, as far as the room allows; a free stack that
    /// the kinds limit refuses is dropped without a word.
    void BuyItemForAppointment(const std::shared_ptr<GoodsData>& goods, std::int64_t Num, bool ifShowHint);

private:
    void RefuseWith(const std::string& hint);
    /// The picker and the total show `n` units.
    void ShowUnits(std::int64_t n);

    UnitsPicker picker{input_UI, slider_UI, close_Btn, bg_closeBtn};
};

}  // namespace economy
