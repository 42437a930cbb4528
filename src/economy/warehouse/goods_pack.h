// The warehouse panel: one row per stack with its count, average cost and High mark; a tap opens the
// sell panel, the room button the room panel.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/warehouse/buy_pack_room.h"
#include "economy/warehouse/goods_item_pack.h"
#include "engine/widgets.h"

namespace economy {

class GoodsPack;

/// A row of the warehouse panel. It shows a copy of one stack; the sell panel finds the stack itself by
/// the goods' name, so a row may outlive a rebuild and still sell the right goods.
class GoodsItem_PackRow : public engine::Panel {
public:
    GoodsItem_PackRow(engine::Node* parent, GoodsPack& pack);

    GoodsItem_Pack item;
    GoodsPack& m_PackControl;

    engine::Button btn{this, "btn"};
    engine::Image itemNameImage_UI{this, "itemNameImage_UI"};
    engine::Label item_name{this, "item_name"};
    engine::Label count_UI{this, "count_UI"};
    engine::Label perPrice_UI{this, "perPrice_UI"};
    engine::Image tipImg{this, "tipImg", false};
    engine::Image objImgHoard{this, "objImgHoard", false};
    std::string spNormal;
    std::string spHigh;

    GoodsData& GetData() const { return *item.data; }
    void SetExData();
    void UpdateUIData();
    void UpdateItemState();
    void OnClick();
};

class GoodsPack : public engine::Panel {
public:
    explicit GoodsPack(engine::Node* parent);

    engine::List<GoodsItem_PackRow> tfContent{this, "tfContent"};
    std::vector<GoodsItem_PackRow*> packItem_list;
    engine::Label showPackCount_UI{this, "showPackCount_UI"};
    engine::Button btnBuyPackRoom{this, "btnBuyPackRoom"};
    BuyPackRoom m_BuyPackRoom{this};

    /// Rebuilds the rows from the stacks, optionally recomputing average costs first.
    void UpdatePack(const std::vector<std::shared_ptr<GoodsItem_Pack>>& m_Items, bool tag_updatePerPrice);
    /// The High marks of every row.
    void UpdatePackUI();
    void UpdatePackCount();
    void DestroyItems();
    void OnClickItem(GoodsItem_PackRow& row);
    void OnClickBuyPackRoom();
    void WriteMulPrice(std::int32_t goodsID, double mul);
};

}  // namespace economy
