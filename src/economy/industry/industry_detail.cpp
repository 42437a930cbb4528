/*
 * Shows one industry in detail, with its help text and the question asked before its manager is
 * replaced. The view keeps a reference to the land slot and not to the industry, so UpdateUI reads
 * whatever stands there at that moment. Its manager and sale buttons do no work of their own but
 * call the slot's click handlers.
 */
#include "economy/industry/industry_detail.h"

#include <cmath>

#include "core/game/game_ctrl.h"
#include "economy/common/economy_context.h"
#include "economy/industry/industry_ctrl.h"
#include "economy/links/links.h"

namespace economy {

IndustryChildHelp::IndustryChildHelp(engine::Node* parent) : engine::Panel(parent, "IndustryChildHelp", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Title(*this, "tx_ui_help");
    btnClose.onClick.Add([this] { OnClickClose(); }, this);
}

void IndustryChildHelp::Init(const std::string& content) {
    txContent.SetText(Tx(content));
    SetActive(true);
}

void IndustryChildHelp::OnClickClose() {
    Play(SoundType::Close);
    SetActive(false);
}

IndustryDetail::IndustryDetail(engine::Node* parent) : engine::Panel(parent, "IndustryDetail", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Caption(btnTip, "tx_ui_help");
    Caption(btnFindHost, "tx_ui_findManager");
    Caption(btnSeal, "tx_ui_sellIndustry");
    Caption(txZhanggui, "tx_ui_noManager");
    Caption(txValueCaption, "tx_ui_industryValue");
    btnTip.onClick.Add([this] { ShowTip(); }, this);
    btnFindHost.onClick.Add([this] { FindHost(); }, this);
    btnSeal.onClick.Add([this] { Seal(); }, this);
    ClosesPanel(btnClose, *this);
}

void IndustryDetail::Init(Industry_Type_pf& slot) {
    // The slot is stored first because UpdateUI reads it from the member.
    data = slot;
    UpdateUI();
    SetActive(true);
}

void IndustryDetail::UpdateUI() {
    const Industry_Type_pf* slot = data.get();
    const IndustryData* industry = slot ? slot->GetData() : nullptr;
    // With the slot gone or empty, the old texts stay; closing the view is left to the caller.
    if (!industry) return;
    title.SetText(Tx(industry->name));
    icon.SetSprite(Img(industry->open_iconPath));
    txValue.SetText(Money(industry->cur_Value));
    // The type text is copied from the slot's own label, so the slot has to be up to date before
    // this view is.
    txType.SetText(slot->txType.GetText());
    // The panel is reused from one industry to the next, so both branches set all three manager
    // widgets; otherwise the previous industry's manager could stay visible.
    if (const auto* child = industry->childEntity.get()) {
        imgZhanggui.SetSprite(links::ChildSexIcon(*child));
        txZhangguiName.SetText(links::ChildName(*child));
        imgZhanggui.SetActive(true);
        txZhangguiName.SetActive(true);
        txZhanggui.SetActive(false);
    } else {
        imgZhanggui.SetActive(false);
        txZhangguiName.SetActive(false);
        txZhanggui.SetActive(true);
    }
}

void IndustryDetail::ShowTip() {
    Play(SoundType::Click);
    if (const auto* slot = data.get(); slot && slot->GetData()) m_Help.Init(slot->GetData()->tip);
}

void IndustryDetail::FindHost() {
    if (auto* slot = data.get()) slot->OnClickTru();
}

void IndustryDetail::Seal() {
    if (auto* slot = data.get()) slot->OnClickDownlevel();
}

IndustryChangeHost::IndustryChangeHost(engine::Node* parent) : ManagerQuestion(parent, "IndustryChangeHost") {}

void IndustryChangeHost::Init(const family::ChildEntity& pEntity) {
    // The floor rounds toward the lower percent: 0.125 is shown as 12 and -0.125 as -13.
    const auto percent = static_cast<int>(std::floor(links::ChildIndustryCoefficient(pEntity) * 100));
    AskToReplace(TxF("tx_code_industryExchangHostAsk", {links::ChildName(pEntity), SignedPercent(percent)}));
}

void IndustryChangeHost::CloseDetail() {
    // The detail view belongs to the board, which is reached through the hub; without either there
    // is nothing to close.
    if (auto* hub = Hub(); hub && hub->industryCtrl) hub->industryCtrl->industryDetail.SetActive(false);
}

}  // namespace economy
