// The spending hub of the entertainment screen: it opens the three paid pastimes (paid talk, paid
// drinking, the cockfight bet) and the banquet panel. What each costs and does belongs to them.
#pragma once

#include "engine/widgets.h"

namespace family {
class EntertainCtrl;
}

namespace economy {

class SpendCtrl : public engine::Panel {
public:
    explicit SpendCtrl(engine::Node* parent);

    engine::Button btnTalkWill{this, "btnTalkWill"};
    engine::Button btnDrinksanhua{this, "btnDrinksanhua"};
    engine::Button btnBet{this, "btnBet"};
    engine::Button btnBanquet{this, "btnBanquet"};
    family::EntertainCtrl* m_EnterCtrl = nullptr;

    /// Begin-game: the three pastimes are prepared with this hub.
    void Init(family::EntertainCtrl& t_EnterCtrl);
    void OnClickTalkWill();
    void OnClickDrinksanhua();
    void OnClickBet();
    void ShowBanquet();
    /// The entertainment screen closes: the three pastime panels close with it (the banquet panel stays).
    void CloseSelf();
};

}  // namespace economy
