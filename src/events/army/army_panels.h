// The fight panel of an area and its pop-ups: the payment question, the type choice, the weakness list,
// the general slots with their roll, and the battle.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "events/army/army_fight.h"

namespace events {

// Holds together the widgets through which the player prepares one fight. ArmyFightAsk owns the
// pop-ups as plain members and the general slots through a list, while the slots and the type
// choice keep a reference back to it. The area being fought over and the slot in use are shared
// through raw pointers that own nothing. The choice part starts hidden and is meant to follow the
// payment, so the order is area, payment, choices, battle.
class ArmyCtrl;
class ArmyArea;
class ArmyFightAsk;

/// One general slot's widget.
class ArmyFightAsk_GeneralItem_UI : public engine::Panel {
public:
    // The panel is kept by reference, so it must outlive the slot, and a slot cannot be reassigned
    // to another panel.
    ArmyFightAsk_GeneralItem_UI(engine::Node* parent, ArmyFightAsk& panel, int index);

    ArmyFightAsk& m_panel;
    int index;
    // Not owned and null until a slot's data is assigned, so test it before reading.
    ArmyFightAsk_GeneralItem_Data* generalItem_Data = nullptr;
    engine::Image bg{this, "bg"};
    engine::Image icon{this, "icon"};
    engine::Image imgPlus{this, "imgPlus", false};
    // Parent of the labels and the re-roll button of a filled slot. It must stay declared above
    // them, because members are built in declaration order and theirs take its address as parent.
    engine::Panel objMsg{this, "objMsg", false};
    engine::Label txName{&objMsg, "txName"};
    engine::Label txQuality{&objMsg, "txQuality"};
    /// The roll button: the plus of an empty slot.
    engine::Button btnUnlock{this, "btnUnlock"};
    /// A filled slot's re-roll, at the doubled price.
    engine::Button btnReroll{&objMsg, "btnReroll"};

    void UpdateUI();
    void BeforeRollGeneral();
    void RollGeneral();
    ArmyGeneralQuality RollGeneralQuality();
};

/// The roll's animation over a slot.
class ArmyChooseGeneralAni : public engine::Panel {
public:
    explicit ArmyChooseGeneralAni(engine::Node* parent);
    engine::Animator ani{this, "ani"};
    engine::Panel objAniMask{this, "objAniMask", false};
    // Borrowed, and null until a slot is set. The slot has to stay alive for as long as the
    // animation works on it.
    ArmyFightAsk_GeneralItem_UI* item = nullptr;
    void Init(ArmyFightAsk_GeneralItem_UI& slot);

private:
    engine::Routine Start();
};

class ArmyTypeChooseTab;

class ArmyTypeChooseTabItem : public engine::Button {
public:
    ArmyTypeChooseTabItem(engine::Node* parent, ArmyTypeChooseTab& tab, const ArmyTypeData& type);
    ArmyTypeChooseTab& armyTypeChooseTab;
    // A copy held by value, so a change made to it here does not reach the row it was built from.
    ArmyTypeData armyTypeData;
    bool tag_chose = false;
    engine::Label txName{this, "txName"};
    engine::Image icon{this, "icon"};
    void Click();
    void UpdateUI();
};

/// The choice of up to three army types.
class ArmyTypeChooseTab : public engine::Panel {
public:
    ArmyTypeChooseTab(engine::Node* parent, ArmyFightAsk& panel);

    // Typed as std::size_t so that it compares with listChooseTypeID.size() without a signed
    // conversion.
    static constexpr std::size_t kMostTypes = 3;

    ArmyFightAsk& m_panel;
    ArmyArea* armyArea = nullptr;
    // Holds type IDs instead of pointers to items, so the choice stays readable even when the
    // items in tfContent are rebuilt.
    std::vector<int> listChooseTypeID;
    engine::List<ArmyTypeChooseTabItem> tfContent{this, "tfContent"};
    engine::Button btnOK{this, "btnOK"};
    engine::Button btnClose{this, "btnClose"};

