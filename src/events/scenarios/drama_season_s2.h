// Scenario S2: a life from 0 to 20 in which a yearly event comes every year, more can be bought, and
// each answered event adds a point of luck. The year's luck, at most 10, sets the next year's income
// bonus `mul_lastYear`, which industries, salt mines, the bank, army results and goods sales add.
#pragma once

#include <vector>

#include "events/scenarios/drama_season_base.h"
#include "events/scenarios/s2_luck_data.h"

class TabCtrl_Normal;
class TabCtrl_Normal_RedPoint;

namespace events {

/// The luck counts of an S2 life.
struct LuckLedger {
    static constexpr float kYearCap = 10;

    float sumLuckAll = 0;
    float sumCurYearLuck = 0;
    float sumCurYearLuck_record = 0;

    /// One answered event: the life's luck grows, the year's up to its cap.
    void PlusSumLuck();
    /// Whether the last point raised the year's luck.
    bool YearLuckRose() const { return sumCurYearLuck_record != sumCurYearLuck; }
};

/// The table's bonus in percent for a luck value: scanning from the last row, the first whose
/// `sumCurLuck` is at most the luck; 0 when none is.
double CurExMul(const std::vector<DramaSeasonData_S2>& rows, float luck);

class DramaSeason_S2 : public DramaSeasonBase {
public:
    explicit DramaSeason_S2(engine::Node* parent);

    /// Percent chance that a paid drink, talk or bet brings a yearly event.
    float rate_meetDailyEventOccationally = 40;
    LuckLedger luck;
    /// The life's luck, the score (the same number as luck.sumLuckAll, kept under its own name).
    float& sumLuckAll = luck.sumLuckAll;
    float& sumCurYearLuck = luck.sumCurYearLuck;
    float& sumCurYearLuck_record = luck.sumCurYearLuck_record;
    /// This year's bonus as a fraction; 0 outside S2.
    double mul_lastYear = 0;
    double costBase = 2000;
    double roundCount = 0;

    // --- The head-up counter -----------------------------------------------------------------------------
    engine::Panel objTopValue{this, "objTopValue", false};
    engine::Label txTopValue{&objTopValue, "txTopValue"};

    // --- The luck panel ---------------------------------------------------------------------------------
    engine::Panel objPanel{this, "objPanel", false};
    engine::Label captionLuckAll{&objPanel, "captionLuckAll"};
    engine::Label captionLastYearMul{&objPanel, "captionLastYearMul"};
    engine::Label captionYearLuck{&objPanel, "captionYearLuck"};
    engine::Label txSumLuckAll{&objPanel, "txSumLuckAll"};
    engine::Label txLastYearMul{&objPanel, "txLastYearMul"};
    engine::Label txCeng{&objPanel, "txCeng"};
    engine::Slider sdCent{&objPanel, "sdCent"};
    engine::Label txNextMul{&objPanel, "txNextMul"};
    engine::Label txCost{&objPanel, "txCost"};
    engine::Image imgSmoke{&objPanel, "imgSmoke"};
    engine::Button btnBuy{&objPanel, "btnBuy"};
    engine::Button btnTip{&objPanel, "btnTip"};
    engine::Button btnRanklist{&objPanel, "btnRanklist"};
    engine::Button btnClose{&objPanel, "btnClose"};

    /// The family panel's tab group, and the tab group holding a partner tab; set on the scene.
    TabCtrl_Normal_RedPoint* tabCtrl_Normal_RedPoint_family = nullptr;
    TabCtrl_Normal* tabCtrl_Normal_fere = nullptr;

    void BeforeGameInit() override;
    void AfterGameInit() override;
    void NextYear();

    void PlusSumLuck() { luck.PlusSumLuck(); }
    void UpdateUI();
    void AddIncreseHint();
    void BuyDailyEvent();
    double GetCurExMul(float luckValue) const;
    double GetCost() const;
    void Init() { UpdateUI(); }

    void ShowPanel();
    void ClosePanel();
};

}  // namespace events
