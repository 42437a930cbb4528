/*
 * Maps talent IDs to effect functions and carries out those effects on the hero. Binding only
 * stores the function in the talent; the level is read when the effect runs, so a level bought
 * after binding still counts. Some effects assign a modifier and can be repeated without harm,
 * while others add to what is there and count again with every run.
 */
#include "progression/talent/talent_skill.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/hero/player.h"
#include "engine/numbers.h"
#include "progression/links/links.h"
#include "progression/talent/talent_data.h"

namespace progression {
namespace {

/// Table percentages become fractions.
constexpr double kPercent = 100.0;

using links::Hero;
double Value(const TalentData& talent) { return talent.ValueAtLevel(talent.curLevel); }

using Effect = void (*)(TalentData&);
// Ordered by ID: entry k must be the effect of ID 1001 + k, because the lookup is by position
// alone.
constexpr std::array<Effect, 15> kEffects{
    &TalentSkill::AddMoney1001,
    &TalentSkill::DiscountBuyLand1002,
    &TalentSkill::UpIndustryCloseReturnRate1003,
    &TalentSkill::IndustryIncomeMul1004,
    &TalentSkill::AddRoom1005,
    &TalentSkill::AddReputation1006,
    &TalentSkill::UpSealGoodPriceRate1007,
    &TalentSkill::UpDailyEventRate1008,
    &TalentSkill::UpMeetFereRate1009,
    &TalentSkill::DecreaseFereAnnoyMoney1010,
    &TalentSkill::DecreaseHousePrice1011,
    &TalentSkill::IncreaseChildGrowUp1012,
    &TalentSkill::UpGameblingRate1013,
    &TalentSkill::UpRateForGetTalentPoint1014,
    &TalentSkill::DelayRetired1015,
};
// Ties the declared table size to the ID range, 1015 - 1001 + 1 = 15. The order of the entries is
// not checked here.
static_assert(kEffects.size() == TalentSkill::kLastEffectID - TalentSkill::kFirstEffectID + 1);

}  // namespace

// ID 1005 gives index 4, which is AddRoom1005. The range test has to come first, as the
// subtraction would otherwise index outside the table; for such an ID the talent's skill stays as
// it was.
void TalentSkill::GetSkill(TalentData& talent) {
    if (talent.ID < kFirstEffectID || talent.ID > kLastEffectID) return;
    talent.skill = kEffects[static_cast<std::size_t>(talent.ID - kFirstEffectID)];
}

// The effects that add act only from level 1; those that assign a modifier also assign at level 0, which
// writes the 0 the modifier already has.

void TalentSkill::AddMoney1001(TalentData& talent) {
    if (talent.curLevel > 0) Hero().money += Value(talent);
}

// A table value of 15 is stored as 0.15. The land display is refreshed after the write, so it can
// pick up the new discount.
void TalentSkill::DiscountBuyLand1002(TalentData& talent) {
    Hero().discount_BuyLand_talent = Value(talent) / kPercent;
    links::UpdateLandUI();
}

void TalentSkill::UpIndustryCloseReturnRate1003(TalentData& talent) {
    if (talent.curLevel > 0) Hero().industryCloseReturnRate += Value(talent);
}

void TalentSkill::IndustryIncomeMul1004(TalentData& talent) {
    Hero().industryIncomeMul_talent = Value(talent) / kPercent;
}

void TalentSkill::AddRoom1005(TalentData& talent) {
    if (talent.curLevel == 0) return;
    const std::int64_t rooms = engine::RoundToLong(Value(talent));
    // Clamped while still 64 bits wide, so that narrowing cannot wrap: 3000000000 becomes
    // 2147483647 instead of a negative count.
    const auto count = static_cast<int>(
        std::clamp<std::int64_t>(rooms, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    links::AddFreeRooms(count);
}

void TalentSkill::AddReputation1006(TalentData& talent) {
    if (talent.curLevel > 0) links::ChangeReputation(engine::RoundToInt(Value(talent)));
}

void TalentSkill::UpSealGoodPriceRate1007(TalentData& talent) { Hero().sealItemUpRate = Value(talent); }

// Assigns, yet skips level 0, so the field then keeps whatever it held.
void TalentSkill::UpDailyEventRate1008(TalentData& talent) {
    if (talent.curLevel > 0) Hero().adjTalent1008 = static_cast<float>(Value(talent));
}

void TalentSkill::UpMeetFereRate1009(TalentData& talent) {
    if (talent.curLevel > 0) links::IncreaseRollFereRate(static_cast<float>(Value(talent)));
}

// The sign is turned because the field is a reduction: a value of 20 moves it from 0 to -0.2.
// Level 0 resets the field, but higher levels add to it, so a second run without a reset would
// give -0.4.
void TalentSkill::DecreaseFereAnnoyMoney1010(TalentData& talent) {
    if (talent.curLevel == 0) {
        Hero().adjFereIncidentCostSub_talent = 0;
        return;
    }
    Hero().adjFereIncidentCostSub_talent += -Value(talent) / kPercent;
}

void TalentSkill::DecreaseHousePrice1011(TalentData& talent) { Hero().discoun_house_talent = Value(talent) / kPercent; }

// Works like effect 1010 with the sign kept: a value of 20 adds 0.2 to what the field holds, and
// level 0 sets it to 0.
void TalentSkill::IncreaseChildGrowUp1012(TalentData& talent) {
    if (talent.curLevel == 0) {
        Hero().adjChildGrowUpRateMul = 0;
        return;
    }
    Hero().adjChildGrowUpRateMul += Value(talent) / kPercent;
}

void TalentSkill::UpGameblingRate1013(TalentData& talent) { Hero().gamblingRate = static_cast<float>(Value(talent)); }

void TalentSkill::UpRateForGetTalentPoint1014(TalentData& talent) {
    Hero().rateForTalentPoint_talent = Value(talent) / kPercent;
}

// Extends the limit by whole years on top of its present value, so it must run once per life.
void TalentSkill::DelayRetired1015(TalentData& talent) {
    if (talent.curLevel > 0) Hero().year_Max += engine::RoundToInt(Value(talent));
}

}  // namespace progression
