// The three dialogs of an industry: upgrade, downgrade-or-sell, and subsidy of a carried loss.
#pragma once

#include "engine/object.h"
#include "engine/widgets.h"

namespace economy {

class IndustryCtrl;
class Industry_Type_pf;

class Industry_UpLevel : public engine::Panel {
public:
    explicit Industry_UpLevel(engine::Node* parent);

    engine::Image icon_Image{this, "icon_Image"};
    engine::Label level_Text{this, "level_Text"};
    engine::Label cost_Tip{this, "cost_Tip"};
    engine::Button up_Button{this, "up_Button"};
    engine::Button btnClose{this, "btnClose"};
    bool hasInit = false;
    int industry_No = 0;
    double up_Money = 0;
    int maxUp = 10;

    /// Opens for a slot's industry, or answers at once why it cannot be upgraded.
    void Init(IndustryCtrl& ctrl, Industry_Type_pf& slot);
    void InitUI();
    void OnClickUp();
    void OnClickClose();
    /// Heirloom skill 4003's upgrade.
    static void UpgradeForSkill(int industryIndex, bool tag_cost);

private:
    IndustryCtrl* m_IndustryCtrl = nullptr;
    engine::Ref<Industry_Type_pf> m_slot;
};

class Industry_DownLevel : public engine::Panel {
public:
    explicit Industry_DownLevel(engine::Node* parent);

    engine::Image icon_Image{this, "icon_Image"};
    engine::Label level_Text{this, "level_Text"};
    engine::Label sale_Tip{this, "sale_Tip"};
    engine::Button down_Button{this, "down_Button"};
    engine::Button sale_Button{this, "sale_Button"};
    engine::Button btnClose{this, "btnClose"};
    bool hasInit = false;
    int industry_No = 0;
    double sale_Money = 0;

    void Init(IndustryCtrl& ctrl, Industry_Type_pf& slot);
    void InitUI();
    void OnClickDown();
    void OnClickSale();
    void OnClickClose();

private:
    IndustryCtrl* m_IndustryCtrl = nullptr;
    engine::Ref<Industry_Type_pf> m_slot;
};

class Industry_Sup : public engine::Panel {
public:
    explicit Industry_Sup(engine::Node* parent);

    engine::Image icon_Image{this, "icon_Image"};
    engine::Label level_Text{this, "level_Text"};
    engine::Panel loss_Obj{this, "loss_Obj"};
    engine::Label txLossCaption{&loss_Obj, "txLossCaption"};
    engine::Label loss_Money_Text{&loss_Obj, "loss_Money_Text"};
    engine::Label loss_Tip{this, "loss_Tip"};
    engine::Button sup_Button{this, "sup_Button"};
    engine::Slider sup_slider{this, "sup_slider"};
    engine::Button btnClose{this, "btnClose"};
    bool hasInit = false;
    int industry_No = 0;
    /// The carried loss as a positive amount.
    double loss_MaxMoney = 0;
    /// The amount the slider stands at.
    double cur_SupMoney = 0;

    void Init(IndustryCtrl& ctrl, Industry_Type_pf& slot);
    void InitUI();
    void SlideChange();
    void OnClickSup();
    void OnClickClose();

    /// What a subsidy may be: never above the loss or the cash, never below 0.
    double Bound() const;

private:
    bool AtSliderEnd() const;
    void ShowAmount();

    IndustryCtrl* m_IndustryCtrl = nullptr;
    engine::Ref<Industry_Type_pf> m_slot;
};

}  // namespace economy
