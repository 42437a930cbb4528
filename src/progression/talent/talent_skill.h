// The fifteen talent effects. Each runs once at the start of a life with the value of its talent's
// current level, and either changes the hero's starting state or writes a modifier of the hero that the
// economy, family and event rules read during the life. A talent at level 0 runs its effect with the
// value 0, which for the assigning effects clears the modifier and otherwise changes nothing.
#pragma once

#include <cstdint>

namespace progression {

class TalentData;

class TalentSkill {
public:
    /// Binds the effect of the talent's ID (1001 to 1015); any other ID binds nothing.
    void GetSkill(TalentData& talent);

    static void AddMoney1001(TalentData& talent);
    static void DiscountBuyLand1002(TalentData& talent);
    static void UpIndustryCloseReturnRate1003(TalentData& talent);
    static void IndustryIncomeMul1004(TalentData& talent);
    static void AddRoom1005(TalentData& talent);
    static void AddReputation1006(TalentData& talent);
    static void UpSealGoodPriceRate1007(TalentData& talent);
    static void UpDailyEventRate1008(TalentData& talent);
    static void UpMeetFereRate1009(TalentData& talent);
    static void DecreaseFereAnnoyMoney1010(TalentData& talent);
    static void DecreaseHousePrice1011(TalentData& talent);
    static void IncreaseChildGrowUp1012(TalentData& talent);
    static void UpGameblingRate1013(TalentData& talent);
    static void UpRateForGetTalentPoint1014(TalentData& talent);
    static void DelayRetired1015(TalentData& talent);

    static constexpr std::int32_t kFirstEffectID = 1001;
    static constexpr std::int32_t kLastEffectID = 1015;
};

}  // namespace progression
