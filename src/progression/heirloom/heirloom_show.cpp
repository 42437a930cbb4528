/*
 * Builds the heirloom panel, ties each tab button to its content and links the parts that need
 * each other. While it exists, the registry's refreshMenuLists callback points into it, so a
 * changed heirloom rebuilds the affected lists on the equip and star-up tabs. Init fills those two
 * tabs and is separate from construction; showing the panel returns it to the first tab.
 */
#include "progression/heirloom/heirloom_show.h"

#include "core/menu/main_ctrl.h"
#include "engine/numbers.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/heirloom/heirloom_ctrl.h"

namespace progression {

HeirloomShow::HeirloomShow(core::MainCtrl& menu)
    : engine::Panel(&menu, "HeirloomShow", false),
      heirloomLottery(this, menu),
      heirloomEquip(this),
      heirloomUpStar(this),
      heirloomGetItemAni(this),
      heirloomEquipItemMsg(this) {
    MakePopup(*this, "HeirloomShow");
    WantUpdates();
    txTitle.SetText(LangText("tx_ui_heirloomTitle"));
    // The reveal belongs to the panel, not to the lottery tab, so the tab only borrows its
    // address.
    heirloomLottery.heirloomGetItemAni = &heirloomGetItemAni;
    const std::array<std::pair<TabType_Normal_RedPoint, const char*>, 3> tabs{
        {{TabType_Normal_RedPoint::HeirloomLottery, "tx_ui_heirloomTabLottery"},
         {TabType_Normal_RedPoint::HeirloomEquip, "tx_ui_heirloomTabEquip"},
         {TabType_Normal_RedPoint::HeirloomUpStar, "tx_ui_heirloomTabUpStar"}}};
    // Matched to the tabs above by position, and TabButton indexes m_tabs with ShowTab, so all
    // three orders must change together.
    const std::array<engine::Node*, 3> contents{&heirloomLottery, &heirloomEquip, &heirloomUpStar};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        m_tabs[i] = std::make_unique<TabBase_Normal_RedPoint>(&tabCtrl_Normal_RedPoint, "", tabs[i].first);
        m_tabs[i]->Set("text", LangText(tabs[i].second));
        m_tabs[i]->objRelationCont = contents[i];
        tabCtrl_Normal_RedPoint.btns.emplace_back(m_tabs[i].get());
    }
    btnClose.onClick.Add([this] {
        Play(SoundType::Close);
        SetActive(false);
    });
    // An heirloom appears both in the list of its own quality and in the ALL list, so each tab
    // refreshes two. An entity without table data falls back to quality None.
    HeirloomCtrl::Instance().refreshMenuLists = [this](HeirloomEntity& entity) {
        const auto quality = entity.oriData ? entity.oriData->quality : HeirloomQuality::None;
        heirloomEquip.UpdateCollection(HeirloomQuality::ALL);
        heirloomEquip.UpdateCollection(quality);
        heirloomUpStar.UpdateCollection(HeirloomQuality::ALL);
        heirloomUpStar.UpdateCollection(quality);
    };
}

// The callback captures this panel, and HeirloomCtrl can still call it later; leaving it set would
// let it reach a destroyed object.
HeirloomShow::~HeirloomShow() { HeirloomCtrl::Instance().refreshMenuLists = nullptr; }

void HeirloomShow::Init() {
    heirloomEquip.Init();
    heirloomUpStar.Init();
}

void HeirloomShow::RefreshPurse() {
    const auto& save = PlayerPrfsTools::PlayData();
    txPoints.SetText(engine::FormatDouble(save.talentPoint));
    txDiamonds.SetText(engine::FormatDouble(save.diamond));
}

void HeirloomShow::OnShown() {
    tabCtrl_Normal_RedPoint.ShowFirstTab();
    tabCtrl_Normal_RedPoint.ClearAllRedPoint();
    RefreshPurse();
}

}  // namespace progression
