// The menu's store: diamonds buy packs of talent points. Buying one changes the save record at once.
#pragma once

#include "engine/widgets.h"

namespace economy {

class StoreData;
class StoreTalent;

/// The exchange panel of one offer.
class StoreExchangeTalent : public engine::Panel {
public:
    explicit StoreExchangeTalent(engine::Node* parent);
    const StoreData* data = nullptr;
    engine::Label txAsk{this, "txAsk"};
    engine::Label txCost{this, "txCost"};
    engine::Label txGet{this, "txGet"};
    engine::Button btnExchange{this, "btnExchange"};
    engine::Button btnClose{this, "btnClose"};
    void ShowTab(const StoreData& offer);
    /// The confirm button.
    void Exchange();
};

/// One row of the talent-point list.
class StoreItemTalent : public engine::Button {
public:
    StoreItemTalent(engine::Node* parent, StoreTalent& page, const StoreData& offer);
    const StoreData& data;
    engine::Image imgCorner{this, "imgCorner", false};
    engine::Label txCorner{&imgCorner, "txCorner"};
    engine::Image icon{this, "icon"};
    engine::Label txGet{this, "txGet"};
    engine::Label txExGet{this, "txExGet"};
    engine::Label txCost{this, "txCost"};
    void Init();
    void Click();

private:
    StoreTalent& m_page;
};

class StoreTalent : public engine::Panel {
public:
    explicit StoreTalent(engine::Node* parent);
    engine::List<StoreItemTalent> tfContent{this, "tfContent"};
    StoreExchangeTalent storeExchangeTalent{this};
    void Init();
    void ShowExChangeTab(const StoreData& offer);
};

/// The diamond page: its tip, and the menu's second diamond video offer.
class StoreDiamond : public engine::Panel {
public:
    explicit StoreDiamond(engine::Node* parent);
    engine::Label txTip{this, "txTip"};
};

class StoreCtrl : public engine::Panel {
public:
    explicit StoreCtrl(engine::Node* parent);
    engine::Button tabTalent{this, "tabTalent"};
    engine::Button tabDiamond{this, "tabDiamond"};
    StoreTalent storeTalent{this};
    StoreDiamond storeDiamond{this};
    engine::Button btnClose{this, "btnClose"};
    /// Menu init: the talent-point list.
    void Init();
    /// The menu button: the store on its first tab.
    void ShowStore();
    void ShowPage(bool talent);
};

/// A store number: plain decimal, no decimal point for whole values.
std::string StoreNumber(double value);

}  // namespace economy
