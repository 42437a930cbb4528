/*
 * Lets partner 3007 act through another partner's skill by owning a copy of that partner and
 * marrying it in turn. Marry raises the flag that asks for a choice, BecomeTargetFere installs the
 * chosen copy, and the yearly Imitate counts towards higher levels and further choices. Divorce
 * ends the copy's effects along with its own.
 */
#include "family/partners/fere_ps_3007.h"

#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "engine/text.h"
#include "family/dating/fere_ctrl.h"
#include "family/life.h"
#include "family/partners/fere_ps_2000.h"

namespace family {

// Unlike the partners that use ConditionOrWaived, this test cannot be waived.
bool FerePs_3007::MarryCondition() { return life::Hero().listFere.empty(); }

void FerePs_3007::Marry() {
    shortSkillBackup = sPropertyLogic;
    curSkillLevel = lv;
    AddYearly("Imitate", &FerePs_3007::Imitate);
    life::Run().tag_fere3007ChooseSkill = true;
    Marry_Default();
}

void FerePs_3007::Divorce() {
    // The copy's effects sit on the hero and in yearly calls, so its own Divorce has to undo them.
    if (otherFere) otherFere->Divorce();
    RemoveYearly("Imitate");
    Divorce_Default();
    if (!tag_showDivorceWord) return;
    // Lowered before queueing, so the farewell is shown once per request.
    tag_showDivorceWord = false;
    life::Queue(GetName() + ":\n" + life::Text("tx_fere_divorceWords3007"), SoundType::PopTab);
}

void FerePs_3007::CheckAppearCondition() {
    if (!CanAppear()) return;
    Appear(true, true);
}

// Takes ownership of the copy, which must not be null. The old copy is divorced before the
// assignment destroys it.
void FerePs_3007::BecomeTargetFere(std::unique_ptr<FerePersonBase> copy) {
    if (otherFere) {
        if (otherFere->ID == 2001 && copy->ID == 2001) IgnoreResetPriceOfImitated();
        otherFere->Divorce();
    }
    otherFere = std::move(copy);
    otherFere->tag_belongTo3007 = true;
    otherFere->ps3007 = this;
    // Set before Marry, so the skill starts at the current level.
    otherFere->curSkillLevel = curSkillLevel;
    m_imitatedText = engine::ReplaceAll(shortSkillBackup.empty() ? std::string() : life::Text(shortSkillBackup), "？",
                                        otherFere->GetName());
    otherFere->Marry();
    if (auto* spouses = life::Spouses()) spouses->UpdateUI();
}

// Four calls raise the counter from 0 to 4 and the fifth raises the level and resets it: level 2
// at call 5, level 4 at call 15. The level moves before the choice flag, so a new copy gets the
// higher level.
void FerePs_3007::Imitate() {
    if (holdingTime > kHoldYears) {
        lv = std::min(lv + 1, kMaxLevel);
        curSkillLevel = lv;
        holdingTime = 0;
    } else {
        holdingTime += 1;
    }
    PlusSkillTimeCal();
}

void FerePs_3007::PlusSkillTimeCal() {
    if (holdingTime_skill > kHoldYears) {
        holdingTime_skill = 0;
        life::Run().tag_fere3007ChooseSkill = true;
    } else {
        holdingTime_skill += 1;
    }
}

void FerePs_3007::PlusLvTimeCal() {
    if (holdingTime > kHoldYears) {
        lv = std::min(lv + 1, kMaxLevel);
        curSkillLevel = lv;
        holdingTime = 0;
    } else {
        holdingTime += 1;
    }
}

std::string FerePs_3007::SummaryText() const {
    if (!m_imitatedText.empty()) return m_imitatedText;
    return sPropertyLogic.empty() ? std::string() : life::Text(sPropertyLogic);
}

void FerePs_3007::IgnoreResetPriceOfImitated() {
    // The ID test is what justifies the unchecked cast.
    if (otherFere && otherFere->ID == 2001) static_cast<FerePs_2001&>(*otherFere).tag_ignoreResetPrice = true;
}

}  // namespace family
