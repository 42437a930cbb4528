// The heirloom panel of the menu: three tabs, the lottery, the equip grooves and the star-up, and the
// reveal of a box. It keeps the registry's menu lists in step with every grant.
#pragma once

#include <array>
#include <memory>

#include "engine/widgets.h"
#include "foundation/tabs/tab_ctrl_red_point.h"
#include "progression/heirloom/heirloom_equip.h"
#include "progression/heirloom/heirloom_lottery.h"
#include "progression/heirloom/heirloom_up_star.h"

namespace core {
class MainCtrl;
}

namespace progression {

enum class ShowTab { Lottery = 0, Equip = 1, UpStar = 2 };

class HeirloomShow : public engine::Panel {
public:
    explicit HeirloomShow(core::MainCtrl& menu);
    ~HeirloomShow() override;

    /// Menu init step 4.
    void Init();
    /// The quality's badge.
    static std::string GetLvSp(HeirloomQuality quality) { return QualitySprite(quality); }
    engine::Button& TabButton(ShowTab tab) { return *m_tabs[static_cast<std::size_t>(tab)]; }
    /// Showing the panel: its first tab, and no red point left on the bar.
    void OnShown() override;
    void OnUpdate(double) override { RefreshPurse(); }

    engine::Label txTitle{this, "txTitle"};
    engine::Label txPoints{this, "txPoints"};
    engine::Label txDiamonds{this, "txDiamonds"};
    TabCtrl_Normal_RedPoint tabCtrl_Normal_RedPoint{this, "tabs"};
    HeirloomLottery heirloomLottery;
    HeirloomEquip heirloomEquip;
    HeirloomUpStar heirloomUpStar;
    HeirloomGetItemAni heirloomGetItemAni;
    HeirloomEquipItemMsg heirloomEquipItemMsg;
    engine::Button btnClose{this, "btnClose"};

private:
    void RefreshPurse();
    std::array<std::unique_ptr<TabBase_Normal_RedPoint>, 3> m_tabs;
};

}  // namespace progression