    void CreateItems();
    void ShowTab(ArmyArea& area);
    void OK();
    void Close();
};

class ArmyOvercomeMsgItem : public engine::Panel {
public:
    explicit ArmyOvercomeMsgItem(engine::Node* parent);
    engine::Label txIndex{this, "txIndex"};
    engine::Label txName{this, "txName"};
};

/// The area's weakness ranking.
class ArmyOvercomeMsg : public engine::Panel {
public:
    explicit ArmyOvercomeMsg(engine::Node* parent);
    // The same number as GeneralData::kTypes and as the values of ArmyType without None. Nothing
    // ties them together in code, so a new army type means changing each of them.
    static constexpr int kRows = 8;
    engine::Label txTitle{this, "txTitle"};
    engine::List<ArmyOvercomeMsgItem> tfContent{this, "tfContent"};
    engine::Button btnClose{this, "btnClose"};
    void CreateItem();
    void ShowTab(ArmyArea& area);
    void Close();
};

class ArmyFightAsk : public engine::Panel {
public:
    ArmyFightAsk(engine::Node* parent, ArmyCtrl& ctrl);

    ArmyCtrl& m_ctrl;
    // Borrowed, and null until an area is set. ShowTab takes a reference, so the panel cannot be
    // opened without naming an area.
    ArmyArea* armyArea = nullptr;
    /// The overcome numbers shown for weakness ranks 1 to 4.
    static constexpr std::array<float, 4> arrOvercomeShowNum{2.75f, 2.5f, 2.25f, 2.0f};

    engine::Label txMoney{this, "txMoney"};
    engine::Label txName{this, "txName"};
    engine::Image icon{this, "icon"};
    engine::Label captionFightValue{this, "captionFightValue"};
    engine::Label captionEnemyAsset{this, "captionEnemyAsset"};
    engine::Label captionCost{this, "captionCost"};
    engine::Label txFightValue{this, "txFightValue"};
    engine::Label txEnemyAsset{this, "txEnemyAsset"};
    engine::Label txFightCost{this, "txFightCost"};
    engine::Panel objPayCostAsk{this, "objPayCostAsk"};
    engine::Label txPayCostAsk{&objPayCostAsk, "txPayCostAsk"};
    engine::Button btnPay{&objPayCostAsk, "btnPay"};
    /// The choice part: types, weakness, general slots and the battle, shown once the cost is paid.
    engine::Panel objPart_Choose{this, "objPart_Choose", false};
    engine::Label txTypeChoose{&objPart_Choose, "txTypeChoose"};
    engine::Button btnTypeChoose{&objPart_Choose, "btnTypeChoose"};
    engine::Label txWeak{&objPart_Choose, "txWeak"};
    engine::Button btnWeak{&objPart_Choose, "btnWeak"};
    engine::Panel tfContentGeneral{&objPart_Choose, "tfContentGeneral"};
    // Each slot sits behind its own unique_ptr, so its address stays the same when the vector
    // grows. The raw slot pointers here and in ArmyChooseGeneralAni depend on that.
    std::vector<std::unique_ptr<ArmyFightAsk_GeneralItem_UI>> listGeneralItemUI;
    engine::Button btnBattle{&objPart_Choose, "btnBattle"};
    engine::Button btnEscape{this, "btnEscape"};
    engine::Button btnClose{this, "btnClose"};
    engine::Panel objRollGenearlAsk{this, "objRollGenearlAsk", false};
    engine::Label txRollGenearlAskTitle{&objRollGenearlAsk, "txRollGenearlAskTitle"};
    engine::Button btnRollYes{&objRollGenearlAsk, "btnRollYes"};
    engine::Button btnRollCancel{&objRollGenearlAsk, "btnRollCancel"};
    ArmyChooseGeneralAni chooseGeneralAni{this};
    // Receives *this while the panel is still being built. Its constructor may store the
    // reference, but must not read members declared further down, such as armyOvercomeMsg.
    ArmyTypeChooseTab armyTypeChooseTab{this, *this};
    ArmyOvercomeMsg armyOvercomeMsg{this};
    // Points to a slot without owning it. Rebuilding listGeneralItemUI destroys the old slots, so
    // this pointer must be reset or set again with it.
    ArmyFightAsk_GeneralItem_UI* curArmyFightAsk_GeneralItem_UI = nullptr;

    void CreateGeneralItemUI();
    void ShowTab(ArmyArea& area);
    void UpdateUI();
    void UpdateUI_TypeChoose();
    void PayFightCost();
    void ShowTypeChoose();
    void ShowOvercomeListMsg();
    void ActRollGeneral();
    void Battle();
    void Escape();
    void Close();
    /// The battle's computation: the record, the area's attack line and the departure message.
    void CalResult();
    // Const like its neighbour below, so asking for an expectation leaves the panel's own members
    // unchanged.
    double GetExpectation_General() const;
    double GetExpectation_Hot() const;

    void OnUpdate(double deltaTime) override;

private:
    void EndFightMusic();
    void Hide();
};

}  // namespace events
