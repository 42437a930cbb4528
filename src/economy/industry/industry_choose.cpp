/*
 * Runs the popup in which the player picks an industry for an empty plot. Init opens it for one
 * plot number and builds the entries on the first opening only. A click on a known entry passes a
 * clone of its table row to ChooseOneType, which keeps it in chooseIndustry and shows its details.
 * BuildIndustry then checks the money and moves the clone on to IndustryCtrl together with the
 * plot number.
 */
#include "economy/industry/industry_choose.h"

#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "economy/common/economy_context.h"
#include "economy/industry/industry_ctrl.h"
#include "engine/text.h"

namespace economy {

Industry_Choose_Item::Industry_Choose_Item(engine::Node* parent, Industry_ChooseType& chooser, const IndustryData& data)
    : engine::Panel(parent, kRowName), choose_ctrl(chooser), m_data(data) {
    choose_Btn.onClick.Add([this] { OnClickChoose(); }, this);
    Init();
}

std::string Industry_Choose_Item::GetChildPropertyWord(core::ChildPropertyType pType) {
    return Industry_Type_pf::GetChildPropertyWord(pType);
}

void Industry_Choose_Item::Init() {
    ShowHeightState(false);
    const bool known = m_data.tag_show;
    industry_Image.SetActive(known);
    itemBg_Image.SetSprite(bg_sprite[known ? 0 : 1]);
    choose_Btn.Set("color", btn_colorBlock[known ? 0 : 1]);
    typeGroup.SetActive(known);
    if (known) {
        industry_Image.SetSprite(Img(m_data.iconPath));
        industry_Name.SetText(Tx(m_data.name));
        choose_Btn.SetInteractable(true);
        txType.SetText(GetChildPropertyWord(m_data.industryType));
    } else {
        // An unknown entry shows neither its real name nor its type, and its button's interactable
        // state is not touched here.
        industry_Name.SetText(Tx("tx_code_Unknown"));
    }
}

void Industry_Choose_Item::OnClickChoose() {
    if (m_data.tag_show) {
        // The chooser takes ownership of what it receives, so it gets a clone and the table row
        // stays in place.
        choose_ctrl.ChooseOneType(m_data.Clone());
        // Clears the highlight of every entry, including this one, so it has to run before this
        // entry is highlighted.
        choose_ctrl.HidAllItem();
        ShowHeightState(true);
    } else {
        ShowError(engine::Format(Tx("tx_code_howIndusOpenNew"), {}));
    }
    Play(SoundType::Click);
}

Industry_ChooseType::Industry_ChooseType(engine::Node* parent) : engine::Panel(parent, "Industry_ChooseType", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Title(*this, "tx_ui_chooseIndustry");
    Caption(btnBuild, "tx_ui_build");
    Caption(not_chooseTip_Text, "tx_ui_chooseIndustryTip");
    btnBuild.onClick.Add([this] { BuildIndustry(); }, this);
    btnClose.onClick.Add([this] { OnClickClose(); }, this);
}

void Industry_ChooseType::Init(IndustryCtrl& ctrl, int no) {
    // Drops a pick left over from an earlier opening; otherwise the build button could put it on
    // the new plot without a fresh choice.
    chooseIndustry.reset();
    hasChoose_Obj.SetActive(false);
    notChoose_Obj.SetActive(true);
    // The entries outlive closing, so one disabled by ChangeChooseState is still disabled at the
    // next opening.
    if (!hasInit) {
        m_IndustryCtrl = &ctrl;
        InitChooseItem();
        hasInit = true;
    }
    industry_No = no;
    SetActive(true);
}

void Industry_ChooseType::DeleteAllObj() { tf_Content.Clear(); }

void Industry_ChooseType::InitChooseItem() {
    // Both containers hold plain pointers to entries owned by tf_Content, so they are emptied
    // before those entries are destroyed.
    m_Choose_Item.clear();
    m_Choose_ItemDic.clear();
    DeleteAllObj();
    for (const IndustryData& row : IndustryDataDBModel::Instance().GetList()) {
        auto& entry = tf_Content.Add(*this, row);
        m_Choose_Item.push_back(&entry);
        m_Choose_ItemDic[row.name] = &entry;
    }
}

void Industry_ChooseType::ChooseOneType(std::unique_ptr<IndustryData> t_IndustryData) {
    // The parameter is empty after this move, so the texts below read from the member.
    chooseIndustry = std::move(t_IndustryData);
    hasChoose_Obj.SetActive(true);
    notChoose_Obj.SetActive(false);
    industry_des_Text.SetText(Tx(chooseIndustry->des_content));
    // An industry that opens in the year it is built says so, rather than a building time of 0 years.
    industry_bTime_Text.SetText(chooseIndustry->buildTime > 0
                                    ? TxF("tx_code_buildTime_Choose", {Digits(chooseIndustry->buildTime)})
                                    : Tx("tx_code_buildTime_None"));
    industry_bCost_Text.SetText(TxF("tx_code_CosetMoney_Choose", {Grouped(chooseIndustry->GetUpCost())}));
    ContinueTutorial();
}

void Industry_ChooseType::ChangeChooseState(const std::string& name, bool state) {
    if (const auto found = m_Choose_ItemDic.find(name); found != m_Choose_ItemDic.end())
        found->second->ChooseState(state);
}

void Industry_ChooseType::HidAllItem() {
    for (auto* entry : m_Choose_Item) entry->ShowHeightState(false);
}

void Industry_ChooseType::BuildIndustry() {
    // This refusal leaves the popup open and the pick intact; every other path ends in
    // OnClickClose.
    if (RefuseInMoodBoom()) return;
    if (!chooseIndustry) {
        ShowError(Tx("tx_needChoose_Industry"));
    } else {
        build_Money = chooseIndustry->GetUpCost();
        // Having exactly the cost is enough. The money is only compared here, not deducted.
        if (build_Money <= Hero().money) {
            // The name is copied first because the move on the next line leaves chooseIndustry
            // null, and the entry still has to be found by name.
            const std::string name = chooseIndustry->name;
            if (m_IndustryCtrl) m_IndustryCtrl->ChooseOneType(std::move(chooseIndustry), industry_No);
            core::GameDataController::Instance().buildUpIndustry += 1;
            // Disables the entry while the industry stands; IndustryCtrl::CloseIndustry enables it
            // again.
            ChangeChooseState(name, false);
        } else {
            ShowError(Tx("tx_code_NotEnoughMoney_tip"));
        }
        ContinueTutorial();
    }
    OnClickClose();
}

void Industry_ChooseType::OnClickClose() {
    Play(SoundType::Close);
    HidAllItem();
    SetActive(false);
}

}  // namespace economy
