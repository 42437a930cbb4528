/*
 * Opens the family panel and ties its four tabs to their pages and red dots. BindTabs has to run
 * first, since the tab control gets its buttons there. House and heirloom pages are handed in from
 * outside, so showing and hiding the panel passes through ShowOutsidePages to keep them in step.
 */
#include "family/children/family_ctrl.h"

#include "family/life.h"
#include "family/links/links.h"
#include "family/mood/entertain_ctrl.h"

namespace family {

FamilyCtrl::FamilyCtrl(engine::Node* parent) : engine::Panel(parent, "FamilyCtrl", false) {
    btnClose.onClick.Add([this] {
        life::Play(SoundType::Close);
        SetActive(false);
    });
}

void FamilyCtrl::ShowFamily() {
    // Under this scenario flag the panel opens straight on its first tab, without closing the
    // entertainment, continuing the guide or playing the sound.
    if (links::Scenario().s2_banPartOfFamily) {
        tabCtrl_Normal_redPoint.ShowFirstTab();
        SetActive(true);
        return;
    }
    if (auto* entertain = life::Entertain()) entertain->OnCloseEntertain();
    links::GuidCheckContinue();
    SetActive(true);
    life::Play(SoundType::SwitchSecondTab);
}

void FamilyCtrl::BindTabs(engine::Node* housePanel, engine::Node* heirloomPanel) {
    tabFere.objRelationCont = &fereCtrl;
    tabChild.objRelationCont = &childShow;
    if (housePanel) tabHouse.objRelationCont = housePanel;
    if (heirloomPanel) tabHeirloom.objRelationCont = heirloomPanel;
    tabFere.objRedPoint = &redFere;
    tabHouse.objRedPoint = &redHouse;
    tabChild.objRedPoint = &redChild;
    tabHeirloom.objRedPoint = &redHeirloom;
    tabCtrl_Normal_redPoint.btns = {&tabFere, &tabHouse, &tabChild, &tabHeirloom};
    tabCtrl_Normal_redPoint.objRedPoint = &objRedPoint;
    tabCtrl_Normal_redPoint.Init();
    ShowOutsidePages(false);
}

void FamilyCtrl::OnShown() { ShowOutsidePages(true); }
void FamilyCtrl::OnHidden() { ShowOutsidePages(false); }

// A page appears only if the panel is shown and its tab is selected; a page never handed in is
// skipped.
void FamilyCtrl::ShowOutsidePages(bool show) {
    for (TabBase_Normal_RedPoint* tab : {&tabHouse, &tabHeirloom})
        if (tab->objRelationCont) tab->objRelationCont->SetActive(show && tab->Flag("selected"));
}

void FamilyCtrl::ShowChildTab() {
    SetActive(true);
    tabCtrl_Normal_redPoint.ShowTargetTab(TabType_Normal_RedPoint::Child);
}

}  // namespace family
