// Partners, children and banquets as the life events see them: scenario 1's three spouses, the lists
// rebuilt after a scenario left partners out, the partners that events bring, and the banquet rewards
// that act on salt mines.
#include <algorithm>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "engine/runtime.h"
#include "events/common/neighbours.h"
#include "family/banquets/banquet_ctrl.h"
#include "family/banquets/banquet_data.h"
#include "family/children/child_ctrl.h"
#include "family/children/family_ctrl.h"
#include "family/dating/date_ctrl.h"
#include "family/dating/fere_ctrl.h"
#include "family/partners/fere_person_base.h"
#include "foundation/sound/sound_ctrl.h"

namespace events::neighbours {

namespace {

// DrawFromPool leaves this id out even when the roll list holds it.
constexpr int kFirstSpouseOnly = 3007;

// Looked up again on each call and null when there is no hub, which is why the helpers and
// functions below test it before use.
core::GameCtrl* Life() { return core::GameCtrl::instance.get(); }
family::DateCtrl* Dating() { return Life() ? Life()->dateCtrl : nullptr; }
family::BanquetCtrl* Banquets() { return Life() ? Life()->m_BanquetCtrl : nullptr; }

/// A partner of the roll pool other than 3007, drawn uniformly; null when there is none.
family::FerePersonBase* DrawFromPool(family::DateCtrl& dating) {
    // Collected afresh for each draw, so it reflects the partners that have left the roll list
    // since the last one.
    std::vector<family::FerePersonBase*> pool;
    for (const auto& fere : dating.listFactRollFere)
        if (fere && fere->ID != kFirstSpouseOnly) pool.push_back(fere.get());
    if (pool.empty()) return nullptr;
    // The result indexes the pool directly, so this relies on Range leaving out its upper bound:
    // three candidates give 0, 1 or 2. The empty check above keeps the range from being empty.
    const int at = engine::Runtime::Current().Rng().Range(0, static_cast<int>(pool.size()));
    return pool[static_cast<std::size_t>(at)];
}

// Marries a partner without any dating steps. The caller takes the partner out of the pools first
// and rebuilds the lists afterwards, since neither happens here.
void MarryAtOnce(family::FerePersonBase& fere) {
    fere.tag_Show = true;
    fere.curGoodFeeling = 100;
    fere.Marry();
    core::GameDataController::Instance().RecordFere(fere.ID);
    SoundCtrl::instance().Play(SoundType::Merry);
    auto& hero = core::Player::Instance();
    hero.listFere.emplace_back(&fere);
    fere.tag_Marry = true;
    // The hero's list and the marry tag are already set, so these three updates see the partner as
    // married.
    hero.AddOrRemoveFere(fere, true);
    hero.CombineFere();
    hero.UpdateFereSkillMul();
}

}  // namespace

void MarryFromRollPool(int count) {
    auto* dating = Dating();
    if (!dating) return;
    for (int i = 0; i < count; ++i) {
        auto* fere = DrawFromPool(*dating);
        // Running out of candidates is no error: asking for three with only two available marries
        // two and stops.
        if (!fere) break;
        // Leaving the pools comes before the next draw, so that the same partner is not picked
        // twice.
        dating->LeavePools(*fere);
        MarryAtOnce(*fere);
    }
    // Done once after the loop rather than per wedding, and also when nobody was married.
    RebuildPartnerLists();
}

void RebuildPartnerLists() {
    if (auto* dating = Dating()) dating->CreateFereItem(nullptr);
    // Guarded apart from the dating list, so either list is refreshed even when the other's
    // controller is absent.
    if (auto* life = Life(); life && life->fereCtrl) life->fereCtrl->UpdateUI();
}

family::FerePersonBase* LifePartner(int fereID) {
    auto* dating = Dating();
    return dating ? dating->Find(fereID) : nullptr;
}

void PartnerAppearCheck(int fereID) {
    if (auto* fere = LifePartner(fereID)) fere->CheckAppearCondition();
}

void SetBanquetAwardName(const std::string& name) {
    if (auto* banquets = Banquets()) banquets->m_BanquetSkill.SetAwardName(name);
}

void AllowBanquetLevelUpAtOnce(bool allow) {
    if (auto* banquets = Banquets()) banquets->tag_allowShowLvUpHintAtOnce = allow;
}

double BanquetAwardValue(int banquetID) {
    const auto* banquets = Banquets();
    const auto* row = banquets ? banquets->Row(banquetID) : nullptr;
    // A missing controller and a missing row both give 0, so a caller cannot tell them from a row
    // whose award is 0.
    return row ? row->awardValue : 0;
}

int ChildCount() {
    const auto* life = Life();
    return life && life->childCtrl ? static_cast<int>(life->childCtrl->Children().size()) : 0;
}

TabCtrl_Normal_RedPoint* FamilyPanelTabs() {
    auto* life = Life();
    // Points at a member of the family controller, so it is valid only as long as that controller.
    return life && life->familyCtrl ? &life->familyCtrl->tabCtrl_Normal_redPoint : nullptr;
}

}  // namespace events::neighbours
