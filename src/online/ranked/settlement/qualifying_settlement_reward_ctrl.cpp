/*
 * Rolls one reward from a weighted list, pays it into the save, and runs the popup that reveals
 * it. SetMsg comes first: it rolls, has GetReward pay and fill the labels, then puts the popup in
 * its closed-box state. Show and OpenBox work from the stored rewardType and change no balance,
 * while Close hands control back to the settlement's OK button. Each SetMsg call rolls and pays
 * again, so it belongs once per settlement.
 */
#include "online/ranked/settlement/qualifying_settlement_reward_ctrl.h"

#include "engine/runtime.h"
#include "foundation/save/local_self_json_data.h"
#include "online/common/context.h"
#include "online/links/links.h"
#include "online/ranked/heirloom_reward_view.h"
#include "online/ranked/settlement/qualifying_settlement.h"

namespace online {

float TotalWeight(const std::vector<QualifyingSettlementRewardMidData>& offers) {
    float total = 0;
    for (const auto& offer : offers) total += offer.weight;
    return total;
}

QualifyingSettlementRewardType RollRewarType(const std::vector<QualifyingSettlementRewardMidData>& offers, float r) {
    // Relies on rollRate rising through the list. With shares starting at 0, 50 and 80, r = 60
    // skips the third offer and returns the second; r = 80 already belongs to the third.
    for (auto it = offers.rbegin(); it != offers.rend(); ++it)
        if (it->rollRate <= r) return it->enumType;
    // Reached for an empty list or when r lies below every start; GetReward then pays nothing.
    return QualifyingSettlementRewardType::None;
}

QualifyingSettlementRewardCtrl::QualifyingSettlementRewardCtrl(QualifyingSettlement* settlement)
    : engine::Panel(settlement, "QualifyingSettlementRewardCtrl", false), m_settlement(settlement) {
    SetLayer(engine::layer::kPopup + 10);
    SetModal(true);
    // The stars are children of objHeirloom, so they hide with it. Holding them by unique_ptr
    // keeps each widget at a fixed address while the vectors grow.
    for (int i = 0; i < kStarSlots; ++i) {
        listStarsBt.push_back(std::make_unique<engine::Image>(&objHeirloom, "starBt" + std::to_string(i), false));
        listStars.push_back(std::make_unique<engine::Image>(&objHeirloom, "star" + std::to_string(i), false));
    }
    Caption(objOpenBtn, "tx_ui_qualifyOpenBox");
    Caption(btnClose, "tx_ui_qualifyTake");
    objOpenBtn.onClick.Add([this] { OpenBox(); });
    btnClose.onClick.Add([this] { Close(); });
    // The open clip triggers the heirloom sound through a named event, so the name must match the
    // one in the clip; other events are ignored.
    pd.onEvent.Add([this](const std::string& event) {
        if (event == "PlaySound_HeirloomOpen") PlaySound_HeirloomOpen();
    });
}

void QualifyingSettlementRewardCtrl::SetMsg(int rank, const std::vector<QualifyingSettlementRewardMidData>& offers) {
    curRank = rank;
    list = offers;
    const float r = engine::Runtime::Current().Rng().Range(0.0f, TotalWeight(list));
    rewardType = RollRewarType(list, r);
    // Paying here, before the box can be opened, means that leaving the popup unopened does not
    // lose the reward.
    GetReward();
    txContent.SetText(TxF("tx_ui_qualifyStmRewardContent", {std::to_string(curRank)}));
    imgBox.SetSprite(curRank == 1 ? spBox1 : spBox2);
    objTxContent.SetActive(true);
    imgBox.SetActive(true);
    objTalent.SetActive(false);
    objDiamond.SetActive(false);
    objHeirloom.SetActive(false);
    objOpenBtn.SetActive(true);
    btnClose.SetActive(false);
}

void QualifyingSettlementRewardCtrl::GetReward() {
    using Kind = QualifyingSettlementRewardType;
    auto& save = Save();
    switch (rewardType) {
        case Kind::N:
        case Kind::R:
        case Kind::SR:
        case Kind::SSR: {
            // The cast needs N, R, SR and SSR to have the same numeric values as their
            // HeirloomQuality counterparts.
            const auto shown = links::GrantRandomHeirloom(static_cast<HeirloomQuality>(rewardType), false);
            // The grant may return nothing, and the heirloom widgets then keep their previous
            // content.
            if (shown)
                ShowHeirloomReward(*shown, {iconReward_Heirloom, txHeirloomName, starLv, listStarsBt, listStars});
            break;
        }
        case Kind::LowTalentPoint:
        case Kind::MidTalentPoint:
        case Kind::HighTalentPoint: {
            // One amount feeds both the balance and the label, so the number shown is the number
            // paid.
            const double amount = rewardType == Kind::LowTalentPoint   ? num_lowTalentPoint
                                  : rewardType == Kind::MidTalentPoint ? num_midTalentPoint
                                                                       : num_highTalentPoint;
            save.talentPoint += amount;
            txTalentNum.SetText(Grouped(amount));
            break;
        }
        case Kind::LowDiamond:
            save.diamond += num_lowDiamond;
            txDiamondNum.SetText(Grouped(num_lowDiamond));
            break;
        case Kind::None: break;
    }
    SaveNow();
}

void QualifyingSettlementRewardCtrl::Show() {
    Play(SoundType::Click);
    SetActive(true);
}

void QualifyingSettlementRewardCtrl::OpenBox() {
    using Kind = QualifyingSettlementRewardType;
    pd.Play(kOpenClip);
    Play(SoundType::Click);
    imgBox.SetActive(false);
    // At most one of the three reward panels is switched on; for None all three stay hidden and
    // only the close button remains.
    const bool talent =
        rewardType == Kind::LowTalentPoint || rewardType == Kind::MidTalentPoint || rewardType == Kind::HighTalentPoint;
    const bool heirloom =
        rewardType == Kind::N || rewardType == Kind::R || rewardType == Kind::SR || rewardType == Kind::SSR;
    objTalent.SetActive(talent);
    objDiamond.SetActive(rewardType == Kind::LowDiamond);
    objHeirloom.SetActive(heirloom);
    objOpenBtn.SetActive(false);
    btnClose.SetActive(true);
}

void QualifyingSettlementRewardCtrl::PlaySound_HeirloomOpen() { Play(SoundType::HeirloomOpen); }

void QualifyingSettlementRewardCtrl::Close() {
    Play(SoundType::Close);
    // The reward button goes away so the box can't be reopened, and the OK button appears only
    // now, after the reward has been taken.
    m_settlement->objStmRewardBtn.SetActive(false);
    m_settlement->objBtnOk.SetActive(true);
    SetActive(false);
}

}  // namespace online
