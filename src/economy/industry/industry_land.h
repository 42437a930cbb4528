// Buying land: the tile behind the last plot shows the next plot's price, and its dialog buys it.
#pragma once

#include <cstdint>

#include "engine/widgets.h"

namespace economy {

class IndustryCtrl;

/// The buy-land tile. It removes itself once every plot is owned.
class Industry_Land_pf : public engine::Panel {
public:
    Industry_Land_pf(engine::Node* parent, IndustryCtrl& board);

    engine::Button unlock_btn{this, "unlock_btn"};
    engine::Label unlockPrice_Text{&unlock_btn, "unlockPrice_Text"};
    /// The price of the next plot.
    std::int64_t unlockPrice = 0;

    void Init(IndustryCtrl& ctrl);
    void RefeshUI();
    void UpdateBtnState();
    void OnClickBuyLand();
    void OnUpdate(double deltaTime) override;

private:
    IndustryCtrl& m_IndustryCtrl;
};

class Industry_BuyLand : public engine::Panel {
public:
    explicit Industry_BuyLand(engine::Node* parent);

    engine::Panel canBuy_Obj{this, "canBuy_Obj"};
    engine::Label canBuy_text{&canBuy_Obj, "canBuy_text"};
    engine::Panel cantBuy_Obj{this, "cantBuy_Obj", false};
    engine::Label cantBuy_text{&cantBuy_Obj, "cantBuy_text"};
    engine::Button btnBuy{this, "btnBuy"};
    engine::Button btnClose{this, "btnClose"};
    std::int64_t costMoney = 0;
    bool hasInit = false;

    void Init(IndustryCtrl& ctrl, std::int64_t cost);
    void OnClickBuyLand();
    void OnClickClose();
    void OnShown() override;

private:
    IndustryCtrl* m_IndustryCtrl = nullptr;
};

}  // namespace economy
