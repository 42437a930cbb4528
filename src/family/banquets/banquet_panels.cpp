/*
 * Shows the guests in their slots and carries a lobbying attempt from the click to its outcome. A
 * slot button opens the dialog for its slot; the dialog takes the payment, draws the chance and
 * goes on to Yes or NO. The state of guests, slots and counts belongs to the BanquetCtrl, which
 * the buttons and the dialog read afresh through their owner reference. The message popup resumes
 * the message chain when it is closed.
 */
#include "family/banquets/banquet_panels.h"

#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "engine/text.h"
#include "family/banquets/banquet_ctrl.h"
#include "family/life.h"
#include "foundation/format/num_conver_fun_tool.h"

namespace family {

// --- A slot --------------------------------------------------------------------------------------------------

BanquetBtn::BanquetBtn(engine::Node* parent, BanquetCtrl& owner, BanquetType type)
    : engine::Button(parent, "BanquetBtn" + std::to_string(static_cast<int>(type))),
      m_BanquetType(type),
      m_owner(owner) {
    onClick.Add([this] { OnClickLobby(); });
}

void BanquetBtn::UpdateUI() {
    const auto* guest = m_owner.GetSelectBanquetDicValue(m_BanquetType);
    // An empty slot hides its button, and the early return leaves the old picture and name in
    // place until a guest comes.
    SetActive(guest != nullptr);
    if (!guest) return;
    img_Head.SetSprite(m_owner.GetHeadInBanquetData(guest));
    text_Name.SetText(m_owner.GetNameInBanquetData(guest));
    Set("fereID", static_cast<double>(guest->fereID));
}

void BanquetBtn::OnClickLobby() {
    life::Play(SoundType::Click);
    m_owner.m_BanquetSelectTap.ShowMSG(m_BanquetType);
}

// --- The lobby dialog ------------------------------------------------------------------------------------------

BanquetSelectTap::BanquetSelectTap(engine::Node* parent, BanquetCtrl& owner)
    : engine::Panel(parent, "BanquetSelectTap", false), m_owner(owner) {
    // Over the guests' buttons, which are made after it.
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    btnNegotiate.onClick.Add([this] { OnClick_Negotiate(); });
    btnClose.onClick.Add([this] {
        life::Play(SoundType::Close);
        SetActive(false);
    });
}

void BanquetSelectTap::ShowMSG(BanquetType slot) {
    // Only the slot is remembered, not the guest, so later steps look the guest up again and stop
    // if the slot has become empty.
    curSelectBanquetBtn = static_cast<int>(slot);
    const auto* guest = m_owner.GetSelectBanquetDicValue(slot);
    if (!guest) return;
    text_Name.SetText(m_owner.GetNameInBanquetData(guest));
    Text_Decs.SetText(m_owner.m_BanquetSkill.GetStr(life::Text(guest->lobbyDescribe), *guest));
    Text_Top.SetText(m_owner.m_BanquetSkill.GetStr(life::Text(guest->lobbyHeadDescribe), *guest));
    UpdateCostLine();
    img_Picture.SetSprite(m_owner.GetHeadInBanquetData(guest));
    img_Picture.Set("fereID", static_cast<double>(guest->fereID));
    SetActive(true);
}

void BanquetSelectTap::UpdateCostLine() {
    const auto slot = static_cast<BanquetType>(curSelectBanquetBtn);
    text_LobbyCost.SetText(life::Text("tx_code_Banquet_TextThree") + "：" +
                           NumConverFunTool::UnitConverMOB(m_owner.GetLobbyCost(slot)));
}

void BanquetSelectTap::OnClick_Negotiate() {
    life::Play(SoundType::Click);
    if (curSelectBanquetBtn < 0) return;
    const auto slot = static_cast<BanquetType>(curSelectBanquetBtn);
    if (!m_owner.GetSelectBanquetDicValue(slot)) return;
    auto& hero = life::Hero();
    // Read before the count goes up, so the hero pays the price that the dialog shows. Cash equal
    // to the price is enough.
    const double price = m_owner.GetLobbyCost(slot);
    if (hero.money < price) {
        if (auto* hints = life::Hints()) hints->ShowOnce(life::Text("tx_Code_PoetryNotEnoughMoney"));
        return;
    }
    hero.money = hero.money - price;
    // The attempt counts whether it succeeds or not. In the middle slot a guest of cost 100 asks
    // 100 first and 200 after one failure, with no adjustment.
    m_owner.lobbyCount[static_cast<std::size_t>(slot)] += 1;
    const float r = life::DrawFloat(0, 1);
    if (r <= BanquetCtrl::GetSuccessProbability(curSelectBanquetBtn)) {
        Yes();
        SetActive(false);
    } else {
        NO();
        // The dialog stays open after a failure, and the raised count has changed the price.
        UpdateCostLine();
    }
}

void BanquetSelectTap::Yes() {
    const auto slot = static_cast<BanquetType>(curSelectBanquetBtn);
    auto* guest = m_owner.GetSelectBanquetDicValue(slot);
    if (!guest) return;
    // The slot's index is copied because the reward may raise the level and put another guest in
    // the slot. The index still finds the won guest afterwards.
    const auto won = m_owner.selectBanquetDic[static_cast<std::size_t>(slot)];
    // Marked before the reward runs, so that a rise caused by it neither moves this guest to
    // another slot nor lists it as a candidate.
    guest->tag_leave = true;
    const auto skillId = guest->skillID;
    const auto index = *won;
    m_owner.m_BanquetSkill.ActSkill(skillId);
    const auto& wonGuest = m_owner.listAll[index];
    const auto message = m_owner.m_BanquetSkill.GetStr(life::Text(wonGuest.awardDescribe), wonGuest);
    // A reward that raised the level has refilled the slots: empty this one only if it still holds the
    // guest just won, not the guest that the rise brought.
    if (m_owner.selectBanquetDic[static_cast<std::size_t>(slot)] == won) m_owner.SuccessNegotiate(slot);
    // Drops the mark that AfterReputationChange sets when the reward raised the level.
    tag_ignoreClearData = false;
    // Needed even without a rise, as the lists built earlier still hold the guest just won.
    m_owner.RebuildCandidates();
    m_owner.UpdateUI();
    if (auto* hints = life::Hints()) {
        hints->ShowBanquetAwardHint(message);
        hints->ShowHintText();
    }
}

// Only tells of the failure; the payment and the raised count stand.
void BanquetSelectTap::NO() {
    const auto* guest = m_owner.GetSelectBanquetDicValue(static_cast<BanquetType>(curSelectBanquetBtn));
    if (!guest) return;
    if (auto* hints = life::Hints())
        hints->ShowOnce(m_owner.m_BanquetSkill.GetStr(life::Text(guest->failureDescribe), *guest));
}

// --- The message popup -------------------------------------------------------------------------------------

BanquetAwardHint::BanquetAwardHint(engine::Node* parent) : engine::Panel(parent, "BanquetAwardHint", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    btnClose.onClick.Add([this] {
        life::Play(SoundType::Close);
        SetActive(false);
        // The chain goes on only after the popup has hidden itself.
        life::ContinueChain();
    });
}

void BanquetAwardHint::Show(const std::string& text) {
    textMSG.SetText(text);
    SetActive(true);
}

}  // namespace family
