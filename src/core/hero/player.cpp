/*
 * Carries the hero from one life to the next and computes the figures other features read from
 * him. ResetData returns modifiers, partner lists and one-shot flags to their rest values, while
 * Init sets cash, mood, warehouse and record for a new life and leaves the modifiers alone.
 * GetTotalMoney sums the assets, and RecordByTotalMoney turns that sum into the peak and the
 * milestone lines. Parts that need the running game check GameCtrl::instance first, so they also
 * work without one. The property rolls at the end stand apart from the hero's state.
 */
#include "core/hero/player.h"

#include <algorithm>

#include "core/game/game_ctrl.h"
#include "core/run/game_data_controller.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"

namespace core {
namespace {

constexpr double kStartingCash = 100000;
/// Least assets of the asset mood rule in a life and in the tutorial life.
constexpr double kAssetMoodThreshold = 300000;
// A year that starts with 400000 meets the rule in an ordinary life but not in the tutorial life.
constexpr double kAssetMoodThresholdFirstPlay = 500000;
constexpr std::int64_t kStartingRooms = 100;

}  // namespace

Player& Player::Instance() { return engine::Runtime::Current().Single<Player>(); }

// The two discounts add up instead of compounding: 0.3 and 0.2 give a factor of 0.5. Sums above 1
// stop at 0, so a price cannot turn negative.
double Player::Discount_BuyLand() const { return std::max(0.0, 1 - discount_buyLand_fere - discount_BuyLand_talent); }

double Player::Discoun_house() const { return std::max(0.0, 1 - discoun_house_fere - discoun_house_talent); }

// The first term is held in percent and the second as a fraction: 20 and 0.1 give 0.3.
float Player::AdjDailyEventReputationUp() const { return adjDailyEventReputationUp / 100 + adjHouse_1010_1; }

double Player::RateForTalentPoint() const { return std::max(0.0, 1 + rateForTalentPoint_talent); }

// With adjHeirloom_1002 at -0.5 mood changes are halved; at -1 or lower they vanish.
double Player::AdjMoodChange() const { return std::max(0.0, 1 + adjHeirloom_1002); }

// Reputation and modifiers are not touched here, so ResetData has to run between two lives or the
// old values carry over.
void Player::Init() {
    moodState = MoodState::Normal;
    m_Items.clear();
    m_Industry_List.clear();
    gameOverMoney = 0;
    m_RecordList.clear();
    // Has to come after the record list is cleared, because it writes the first line, and before
    // the peak is set, because it decides the cash.
    CalculateIndentity();
    totalMoneyMax = money.Get();
    isTop_1 = isTop_2 = isTop_3 = isMillionaire = isMultimillionaire = isBillionaire = false;
    isCreateCompany = isCloseCompany = false;
    industrySeal = shopSeal = salinaSeal = bankSeal = 0;
    entertainCount = 0;
    betMoney = 0;
    // Drops the years that AddMaxYear granted in the life before.
    year_Max = overAge.Get();
    item_MaxCount = kStartingRooms;
    item_CurrentCount = 0;
    // Assigned directly, so neither the mood factor nor a scenario's ban on mood changes applies.
    mood = initMood;
    moodWave_count = 0;
    gamblingMoney = 0;
    totalIndustryMoney = 0;
    totalPackMoney = 0;
    tag_ShowGoodsMsgYear = tag_ShowIncomeMsgYear = true;
    if (auto* game = GameCtrl::instance.get()) game->WarehouseViewRebuild();
}

void Player::CalculateIndentity() {
    m_Identity = Identity::simple;
    money = kStartingCash;
    // The tutorial life raises the asset mood rule; every other life uses the normal threshold again.
    const bool firstPlay = PlayerPrfsTools::PlayData().tag_FirstTimeIn;
    // Both directions share one threshold, so the same starting assets open the rule for a rise
    // and for a fall.
    moodEventHighMoney = moodEventLowMoney = firstPlay ? kAssetMoodThresholdFirstPlay : kAssetMoodThreshold;
    addPlayerRecord(
        engine::Format(Util::ToLanguageText("tx_code_PlayerNameRecord"), {PlayerPrfsTools::PlayData().name}));
    // Runs after the default cash is set, which therefore stands when there is no game or no
    // ranked amount.
    if (auto* game = GameCtrl::instance.get())
        if (const auto cash = game->RankedStartingCash()) money = *cash;
}

// Puts each modifier listed here back to the value that has no effect. A new modifier needs a line
// here too, or its skill would leak into the next life.
void Player::ResetModifiers() {
    adjHeirloom_4008_0 = 0;
    adjHeirloom_4008_1 = 0;
    adjFere_2007 = adjFere_3012 = adjBanquet_3004 = adjFere_2004 = adjFere_2005 = adjFere_2006 = adjFere_3010 =
        adjFere_3011 = 0;
    adjHeirloom_1001 = adjHeirloom_1002 = 0;
    adjHouse_1001 = adjHouse_1002 = 0;
    adjHouse_1003 = 0;
    adjHouse_1004 = 0;
    adjHouse_1005 = 0;
    adjHouse_1006 = adjHouse_1007 = 0;
    adjHouse_1008 = adjHouse_1009 = 0;
    adjHouse_1010_0 = adjHouse_1010_1 = 0;
    adjHouse_1011 = adjHouse_1012 = 0;
    adjHouse_1013 = 0;
    adjTalent1008 = 0;
    adjFereLimit = adjChildLimit = 0;
    adjChildGrowUpRateMul = 0;
    // The one field in this method that rests at 1 instead of 0.
    adjGoodMulPrice_1001 = 1;
    adjSalinaRiskRate_fere3009 = 0;
    adjDailyTriggerRate_fere2003 = 0;
    adjRougePriceMul = adjIndustryUpgradeRate = adjOneMoreYear = 0;
    adjGetTalentPointUp = 0;
    adjSealGoodsGetRoomRate = 0;
    adjFereIncidentCostSub_heirloom = adjFereIncidentCostSub_talent = 0;
    adjHouseReputationUp = adjFreeBuyLand = adjDailyEventReputationUp = adjMoodEventRate = 0;
    industryBrokenRate = 0;
    fereIncidentChangeRate = 0;
    industryCloseReturnRate = 0;
    industry1003IncomeMul = industry1008IncomeMul = industryIncomeMul_talent = 0;
    discount_buyLand_fere = discount_BuyLand_talent = discount_BuyItem = 0;
    discoun_house_fere = discoun_house_talent = 0;
}

void Player::ResetData() {
    ResetModifiers();
    tag_keepMood50 = false;
    tag_assetHighChangeMood = tag_assetLowChangeMood = false;
    moodRecoverTime = 0;
    tag_fereIncidentHappen = false;
    rateForTalentPoint_talent = 0;
    sealItemUpRate = 0;
    // Includes the combined list, which ClearAllFere leaves as it is.
    for (auto* list : {&listFere, &listFereHeaven, &listFereEarth, &listFereMan, &listFereHarmoney, &listFereCombine})
        list->clear();
    tag_mustpregnant = tag_resurgence = tag_upChildrenCount = tag_allowSealNotShow = false;
    gamblingRate = 0;
    tag_idleAbout = false;
    tag_ShowGoodsMsgYear = tag_ShowIncomeMsgYear = true;
    rollNullFereRate = 1;
    // Level 1 is also what CombineFere gives when there is no complete triple.
    curFereSkillLevel = 1;
    marriredTime = 0;
    tag_starWithNothing = tag_GetChildWhenOld = tag_childOwnHundredMillion = tag_aheadRich = tag_SonAndDaughter =
        tag_PoorFamilyBestChild = tag_GodFavoredOne = tag_TimesFigures = false;
    // Sets the value without ChangeReputation, so neither the achievement check nor the banquet
    // notice runs.
    SetReputationToTarget(0);
    isFinishedBanquetSkill_1004 = isFinishedBanquetSkill_2001 = isFinishedBanquetSkill_2002 = false;
    isFinishedBanquetSkill_3003 = isFinishedBanquetSkill_4002 = isFinishedBanquetSkill_4004 = false;
    isFinishedBanquetSkill_5003 = false;
    finishedBanquetSkill_2003 = 0;
    // Achievement 1012 can be reached once in every life, as its daily mission asks.
    isFinishAchievement1012 = false;
}

void Player::ChangeHealth(int change) { health = std::clamp(health + change, 0, 100); }

// Takes totalPackMoney as stored and does not recount the stacks. Without a game the sum is cash,
// goods and industries only.
double Player::GetTotalMoney() {
    double total = money + static_cast<double>(totalPackMoney) + GetTotalIndustryMoney();
    if (auto* game = GameCtrl::instance.get())
        total += game->SaltMinesValue() + game->HousesValue() + game->BankBuildCost();
    return total;
}

void Player::RecordByTotalMoney() {
    const double total = GetTotalMoney();
    if (total > totalMoneyMax) totalMoneyMax = total;
    struct Milestone {
        double threshold;
        const char* key;
        // A pointer to the member flag lets one loop both test and set the flag of each row.
        bool Player::*written;
    };
    // In this order, not by size: a single jump writes its lines as the table lists them.
    static constexpr Milestone kMilestones[] = {
        {1e10, "tx_code_arriveTop1Record", &Player::isTop_1},
        {5e9, "tx_code_arriveTop2Record", &Player::isTop_2},
        {1e9, "tx_code_arriveTop3Record", &Player::isTop_3},
        {1e6, "tx_code_arriveBRecord", &Player::isMillionaire},
        {1e7, "tx_code_arriveTRecord", &Player::isMultimillionaire},
        {1e8, "tx_code_arriveERecord", &Player::isBillionaire},
    };
    const std::string age = std::to_string(GameDataController::Instance().year);
    for (const auto& milestone : kMilestones) {
        // A flag once set keeps its line from repeating when assets fall and climb again. A jump
        // from 500000 to 1.2e9 writes the Top3 line first, then those for 1e6, 1e7 and 1e8.
        if (total < milestone.threshold || this->*milestone.written) continue;
        this->*milestone.written = true;
        addPlayerRecord(age + Util::ToLanguageText(milestone.key));
    }
}

void PropertyBase::RollType(bool harmonyMode) {
    // The cast ties the draw to the numeric order of PropertyType; reordering that enum would
    // change the results. The draw is made in harmony mode too, so the shared generator advances
    // equally in both modes.
    type = static_cast<PropertyType>(engine::Runtime::Current().Rng().Range(1, 4));
    if (harmonyMode) type = PropertyType::Harmoney;
    name = GetPropertyName(type);
}

void PropertyBase::RollType(bool harmonyMode, int seed) {
    // A local generator repeats the result for the same seed and leaves the shared one untouched.
    // Going through 32 unsigned bits turns a seed of -1 into 4294967295 instead of a sign-extended
    // 64-bit value.
    engine::Random seeded(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
    type = static_cast<PropertyType>(seeded.Range(1, 4));
    if (harmonyMode) type = PropertyType::Harmoney;
    name = GetPropertyName(type);
}

// The rolls store this text in name, so it stays in the language of that moment, and
// SetPropertyType does not renew it.
std::string PropertyBase::GetPropertyName(PropertyType type) {
    switch (type) {
        case PropertyType::Heaven: return Util::ToLanguageText("tx_code_heaven");
        case PropertyType::Earth: return Util::ToLanguageText("tx_code_earth");
        case PropertyType::Man: return Util::ToLanguageText("tx_code_man");
        case PropertyType::Harmoney: return Util::ToLanguageText("tx_ui_fereHe");
        case PropertyType::None: break;
    }
    return "";
}

}  // namespace core
