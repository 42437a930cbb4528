// The business panel of a life: a side page that opens once the life has reached 1e8 in assets. Of the
// kinds of business it was planned for, only salt mines exist; the controller forwards to their page.
// Also here: the mysterious person who announces the panel, and the panel's explanation.
#pragma once

#include <cstdint>
#include <string>

#include "engine/widgets.h"
#include "events/common/event_types.h"
#include "events/salt_mines/bbc_salina_ctrl.h"

namespace core {
class Player;
}

namespace events {

/// The mysterious person's dialog that announces the business panel.
class BBCTip : public engine::Panel {
public:
    explicit BBCTip(engine::Node* parent);

    engine::Label context{this, "context"};
    engine::Image icon{this, "icon"};
    engine::Label txName{this, "txName"};
    /// The two button sets: "wait" (the announcement) and the plain close.
    engine::Button wait_btn{this, "wait_btn", false};
    engine::Button bg_btn{this, "bg_btn", false};
    std::string spFemale = "people/mysterious_female_portrait", spMale = "people/mysterious_male_portrait";
    bool ifOpen = false;
    bool wait = false;

    void Init(const std::string& strWord);
    void UpdataUI_Btn();
    void Close();
};

/// The explanation of the business panel.
class BBC_Explain : public engine::Panel {
public:
    explicit BBC_Explain(engine::Node* parent);
    engine::Label txContent{this, "txContent"};
    engine::Button btnClose{this, "btnClose"};
    std::string strContent_Android;
    std::string strContent_IOS;
    void WriteContent();
};

class BBCController : public engine::Panel {
public:
    explicit BBCController(engine::Node* parent);

    /// The controller of the running life; null outside it.
    static inline engine::Ref<BBCController> instance;

    BBCState curState = BBCState::none;
    engine::Button coalMine_btn{this, "coalMine_btn"};
    engine::Button btnExplain{this, "btnExplain"};
    BBC_SalinaCtrl m_SalinaCtrl{this};
    BBC_Explain explain{this};
    core::Player* m_Player = nullptr;

    /// Life start: keeps the hero and sets up the mines.
    void Init(core::Player& player);
    void UpdateBBCIncome() { m_SalinaCtrl.Income(); }
    void UpdateNextYear() { m_SalinaCtrl.NextYear(); }
    std::int64_t GetTotalMoney() const { return m_SalinaCtrl.GetTotalMoney(); }
    void Switch(BBCState state, bool ifPlaySound);
    void ShowObj(BBCState state);
    void HideObj();
    void Reset() { m_SalinaCtrl.ResetSalina(); }
};

}  // namespace events
