// Which rule flags each season sets before its life is built.
#include "events/scenarios/drama_ctrl.h"

namespace events {

// The task rows must be copied before AfterGameInit runs, because its Init draws tasks by looking
// them up in dicAllOriData and passes over types it can't find. With an empty map the refine panel
// would have no rows.
void DramaSeason_S1::BeforeGameInit() {
    DramaSeasonBase::BeforeGameInit();
    CopyTaskRows();
    // The flags live in the shared controller, so dramaCtrl must already be set here; the
    // reference narrows it to its flag part.
    DramaRuleFlags& flags = *dramaCtrl;
    flags.tag_s1_loveHasLeastRate = true;
    flags.tag_s1_banBet = true;
    flags.tag_s1_banDailyEvent = true;
    flags.tag_s1_banFere = true;
    flags.tag_s1_banBanquet = true;
    flags.tag_s1_gameoverDirectly = true;
}

void DramaSeason_S2::BeforeGameInit() {
    DramaSeasonBase::BeforeGameInit();
    DramaRuleFlags& flags = *dramaCtrl;
    flags.tag_s2_banBanquet = true;
    flags.tag_s2_banPartOfDailyEvent = true;
    flags.tag_s2_banPartOfFamily = true;
    flags.tag_s2_mustMeetDailyEvent = true;
    flags.tag_s2_meetDailyEventOccasionally = true;
    flags.tag_s2_ignoreAgeMoney = true;
}

void DramaSeason_S3::BeforeGameInit() {
    DramaSeasonBase::BeforeGameInit();
    // The factor and tag_s3_mulGood change in the same step, before the life is built, so
    // AfterGameInit already runs with both in force.
    mulGood = kGoodsPriceFactor;
    DramaRuleFlags& flags = *dramaCtrl;
    flags.tag_s3_banArmy = true;
    flags.tag_s3_banEnterment = true;
    flags.tag_s3_banUpgradeRoom = true;
    flags.tag_s3_banSealSalina = true;
    flags.tag_s3_ignoreAgeMoney = true;
    flags.tag_s3_mulGood = true;
    flags.tag_s3_shortGoodPrice = true;
    flags.tag_s3_showSpecialHint = true;
    flags.tag_s3_banMood = true;
    flags.tag_s3_banDailyEvent = true;
    flags.tag_s3_banIndustry = true;
    flags.tag_s3_banSealBank = true;
    NeverWarm();
}

void DramaSeason_S4::BeforeGameInit() {
    DramaSeasonBase::BeforeGameInit();
    DramaRuleFlags& flags = *dramaCtrl;
    flags.tag_s4_banSummary = true;
    flags.tag_s4_requireTargetGoods = true;
    flags.tag_s4_banBBC = true;
    flags.tag_s4_banIndustry = true;
    flags.tag_s4_banEnterment = true;
    flags.tag_s4_mulGood = true;
    flags.tag_s4_ignoreAgeMoney = true;
    flags.tag_s4_banMood = true;
    flags.tag_s4_banDailyEvent = true;
    flags.tag_s4_banFere = true;
    flags.tag_s4_banHouse = true;
    // Puts curEvent on the root weather, from which the first yearly JumpEvent picks a successor.
    CopyWeatherRows();
}

}  // namespace events
