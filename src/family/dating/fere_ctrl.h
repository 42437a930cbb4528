// The spouse tab of the family panel: one slot per spouse the house allows, the set progress, and a
// detail view of one spouse with its skill, the love button that may start a pregnancy, and divorce.
#pragma once

#include <vector>

#include "engine/widgets.h"
#include "family/partners/fere_person_base.h"
#include "foundation/language/replace.h"

namespace family {

class FereCtrl;

/// One slot of the spouse list.
class FereItem : public engine::Node {
public:
    FereItem(engine::Node* list, FereCtrl& owner);

    engine::Button btn{this, "btn"};
    engine::Image icon{this, "icon"};
    engine::Image imgConbine{this, "imgConbine", false};
    engine::Label txProperty{this, "txProperty"};
    engine::Label txName{this, "txName"};
    engine::Image imgStar1{this, "imgStar1", false};
    engine::Image imgStar2{this, "imgStar2", false};
    engine::Image imgStar3{this, "imgStar3", false};
    engine::Panel objRedPoint{this, "objRedPoint", false};
    engine::Ref<FerePersonBase> fereData;

    void Clear();
    void Fill(FerePersonBase& fere);
    void UpdateUI();
    void ShowFamilyFereMsg();

private:
    FereCtrl& m_owner;
};

/// The divorce confirmation; its press shows an effect for a second before it closes.
class FereBreakUp : public engine::Panel {
public:
    static constexpr double kPressShowTime = 1.0;

    FereBreakUp(engine::Node* parent, FereCtrl& owner);

    engine::Label txTitle{this, "txTitle"};
    engine::Button btnClose{this, "btnClose"};
    engine::Button btnBgBt{this, "btnBgBt"};
    engine::Button btnBreakUpPress{this, "btnBreakUpPress"};
    engine::Image imgPress{&btnBreakUpPress, "imgPress"};
    TextReplace tx_ui_breakUp{this, "tx_ui_breakUp"};
    TextReplace tx_ui_breakUpCancel{this, "tx_ui_breakUpCancel"};
    TextReplace tx_ui_breakUpDone{this, "tx_ui_breakUpDone"};
    TextReplace tx_ui_breakUpPress{this, "tx_ui_breakUpPress"};
    engine::Ref<FerePersonBase> curPerson;
    double btnPressShowTime = kPressShowTime;
    double btnPressCurShowTime = 0;

    void Init(FerePersonBase& spouse);
    void BreakUp();
    /// The press effect is running: further presses are ignored.
    bool Pressing() const { return m_pressing; }

    void OnUpdate(double deltaTime) override;

private:
    void EndPress();

    FereCtrl& m_owner;
    bool m_pressing = false;
};

/// The detail view of one spouse.
class FereMsg : public engine::Panel {
public:
    static constexpr int kLoveTimeLimit = 3;
    /// The chance of a pregnancy: (0.7 − 0.007 × age), raised by the house's love skill.
    static constexpr float kLoveBase = 0.7f;
    static constexpr float kLovePerYear = 0.007f;
    static constexpr float kLeastRate = 0.2f;

    FereMsg(engine::Node* parent, FereCtrl& owner);

    engine::Ref<FerePersonBase> curFere;
    engine::Button icon{this, "icon"};
    engine::Image imgPortrait{&icon, "imgPortrait"};
    engine::Panel bgFereWord{this, "bgFereWord", false};
    engine::Label txFereWord{&bgFereWord, "txFereWord"};
    engine::Label txName{this, "txName"};
    engine::Label txProperty{this, "txProperty"};
    engine::Label txSkill{this, "txSkill"};
    engine::Button btnLove{this, "btnLove"};
    engine::Image imgLove{&btnLove, "imgLove"};
    engine::Label txLove{&btnLove, "txLove"};
    engine::Label txLoveTime{this, "txLoveTime"};
    engine::Button btnBreakUp{this, "btnBreakUp"};
    engine::Button btnBack{this, "btnBack"};
    TextReplace tx_ui_fereMsgBack{this, "tx_ui_fereMsgBack"};
    TextReplace tx_ui_breakUp{this, "tx_ui_breakUp"};
    std::vector<std::unique_ptr<engine::Image>> listFlowers;
    engine::Panel listCurtain{this, "listCurtain"};
    FereBreakUp fereBreakUp;

    /// Love tries used this year, for all spouses together.
    int loveTime = 0;
    int loveTimeLimit = kLoveTimeLimit;

    void ShowMsg(FerePersonBase& spouse);
    void Love();
    void BreakUp();
    void ShowFereWord();
    void Update_UI();
    /// Whether a love try starts a pregnancy now; `atLimit` tells a refusal at the child limit.
    bool CheckMakeCloseSuccess(bool& atLimit);

    void OnHidden() override;
};

class FereCtrl : public engine::Panel {
public:
    static constexpr int kCombineLimit = 3;

    explicit FereCtrl(engine::Node* parent);

    bool tag_allowFereTalk = true;
    engine::Label txHarmony{this, "txHarmony"};
    engine::Label txFereCount{this, "txFereCount"};
    engine::Label txNoFerePlace{this, "txNoFerePlace", false};
    TextReplace tx_code_heaven{this, "tx_code_heaven"};
    TextReplace tx_code_earth{this, "tx_code_earth"};
    TextReplace tx_code_man{this, "tx_code_man"};
    TextReplace tx_ui_fereSeatEmpty{this, "tx_ui_fereSeatEmpty"};
    engine::Panel objFereList{this, "objFereList"};
    engine::List<FereItem> tfContent{&objFereList, "tfContent"};
    engine::Panel objRedPoint{this, "objRedPoint", false};
    engine::Image imgHeaven{this, "imgHeaven"};
    engine::Image imgEarth{this, "imgEarth"};
    engine::Image imgMan{this, "imgMan"};
    engine::Image imgHarmony{this, "imgHarmony", false};
    engine::Button btnHideAllRedPoint{this, "btnHideAllRedPoint"};
    std::vector<std::unique_ptr<engine::Image>> listFlowers;
    int combineLimit = kCombineLimit;
    std::vector<FereItem*> listFereItem;
    FereMsg fereMsg{this, *this};

    void Init();
    void ClearFereItem();
    void CreateFereItem();
    void UpdateUI();
    void UpdateUI_PropertyIconHide();
    void HideMsg(bool ifReturn);
    void HideAllFereRedPoint();
    void ShowRedPoint(bool show) { objRedPoint.SetActive(show); }
    /// The welcome voices: always at the first opening of a life, then one time in five.
    void PlayFereSound();
    void StopFereWelcomeSound();

    void OnShown() override;

private:
    void UpdateHarmonyFlower();
    void PutFereIntoFereItem();
    void UpdateUI_Propery();
};

}  // namespace family
