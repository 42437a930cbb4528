// The sell panel: one tap on a warehouse stack opens it with the whole stack at this year's price and a
// preview of profit and proceeds, a second tap sells. A goods off the market shows the cannot-sell face,
// unless the off-market sale is allowed, which sells at a multiple of the average cost.
#pragma once

#include <cstdint>

#include "economy/common/units_picker.h"
#include "engine/object.h"
#include "engine/widgets.h"

namespace family {
class BanquetData;
}

namespace economy {

class GoodsItem_PackRow;

class GoodsSeal : public engine::Panel {
public:
    explicit GoodsSeal(engine::Node* parent);

    engine::Ref<GoodsItem_PackRow> m_pack_Data;
    /// The goods is on offer this year.
    bool ifCanSeal = false;
    double sealPrice = 0;
    std::int64_t count = 0;
    std::int64_t current_Count = 0;

    engine::Panel canSeal{this, "canSeal"};
    engine::Panel cantSeal{this, "cantSeal", false};
    engine::Label txCantSeal{&cantSeal, "txCantSeal"};
    engine::InputField input_UI{&canSeal, "input_UI"};
    engine::Slider slider_UI{&canSeal, "slider_UI"};
    engine::Label hint_UI{&canSeal, "hint_UI"};
    engine::Label hintTotal_UI{&canSeal, "hintTotal_UI"};
    engine::Button sell_Btn{&canSeal, "sell_Btn"};
    engine::Image nameImage_UI{this, "nameImage_UI"};
    engine::Label item_name{this, "item_name"};
    engine::Image item_Sprite{this, "item_Sprite"};
    engine::Button close_Btn{this, "close_Btn"};
    engine::Button bg_closeBtn{this, "bg_closeBtn"};

    void Init() {}
    void SetData(GoodsItem_PackRow& row) { m_pack_Data = row; }
    GoodsItem_PackRow* GetData() const { return m_pack_Data.get(); }
    /// Opens the panel for the bound stack.
    void Show();
    void OnEndEdit(const std::string& text);
    void sliderValueChangeEvent(float value);
    void OnClickSealItem();
    void OnClickClose();
    /// Banquet skill 3001: the whole stack of `row` sold at its average cost × the banquet's award.
    void BanquetSkill_3001(const family::BanquetData& banquet, GoodsItem_PackRow& row);
    void BanquetSkill_3001(double awardValue, GoodsItem_PackRow& row);

    /// How the preview tests whether a sale is profitable: as opened, as typed, as slid.
    enum class PreviewFrom { Opening, Typing, Sliding };

private:
    bool OffMarketAllowed() const;
    void ShowFace(bool sellable);
    void Preview(std::int64_t n, PreviewFrom from);
    /// The first profitable sale of a goods adds reputation (once per run).
    void FirstProfitReputation(const std::string& name, double margin);

    UnitsPicker picker{input_UI, slider_UI, close_Btn, bg_closeBtn};
};

}  // namespace economy
