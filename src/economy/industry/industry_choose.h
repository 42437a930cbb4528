// The industry chooser: one entry per table row, the known ones choosable, the rest shown as unknown
// until the idle port brings word of them. An industry stands on at most one plot at a time.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "economy/industry/industry_data.h"
#include "engine/widgets.h"
#include "tsl/ordered_map.h"

namespace economy {

class IndustryCtrl;
// Declared ahead because each class needs the other: an entry refers to its chooser, and the
// chooser holds a list of entries.
class Industry_ChooseType;

// One row of the chooser's list. Its look is set by Init from the tag_show of the table row, so a
// later change of that flag appears only after Init runs again.
class Industry_Choose_Item : public engine::Panel {
public:
    Industry_Choose_Item(engine::Node* parent, Industry_ChooseType& chooser, const IndustryData& data);

    Industry_ChooseType& choose_ctrl;
    // Refers to the row inside the table model, not to a copy, so that row must outlive the entry.
    const IndustryData& m_data;

    engine::Image itemBg_Image{this, "itemBg_Image"};
    engine::Button choose_Btn{this, "choose_Btn"};
    engine::Image industry_Image{this, "industry_Image"};
    engine::Label industry_Name{this, "industry_Name"};
    engine::Image image_Hight{this, "image_Hight", false};
    engine::Panel typeGroup{this, "typeGroup"};
    engine::Label txType{&typeGroup, "txType"};
    /// [0] choosable, [1] unknown.
    std::array<std::string, 2> bg_sprite{"ui/scroll_tile", "ui/padlock"};
    // Uses the same index as bg_sprite: 0 for a known row, 1 for an unknown one.
    std::array<std::string, 2> btn_colorBlock{"#FFFFFFFF", "#9C9386FF"};

    void Init();
    // Affects only whether the button can be pressed; the highlight is separate.
    void ChooseState(bool state) { choose_Btn.SetInteractable(state); }
    void ShowHeightState(bool state) { image_Hight.SetActive(state); }
    static std::string GetChildPropertyWord(core::ChildPropertyType pType);
    void OnClickChoose();
};

// The popup itself, reused for every plot. hasChoose_Obj and notChoose_Obj are switched in
// opposite directions, so either the details or the tip is visible.
class Industry_ChooseType : public engine::Panel {
public:
    explicit Industry_ChooseType(engine::Node* parent);

    engine::List<Industry_Choose_Item> tf_Content{this, "tf_Content"};
    engine::Panel hasChoose_Obj{this, "hasChoose_Obj", false};
    engine::Label industry_des_Text{&hasChoose_Obj, "industry_des_Text"};
    engine::Label industry_bTime_Text{&hasChoose_Obj, "industry_bTime_Text"};
    engine::Label industry_bCost_Text{&hasChoose_Obj, "industry_bCost_Text"};
    engine::Panel notChoose_Obj{this, "notChoose_Obj"};
    engine::Label not_chooseTip_Text{&notChoose_Obj, "not_chooseTip_Text"};
    engine::Button btnBuild{this, "btnBuild"};
    engine::Button btnClose{this, "btnClose"};

    // Not owning: the entries belong to tf_Content, and DeleteAllObj makes these pointers invalid.
    std::vector<Industry_Choose_Item*> m_Choose_Item;
    // Keyed by the row's name, so if two rows shared a name, only the later one could be reached
    // here.
    tsl::ordered_map<std::string, Industry_Choose_Item*> m_Choose_ItemDic;
    bool hasInit = false;
    // The plot that the popup was last opened for.
    int industry_No = 0;
    double build_Money = 0;
    // The current pick; null until an entry is clicked and again after a successful build.
    std::unique_ptr<IndustryData> chooseIndustry;

    void Init(IndustryCtrl& ctrl, int no);
    void InitChooseItem();
    void DeleteAllObj();
    void ChooseOneType(std::unique_ptr<IndustryData> t_IndustryData);
    void ChangeChooseState(const std::string& name, bool state);
    void HidAllItem();
    void BuildIndustry();
    void OnClickClose();

private:
    // Set by the first Init only; later calls keep that controller.
    IndustryCtrl* m_IndustryCtrl = nullptr;
};

}  // namespace economy
