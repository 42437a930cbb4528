// The panels of the salt-mine page: the detail of the selected mine, the deal dialog that states a
// price, and the tip that says why an action cannot be done.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/widgets.h"
#include "events/salt_mines/salina_data.h"

namespace events {

class BBC_SalinaCtrl;
class BBC_Salina;

enum class DealType : std::int32_t { buy = 0, sale = 1 };
enum class TipType : std::int32_t { NotEnoughMoney = 0, DontHave = 2, Cocal_HasBuy = 4 };

/// The own-risk label key of a risk, and the total-risk label key of a total.
std::string OwnRiskKey(int risk);
std::string TotalRiskKey(int total);
/// The common-risk label key, and its colour index 0 (very low) to 4 (very high).
std::string CommonRiskKey(int risk);
int CommonRiskLevel(int risk);

class Salina_Detail : public engine::Panel {
public:
    Salina_Detail(engine::Node* parent, BBC_SalinaCtrl& ctrl);

    BBC_SalinaCtrl& m_controller;
    BBC_Salina* m_Salina = nullptr;

    engine::Label name_text{this, "name_text"};
    engine::Label ownRisk_Caption{this, "ownRisk_Caption"};
    engine::Label income_Caption{this, "income_Caption"};
    engine::Label years_Caption{this, "years_Caption"};
    engine::Label reserves_Caption{this, "reserves_Caption"};
    engine::Label risk_text{this, "risk_text"};
    engine::Label riskState_text{this, "riskState_text"};
    engine::Label incom_text{this, "incom_text"};
    engine::Label reserves_text{this, "reserves_text"};
    engine::Label year_text{this, "year_text"};
    engine::Slider reserves_slider{this, "reserves_slider"};
    engine::Panel default_bg{this, "default_bg"};
    engine::Button buy_Obj{this, "buy_Obj", false};
    engine::Label buyValue_text{&buy_Obj, "buyValue_text"};
    engine::Button buy_Obj_drama_s3{this, "buy_Obj_drama_s3", false};
    engine::Label buyValue_text_drama_s3{&buy_Obj_drama_s3, "buyValue_text_drama_s3"};
    engine::Button sale_Obj{this, "sale_Obj", false};
    engine::Label saleValue_text{&sale_Obj, "saleValue_text"};
    engine::Panel risk_Object{this, "risk_Object", false};
    /// The marker of the selected speed.
    engine::Panel desc_Object{this, "desc_Object", false};
    engine::Panel bg_bannerState{this, "bg_bannerState", false};
    engine::Panel bg_closeState{this, "bg_closeState", false};
    /// The five speed buttons; the one selected is marked "selected".
    std::array<std::unique_ptr<engine::Button>, 5> stateButtons;
    bool isInit = false;

    void Init(BBC_SalinaCtrl& ctrl, BBC_Salina& mine);
    void UpdateUI();
    void InitStateButton();
    void SalinaAbnormalState(SalinaStats state);
    void SalinaStateChange(SalinaExploitStats speed);
    void BuyEvent();
    void SaleEvent();
    void Close();
    void Closetate(bool show) { bg_closeState.SetActive(show); }
    void BannerState(bool show) { bg_bannerState.SetActive(show); }

private:
    void SetSpeedButtons(bool enabled);
    void ShowTotalRisk(int total);
    void UpdateOwned(SalinaData& mine);
    void UpdateNotOwned(SalinaData& mine);
};

class BBC_SalinaDeal : public engine::Panel {
public:
    explicit BBC_SalinaDeal(engine::Node* parent);

    engine::Label HintText{this, "HintText"};
    engine::Button buyButton{this, "buyButton"};
    engine::Button saleButton{this, "saleButton"};
    engine::Button btnClose{this, "btnClose"};
    std::string hint_Str;

    void Init(BBC_Salina& mine, DealType type);
    void CloseSelf();
};

class BBC_SalinaTip : public engine::Panel {
public:
    explicit BBC_SalinaTip(engine::Node* parent);

    engine::Label HintText{this, "HintText"};
    engine::Button btnClose{this, "btnClose"};
    std::string hint_Str;

    void Init(TipType type);
    void CloseSelf();
};

}  // namespace events
