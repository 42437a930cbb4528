// The goods page of the profile archive in the menu: the player chooses exactly eight of the unlocked
// goods for the market of later lives. Chosen goods stand in the chosen area, the rest in fixed stock
// slots, unlocked first. The archive cannot be left with fewer than eight chosen; a popup then offers to
// restore the saved choice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/widgets.h"
#include "tsl/ordered_map.h"

namespace economy {

class Archive_MarketCtrl;

/// One goods button. Where it stands is data that the view reads: the chosen area, or a stock slot.
class Archive_MarketBtn : public engine::Button {
public:
    Archive_MarketBtn(engine::Node* parent, Archive_MarketCtrl& page);

    std::int32_t goodsID = 0;
    engine::Label Text_GoodsName{this, "Text_GoodsName"};
    engine::Image Img_Lock{this, "Img_Lock", false};
    engine::Image Img_Head{this, "Img_Head"};
    std::string colorLock = "#9C9386FF";
    /// In the chosen area; otherwise in stock slot `slot` (-1 when not placed).
    bool inSell = false;
    int slot = -1;

    void Init(std::int32_t id);
    void Btn_OnClik();
    void ShowGoods(bool isSell);
    /// Refreshes the look from the saved state: unlocked, or locked (then it joins the lock list).
    void InitGoodsItem();

private:
    void ShowUnlocked();
    void ShowLocked(const std::string& name);
    Archive_MarketCtrl& archive_MarketCtrl;
};

class Archive_MarketCtrl : public engine::Panel {
public:
    explicit Archive_MarketCtrl(engine::Node* parent);

    static constexpr int maxSellGoodsCount = 8;
    static constexpr int kStockSlots = 12;

    engine::List<Archive_MarketBtn> buttons{this, "buttons"};
    tsl::ordered_map<std::int32_t, Archive_MarketBtn*> goodsDic;
    /// The chosen goods, in the order chosen.
    std::vector<std::int32_t> selectGoodsIndexList;
    /// Buttons in the stock area, and those of locked goods, in their orders.
    std::vector<Archive_MarketBtn*> goodsRepertoryList;
    std::vector<Archive_MarketBtn*> goodsLockList;
    /// Buttons in the chosen area, in the order they went there.
    std::vector<Archive_MarketBtn*> sellArea;
    engine::Label TextAlterGoods{this, "TextAlterGoods"};
    engine::Button btnAffirm{this, "btnAffirm"};
    bool isInited = false;

    /// Menu set-up; `ctrl` is the archive window.
    void Init(engine::Node& ctrl);
    /// Asked by the archive before it leaves this page; false opens the restore popup.
    bool IsLeaveMarketPanel();
    void Btn_Affirm();
    void ResetSelectGoods();
    void GoodsIsSelect(std::int32_t goodsID, bool isSelect);
    void SortRepertory();
    void ShowTextAlterGoods();
    /// The first empty stock slot, or the last one when all are taken.
    int GetIndex() const;

    void OnShown() override;
    void OnHidden() override;

private:
    void SaveChoice();
    engine::Node* m_Ctrl = nullptr;
};

/// The popup that offers to restore the saved choice.
class Archive_Market_Hint : public engine::Panel {
public:
    explicit Archive_Market_Hint(engine::Node* parent);
    engine::Label txContent{this, "txContent"};
    engine::Button btnYes{this, "btnYes"};
    engine::Button btnNo{this, "btnNo"};
    engine::Ref<Archive_MarketCtrl> m_archive_MarketCtrl;
    void ShowMag(Archive_MarketCtrl& page);
    void Btn_OnClikTip(bool isYes);
};

}  // namespace economy
