// The industry board of one life: a row of land slots, the first one free, and the tile that buys the
// next. Every year turn each slot advances: construction counts down, each open industry draws its
// return, which the scenario, a child manager, a house and a partner raise before it is paid, and an
// industry whose carried losses cross its line closes and pays back part of its value.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/industry/industry_choose.h"
#include "economy/industry/industry_detail.h"
#include "economy/industry/industry_dialogs.h"
#include "economy/industry/industry_land.h"
#include "economy/industry/industry_slot.h"
#include "engine/clip.h"
#include "engine/widgets.h"
#include "foundation/anim/ani_event_common.h"

namespace economy {

class IndustryCtrl : public engine::Panel {
public:
    explicit IndustryCtrl(engine::Node* parent);
    ~IndustryCtrl() override;

    /// Years of the first-play life under the new-player protection.
    static constexpr int kProtectYears = 10;

    bool tag_testHeirloom4009Skill = false;
    bool tag_hasBeenShowADAni = false;
    bool tag_needToShowADAni = false;
    bool tag_Heirloom4009SkillEnable = false;
    int industry_count = 0;
    int maxLands = 0;
    bool ifNeddProtect = false;
    int protectYear = 0;

    /// The plots in the order they were bought; the buy-land tile stands behind them.
    /// The board's visible band, the top and the foot of the page's scrolling body, as the view measures
    /// them: effects over the plots show only between the two.
    engine::Panel bandTop{this, "bandTop"};
    engine::Panel bandBottom{this, "bandBottom"};
    engine::List<Industry_Type_pf> tf_Content{this, "tf_Content"};
    engine::Button m_ADIndustry{this, "btnADIndustry", false};
    engine::Animator ani_AD{&m_ADIndustry, "ani_AD"};
    /// Receives the events of the video button's entrance clip.
    AniEventCommon m_aniEvents;
    IndustryDetail industryDetail{this};
    IndustryChangeHost industryChangeHost{this};
    Industry_BuyLand m_BuyLand_ctrl{this};
    Industry_ChooseType m_Choose_ctrl{this};
    Industry_UpLevel m_Industry_UpLevel{this};
    Industry_DownLevel m_Industry_DownLevel{this};
    Industry_Sup m_Industry_Sup{this};

    /// Begin-game: the free plot and, when more can be owned, the buy-land tile.
    void Init();
    void NextYear();
    Industry_Type_pf& AddLand(bool wheterBuy);
    /// The price of the next plot under the land discounts, truncated.
    std::int64_t NextLandPrice() const;
    void DoBuyLand(std::int64_t costMoney);
    void BuyOneLand(std::int64_t costMoney);
    void UpdateLandUI();
    void DoClickChoose(int industry_No);
    void ChooseOneType(std::unique_ptr<IndustryData> t_IndustryData, int industry_No);
    void DoClickUp(int industry_No);
    void DoClickDown(int industry_No);
    void DoClickSup(int industry_No);
    void UpIndustry(int industry_No, bool tag_cost);
    void DownIndustry(int industry_No);
    void SaleIndustry(int industry_No);
    void SupIndustry(int industry_No, double supMoney);
    void CloseIndustry(const std::string& industryName);
    int GetIndustryLevel(std::int32_t ID);
    int GetLandCount() const { return industry_count; }
    int GetBuildingCount();
    std::vector<Industry_Type_pf*> GetIndustryList();
    void TryShowBtnADIndustry();
    void PlayAni_AD();
    void PlayAni_AD_Biling();
    engine::Button& GetADBtn() { return m_ADIndustry; }
    /// The buy-land tile, or null once every plot is owned.
    Industry_Land_pf* curLand() const { return m_tile.get(); }
    /// The tile has seen the last plot go.
    void RemoveTile();
    /// The board reacts to an industry reaching a new level.
    void OnLevelReached(int level);

private:
    Industry_Type_pf* Slot(int industry_No);

    std::unique_ptr<Industry_Land_pf> m_tile;
};

}  // namespace economy
