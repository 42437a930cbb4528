// The entertainment screen: the dating panel, and a spending menu of drinking (raises the mood),
// talking (lowers it), the cockfight bet and the banquet panel. Drinking, talking and betting get
// dearer with every use in a life.
#pragma once

#include <string>

#include "engine/widgets.h"
#include "family/dating/date_ctrl.h"
#include "foundation/language/replace.h"

namespace family {

class EntertainBase;

/// The tip that reports a mood change; closing it lets the chain go on.
class EntertainTip : public engine::Panel {
public:
    explicit EntertainTip(engine::Node* parent);

    engine::Label contentText{this, "contentText"};
    engine::Label result_mood{this, "result_mood"};
    engine::Image bg_img{this, "bg_img"};
    TextReplace tx_ui_mood{this, "tx_ui_mood"};
    engine::Button btnClose{this, "btnClose"};

    void Init(int moodChange, const std::string& tipKey);
    void CloseSelf();
};

class EntertainmentHint_FirstIn : public engine::Panel {
public:
    explicit EntertainmentHint_FirstIn(engine::Node* parent);

    engine::Label txContent{this, "txContent"};
    engine::Button btnClose{this, "btnClose"};
    TextReplace tx_ui_entertain{this, "tx_ui_entertain"};

    void Show(const std::string& text);
};

/// Drinking or talking: a price that grows with each use, and a mood change drawn when the panel opens.
class MoodSpendPanel : public engine::Panel {
public:
    MoodSpendPanel(engine::Node* parent, std::string name, bool drinking);

    int count = 0;
    int moodValue = 0;
    double costMoney = 0;
    engine::Label content_text{this, "content_text"};
    engine::Label cost_text{this, "cost_text"};
    engine::Label mood_text{this, "mood_text"};
    engine::Button btnCost{this, "btnCost"};
    engine::Button btnClose{this, "btnClose"};

    void Init();
    void Show();
    void OnClickCost();
    void OnClickClose();

private:
    TextReplace tx_ui_mood{this, "tx_ui_mood"};
    TextReplace tx_ui_moodSpendSure{this, "tx_ui_moodSpendSure"};

    bool m_drinking;
};

class DrinksanhuaCtrl : public MoodSpendPanel {
public:
    explicit DrinksanhuaCtrl(engine::Node* parent) : MoodSpendPanel(parent, "DrinksanhuaCtrl", true) {}

    TextReplace tx_ui_drink{this, "tx_ui_drink"};
};

class TalkWillCtrl : public MoodSpendPanel {
public:
    explicit TalkWillCtrl(engine::Node* parent) : MoodSpendPanel(parent, "TalkWillCtrl", false) {}

    TextReplace tx_ui_talk{this, "tx_ui_talk"};
};

class BetCtrl : public engine::Panel {
public:
    explicit BetCtrl(engine::Node* parent);

    int count = 0;
    double costMoney = 0;
    double winValue = 0;
    /// The payouts won in this life.
    double allWinValue = 0;
    engine::Label content_text{this, "content_text"};
    engine::Label cost_text{this, "cost_text"};
    engine::Label win_text{this, "win_text"};
    engine::Image objRateUp{this, "objRateUp", false};
    TextReplace tx_ui_bet{this, "tx_ui_bet"};
    TextReplace tx_ui_betWin{this, "tx_ui_betWin"};
    TextReplace tx_ui_betRateUp{this, "tx_ui_betRateUp"};
    TextReplace tx_ui_betStake{this, "tx_ui_betStake"};
    engine::Button btnCost{this, "btnCost"};
    engine::Button btnClose{this, "btnClose"};

    void Init();
    void Show();
    void OnClickCost();
    void OnClickClose();
};

class EntertainCtrl : public engine::Panel {
public:
    explicit EntertainCtrl(engine::Node* parent);

    bool tag_firstIn = true;
    /// The first life's tutorial has reached its last shown step.
    bool isGuid = false;
    engine::Label money_text{this, "money_text"};
    engine::Button btnDate{this, "btnDate"};
    engine::Panel objRedPoint_date{&btnDate, "objRedPoint_date", false};
    TextReplace tx_ui_entertainTitle{this, "tx_ui_entertainTitle"};
    TextReplace tx_ui_meetFere{this, "tx_ui_meetFere"};
    TextReplace tx_ui_meetFereTip{this, "tx_ui_meetFereTip"};
    engine::Button btnClose{this, "btnClose"};
    DateCtrl dateCtrl{this};
    DrinksanhuaCtrl drink{this};
    TalkWillCtrl talk{this};
    BetCtrl bet{this};
    EntertainTip m_tip{this};
    EntertainmentHint_FirstIn entertainmentHint_FirstIn{this};

    void Init();
    /// The three pastimes start afresh.
    void InitActivities();
    void OnClickEntertain();
    void OnCloseEntertain();
    void ShowDateRedPoint();
    void HideDateRedPoint();
    /// Hides the three pastimes.
    void CloseActivities();
    double BetWinnings() const { return bet.allWinValue; }
    void ShowBetRateUp(bool show) { bet.objRateUp.SetActive(show); }

    void OnUpdate(double deltaTime) override;
};

}  // namespace family
