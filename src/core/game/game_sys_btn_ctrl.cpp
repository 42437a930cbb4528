/*
 * Swaps the life screen's two button bars: a state shows one bar and hides the other, and the
 * bar's tab group follows it.
 */
#include "core/game/game_sys_btn_ctrl.h"

namespace core {

GameSysBtnCtrl::GameSysBtnCtrl(engine::Node* parent) : engine::Panel(parent, "GameSysBtnCtrl") {}

void GameSysBtnCtrl::RefeshSysBtn(SysBtnState state) {
    switch (state) {
        case SysBtnState::BBCGame:
            CtrlShow(true, type_02);
            CtrlShow(false, type_01);
            break;
        case SysBtnState::NormalGame:
            CtrlShow(true, type_01);
            CtrlShow(false, type_02);
            break;
    }
}

void GameSysBtnCtrl::CtrlShow(bool ifShow, engine::Panel& bar) {
    bar.SetActive(ifShow);
    // The bar is recognised by its address, so any panel other than type_01 uses tabs_02.
    TabCtrl_Normal* tabs = &bar == &type_01 ? tabs_01 : tabs_02;
    if (!tabs) return;
    if (ifShow) {
        OpenFirstTab(*tabs, &bar == &type_01);
    } else {
        HideTabs(*tabs);
    }
}

}  // namespace core
