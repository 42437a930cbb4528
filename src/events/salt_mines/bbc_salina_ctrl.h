// The salt-mine page of the business panel: one mine per row of the mine table, the year's salt price
// and common risk, and the actions on a mine. Mines are worked and judged in every year turn, whether or
// not the panel is open; only owned mines are evaluated.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "events/salt_mines/salina_data.h"
#include "events/salt_mines/salina_panels.h"

namespace events {

class BBC_SalinaCtrl;

/// A mine's button on the page; the mine itself is plain data that the controller owns.
class BBC_Salina : public engine::Button {
public:
    BBC_Salina(engine::Node* parent, BBC_SalinaCtrl& ctrl, SalinaData& data);

    BBC_SalinaCtrl& m_controller;
    SalinaData& m_SalinaData;
    engine::Label name_Text{this, "name_Text"};
    engine::Image bg_Image{this, "bg_Image"};
    std::string spWell = "salina/well", spSealed = "salina/well_sealed";
    engine::Image close_state_Obj{this, "close_state_Obj", false};
    /// Set while the detail panel shows this mine; refreshes it.
    std::function<void()> detailEvent;

    /// One evaluation of the owned mine in the year turn; the floored yield for the summary.
    double Income(int price);
    void NextYear(int newPrice);
    void BuySuccess();
    void SaleSuccess();
    /// Banquet skill 3003: a sealed owned mine works again.
    bool BanquetSkill_3003();
    /// Banquet skill 5004: the next extractions are free of risk.
    void BanquetSkill_5004();

    void UpdateUI();
    void ShowDetail();
    void AutoShowDetail();
    void CancleButtonState();
    SalinaData& GetData() { return m_SalinaData; }
    bool GetIfhasBuy() const { return m_SalinaData.ifhasBuy; }

private:
    void SelectedLook();
};

class BBC_SalinaCtrl : public engine::Panel {
public:
    explicit BBC_SalinaCtrl(engine::Node* parent);

    /// The mines of the life, in table order, and their buttons.
    std::vector<std::unique_ptr<SalinaData>> m_mines;
    std::vector<BBC_Salina*> m_SalinaList;
    engine::List<BBC_Salina> parent_Transform{this, "parent_Transform"};
    bool isFirst = true;
    bool isFirstClose = true;
    int price = 0;
    int risk = 0;
    int warmCal = 0;
    /// The rules of the life's mines.
    SalinaRules rules;

    engine::Label price_Caption{this, "price_Caption"};
    engine::Label risk_Caption{this, "risk_Caption"};
    engine::Label price_Text{this, "price_Text"};
    engine::Label risk_coal_Text{this, "risk_coal_Text"};
    engine::Image risk_coal_Image{this, "risk_coal_Image"};
    Salina_Detail salina_Detail{this, *this};
    BBC_SalinaDeal m_Deal{this};
    BBC_SalinaTip m_Tip{this};
    std::string cl_veryLow = "#5E9E7AFF", cl_low = "#8DB36BFF", cl_mid = "#D9A441FF", cl_high = "#D9773BFF",
                cl_veryHigh = "#B8412FFF";

    void Init();
    void DoInit();
    void ResetSalina();
    void Income();
    void NextYear();
    std::int64_t GetTotalMoney() const;
    int GetOwnCount() const;
    void ShowObj(bool show) { SetActive(show); }
    int GetSalinaPrice() const { return price; }
    int GetSalinaCoalRisk() const { return risk; }
    std::vector<BBC_Salina*>& GetList() { return m_SalinaList; }

    void BuySalinaEvent(BBC_Salina& mine);
    void SaleSalinaEvent(BBC_Salina& mine);
    void BuyEvent(BBC_Salina& mine);
    void SaleEvent(BBC_Salina& mine);
    void ShowSalinaDetail(BBC_Salina& mine);
    void CancleButtonsState(BBC_Salina& except);
    /// The common-risk label, and the colour of the risk image.
    std::string GetRiskDescribe(int value);
    void FirstBuyRecord(BBC_Salina& mine);
    void FirstCloseRecord(BBC_Salina& mine);
    /// Banquet skill 4004: the mine becomes the hero's without payment.
    void BanquetSkill_4004(BBC_Salina& mine);

    /// Whether the life's scenario keeps mines (scenario 3): no sale, values kept, dear re-purchase.
    static bool KeepsMines();
    /// Scenario 3's re-purchase factor per closure.
    static double RebuyFactor();

private:
    void UpdateHeader();
    void OwnWithoutPayment(BBC_Salina& mine);
};

}  // namespace events
