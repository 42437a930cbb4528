/*
 * Runs the skills of equipped heirlooms, which come in three kinds. Continuous skills write their
 * parameters into the hero's adjustment fields, immediate ones act at a given moment, usually
 * after a roll, and report whether they took effect, and the independent one sets the harmony
 * mode. The public entry points look up the equipped entity and check its flags, then pass it on
 * to be dispatched by skillID_self. Parameters depend on the star, so each skill reads them first
 * and does nothing when one is missing.
 */
#include "progression/heirloom/heirloom_skill.h"

#include <algorithm>
#include <cstdint>

#include "core/hero/player.h"
#include "core/run/game_data_controller.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/heirloom/heirloom_ctrl.h"
#include "progression/links/links.h"

namespace progression {
namespace {

constexpr double kPercent = 100.0;
constexpr const char* kSkill4009Words = "tx_heirloomSkillDes_4009";

void Popup(HeirloomEntity& heirloom, const std::string& words = {}) { links::ShowHeirloomHint(heirloom, words); }

/// A parameter read as a double, or nothing when the table lacks it at this star.
std::optional<double> P(const HeirloomEntity& heirloom, int index) { return heirloom.ParamDouble(index); }

/// A parameter the table lacks at this star, or of another type: the skill does not act.
bool Missing(const HeirloomEntity& heirloom, int index) {
    engine::Log().error("传家宝 {} 在 {} 星缺少第 {} 个参数，技能不生效", heirloom.ID(), heirloom.Star(), index);
    return false;
}

/// A chance of `percent`: a uniform whole number from 0 to 99 below it.
bool Roll(double percent) { return percent > engine::Runtime::Current().Rng().Range(0, 100); }

// --- Immediate skills -----------------------------------------------------------------------------------------

bool Skill1003(HeirloomEntity& heirloom) {
    const auto feeling = P(heirloom, 0);
    if (!feeling) return Missing(heirloom, 0);
    // An empty dating pool draws nobody: the skill then does not act.
    if (!links::RollFereWithGoodFeeling(engine::RoundToInt(*feeling))) return false;
    Popup(heirloom);
    return true;
}

// The rate is stored on the hero before the roll, so the field holds it even when the roll fails.
bool Skill2003(HeirloomEntity& heirloom) {
    const auto rate = P(heirloom, 0);
    if (!rate) return Missing(heirloom, 0);
    links::Hero().adjFreeBuyLand = static_cast<float>(*rate);
    if (!Roll(links::Hero().adjFreeBuyLand)) return false;
    Popup(heirloom);
    return true;
}

bool Skill3003(HeirloomEntity& heirloom) {
    auto& hero = links::Hero();
    auto& run = links::Run();
    // Acts only while the hero has no items and the flag is still set. The flag is cleared at the
    // very end, so a failed roll or a full house does not use it up.
    if (!hero.m_Items.empty() || !run.tag_heirloomSkillEnable3003) return false;
    const auto rate = P(heirloom, 0);
    const auto rooms = P(heirloom, 1);
    // Reports the first parameter that is missing: index 0 if the rate is absent, otherwise 1.
    if (!rate || !rooms) return Missing(heirloom, rate ? 1 : 0);
    if (!Roll(*rate)) return false;
    std::int64_t count = engine::RoundToLong(*rooms);
    if (hero.item_MaxCount >= run.roomLimit) return false;
    // Cut to the space that is left: with a limit of 10, a current maximum of 8 and a parameter of
    // 5, only 2 rooms are added. The check above guarantees that at least 1 is free.
    count = std::min<std::int64_t>(count, run.roomLimit - hero.item_MaxCount);
    links::AddFreeRooms(static_cast<int>(count));
    Popup(heirloom);
    run.tag_heirloomSkillEnable3003 = false;
    return true;
}

// The hint appears as soon as the roll succeeds, before the caller applies its effect.
bool ChanceThenPopup(HeirloomEntity& heirloom) {
    const auto rate = P(heirloom, 0);
    if (!rate) return Missing(heirloom, 0);
    if (!Roll(*rate)) return false;
    Popup(heirloom);
    return true;
}

bool Skill3004(HeirloomEntity& heirloom) {
    if (!ChanceThenPopup(heirloom)) return false;
    links::ActDailyEventNow();
    return true;
}

bool Skill4002(HeirloomEntity& heirloom) {
    const auto rate = P(heirloom, 0);
    if (!rate) return Missing(heirloom, 0);
    if (!Roll(*rate)) return false;
    links::KeepAgeNextYear();
    links::SetRivalsKeepAge();
    Popup(heirloom);
    return true;
}

bool Skill4003(HeirloomEntity& heirloom) {
    const auto rate = P(heirloom, 0);
    if (!rate) return Missing(heirloom, 0);
    if (!Roll(*rate)) return false;
    // The roll can succeed with nothing to upgrade; the skill then counts as not acted and shows
    // no hint.
    if (!links::UpgradeRandomOpenIndustry()) return false;
    Popup(heirloom);
    return true;
}

// Only the roll: it changes nothing and shows no hint, so the effect is left to whoever reads the
// result.
bool Skill4006(HeirloomEntity& heirloom) {
    const auto rate = P(heirloom, 0);
    if (!rate) return Missing(heirloom, 0);
    return Roll(*rate);
}

bool Skill4009(HeirloomEntity& heirloom) {
    const auto base = heirloom.ParamFloat(0);
    const auto perPlot = heirloom.ParamFloat(1);
    if (!base || !perPlot) return Missing(heirloom, base ? 1 : 0);
    // The per-plot share is rounded before it is multiplied. With a base of 10, a share of 2.4 and
    // 3 buildings the chance is 10 + 2 * 3 = 16, not 17.2. From 100 upwards the roll cannot fail.
    const double rate = *base + engine::RoundToInt(*perPlot) * links::IndustryBuildingCount();
    if (!Roll(rate)) return false;
    links::SetHeirloom4009Enabled(true);
    Popup(heirloom, links::LanguageText(kSkill4009Words));
    return true;
}

bool Skill4010(HeirloomEntity& heirloom) {
    const auto share = heirloom.ParamFloat(0);
    if (!share) return Missing(heirloom, 0);
    auto& hero = links::Hero();
    // A share of 5 turns 2000 into 2100. With negative money the product is negative and is
    // replaced by 0, so a debt does not grow; the hint is shown and true returned all the same.
    hero.money += std::max(0.0, hero.money * *share / kPercent);
    Popup(heirloom);
    return true;
}

}  // namespace

// Holds back every skill during the first run and while an heirloom trial is pending. OnlyShowHint
// does not ask it, since it applies no effect.
bool HeirloomSkill::Blocked() { return PlayerPrfsTools::PlayData().tag_FirstTimeIn || links::HeirloomTrialPending(); }

void HeirloomSkill::ActEquipNotImdSkill() {
    if (Blocked()) return;
    for (auto& [id, entity] : HeirloomCtrl::Instance().dicEquipEntity) {
        if (!entity || !entity->oriData) continue;
        // Immediate skills wait for ActEquipImdSkill, and independent ones are run by ID through
        // the method below.
        if (entity->oriData->tag_imdSkill || entity->oriData->tag_actIndependently) continue;
        ActContinuous(*entity);
    }
}

void HeirloomSkill::ActEquipNotImdSkill_independently(std::int32_t ID) {
    if (Blocked()) return;
    auto* entity = HeirloomCtrl::Instance().Equipped(ID);
    if (!entity || !entity->oriData || entity->oriData->tag_imdSkill || !entity->oriData->tag_actIndependently) {
        engine::Log().debug("非持续性且独立执行的技能");
        return;
    }
    const auto step = P(*entity, 0);
    if (!step) {
        Missing(*entity, 0);
        return;
    }
    links::SetHarmonyMode(engine::RoundToInt(*step));
}

// Values are assigned, not added, so running the same skill again does not stack it. The
// single-parameter skills return from the switch; the rest go on to the second parameter.
void HeirloomSkill::ActContinuous(HeirloomEntity& heirloom) {
    auto& hero = links::Hero();
    const int skill = heirloom.oriData->skillID_self;
    const auto p0 = P(heirloom, 0);
    if (!p0) {
        Missing(heirloom, 0);
        return;
    }
    switch (skill) {
        // Percentages become fractions here: 25 is stored as 0.25. Cases 2001 and 3002 store the
        // negated parameter, so a positive table value lowers what it adjusts.
        case 1001: hero.adjHeirloom_1001 = *p0 / kPercent; return;
        case 1002: hero.adjHeirloom_1002 = *p0 / kPercent; return;
        case 2001: hero.adjMoodEventRate = static_cast<float>(-*p0); return;
        case 2002: hero.adjDailyEventReputationUp = static_cast<float>(*p0); return;
        case 3001: hero.adjHouseReputationUp = static_cast<float>(*p0); return;
        case 3002: hero.adjFereIncidentCostSub_heirloom = -*p0; return;
        case 4001: hero.adjGetTalentPointUp = *p0; return;
        default: break;
    }
    const auto p1 = P(heirloom, 1);
    // Only these two skills need a second parameter. An unknown id passes this check and ends at
    // the log line below.
    if ((skill == 4005 || skill == 4008) && !p1) {
        Missing(heirloom, 1);
        return;
    }
    if (skill == 4005) {
        hero.adjChildLimit = engine::RoundToInt(*p0);
        hero.adjFereLimit = engine::RoundToInt(*p1);
        // Both limits are written before these calls, so whatever they refresh can already see the
        // new values.
        links::ShowCurHouse();
        links::RefreshFereAndChildLimits();
        return;
    }
    if (skill == 4008) {
        hero.adjHeirloom_4008_0 = *p0;
        hero.adjHeirloom_4008_1 = engine::RoundToInt(*p1);
        return;
    }
    engine::Log().debug("没有技能id为{}的 持续性 技能", skill);
}

// True means the skill really acted. Being blocked, not equipped, of another kind, short of a
// parameter or unlucky in the roll all give false, so callers cannot tell these apart.
bool HeirloomSkill::ActEquipImdSkill(std::int32_t HeirloomID) {
    if (Blocked()) return false;
    auto* entity = HeirloomCtrl::Instance().Equipped(HeirloomID);
    if (!entity || !entity->oriData) return false;
    if (!entity->oriData->tag_imdSkill || entity->oriData->tag_actIndependently) {
        engine::Log().debug("ID为{}的传家宝的技能不为即时技能", HeirloomID);
        return false;
    }
    return ActImmediate(*entity);
}

bool HeirloomSkill::ActImmediate(HeirloomEntity& heirloom) {
    // Chosen by the skill's id, not by the heirloom ID used for the lookup; the two are separate
    // numbers.
    switch (heirloom.oriData->skillID_self) {
        case 1003: return Skill1003(heirloom);
        case 2003: return Skill2003(heirloom);
        case 3003: return Skill3003(heirloom);
        case 3004: return Skill3004(heirloom);
        case 4002: return Skill4002(heirloom);
        case 4003: return Skill4003(heirloom);
        case 4006: return Skill4006(heirloom);
        case 4009: return Skill4009(heirloom);
        case 4010: return Skill4010(heirloom);
        default: engine::Log().debug("没有技能id为{}的 即时 技能", heirloom.oriData->skillID_self); return false;
    }
}

// Shows the hint alone, with no roll and no check of the skill's kind, for an effect that is
// applied elsewhere.
void HeirloomSkill::OnlyShowHint(std::int32_t ID) {
    auto* entity = HeirloomCtrl::Instance().Equipped(ID);
    if (!entity) {
        engine::Log().debug("没有装备ID为{}的传家宝哦，无法显示这个传家宝的技能触发框", ID);
        return;
    }
    Popup(*entity);
}

}  // namespace progression
