// The dating panel: one met partner, dated for money until its good feeling reaches 99; the next date is
// the wedding, when the house has room and the partner's own condition holds. Also the refusal view with
// its paid condition text, the optional date confirmation, and partner 2006's question, who marries only
// at the price of five years of the hero's life.
#pragma once

#include "engine/clip.h"
#include "engine/widgets.h"
#include "family/partners/fere_person_base.h"
#include "foundation/language/replace.h"

namespace family {

class DateItem;
class DateFereMsg;

/// A second way to date, with fewer effects: no sound, no married count, no special partners.
class DateFereAssociate : public engine::Panel {
public:
    explicit DateFereAssociate(engine::Node* parent);

    engine::Label txAsk{this, "txAsk"};
    engine::Image icon{this, "icon"};
    engine::Button btnOk{this, "btnOk"};
    engine::Button btnClose{this, "btnClose"};
    engine::Ref<FerePersonBase> curPerson;
    /// Title and button words follow the question: a date below full good-feeling, a marriage at it.
    engine::Label txTitle{this, "txTitle"};
    engine::Label txOk{this, "txOk"};
    DateFereMsg* m_FereMsg = nullptr;

    void Init(FerePersonBase& fere, DateFereMsg& panel);
    void OK();
};

/// Partner 2006 asks five years of the hero's life.
class FereSpecialMarryAsk2006 : public engine::Panel {
public:
    static constexpr int kYearsAsked = 5;

    FereSpecialMarryAsk2006(engine::Node* parent, DateFereMsg& panel);

    engine::Label txAsk{this, "txAsk"};
    engine::Button btnAccept{this, "btnAccept"};
    engine::Button btnReject{this, "btnReject"};
    TextReplace tx_ui_marry{this, "tx_ui_marry"};
    TextReplace tx_ui_marryRefuse{this, "tx_ui_marryRefuse"};
    TextReplace tx_ui_marryAccept{this, "tx_ui_marryAccept"};

    void Init();
    void Accept();
    void Reject();

private:
    DateFereMsg& m_panel;
};

class DateFereMsg : public engine::Panel {
public:
    static constexpr double kUnlockExplainMoney = 20000;

    explicit DateFereMsg(engine::Node* parent);

    engine::Ref<FerePersonBase> curFere;
    engine::Button icon{this, "icon"};
    engine::Image imgPortrait{&icon, "imgPortrait"};
    engine::Panel bgFereWord{this, "bgFereWord", false};
    engine::Label txFereWord{&bgFereWord, "txFereWord"};
    engine::Label txGoodfeeling{this, "txGoodfeeling"};
    engine::Label txName{this, "txName"};
    engine::Label txProperty{this, "txProperty"};
    engine::Label txAssociateCost{this, "txAssociateCost"};
    engine::Slider m_slider{this, "m_slider"};
    engine::Button btnAssociate{this, "btnAssociate"};
    engine::Image btn_Image{&btnAssociate, "btn_Image"};
    engine::Panel btn_child{&btnAssociate, "btn_child"};
    engine::Animator btn_Ani{&btnAssociate, "btn_Ani"};
    engine::Button btnShowAssociateTab{this, "btnShowAssociateTab"};
    engine::Button btnClose{this, "btnClose"};
    engine::Panel objMarriageReject{this, "objMarriageReject", false};
    engine::Label txReject{&objMarriageReject, "txReject"};
    engine::Button btnExplainReject{&objMarriageReject, "btnExplainReject"};
    engine::Label txRejectExplainBtn{&btnExplainReject, "txRejectExplainBtn"};
    engine::Button btnCloseReject{&objMarriageReject, "btnCloseReject"};
    TextReplace tx_ui_date{this, "tx_ui_date"};
    TextReplace tx_ui_goBetween{this, "tx_ui_goBetween"};
    TextReplace tx_ui_fereRejectClose{this, "tx_ui_fereRejectClose"};
    DateFereAssociate dateFereAssociate{this};
    FereSpecialMarryAsk2006 fereSpecialMarryAsk2006{this, *this};

    float fereWordDefaultShowTime = 2;
    float fereWordCurShowTime = 0;
    double unlockExplainMoney = kUnlockExplainMoney;

    void Init(DateItem& item);
    void SetMsg();
    /// One date, or at 99 the wedding.
    void Associate();
    void ActMarry();
    void ShowReject();
    void UnlockMarriageLogic();
    void UpdateRejectBtnUI();
    void ShowAssociateTab();
    void ShowFereWord();
    void OnClickClose();
    void OnClickCloseReject();

    void OnHidden() override;

private:
    /// At 99 with as many spouses as the house allows: the full-house message; true when refused.
    bool RefuseFullHouse(bool hidePanelInTutorial, bool closeTutorial);
    void UpdateDateButton();
};

/// The married count, the sets and the shared steps of a wedding by the dating panel.
void MarryAndCombine(FerePersonBase& fere);
/// Rejection words with "\n" written as two characters made line breaks, and full-width commas plain.
std::string RejectionText(const FerePersonBase& fere);

}  // namespace family
