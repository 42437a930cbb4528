/*
 * Holds the logic behind the shared run state: starting and clearing a life, filling the name
 * lists, counting marriages, recording achievements and keeping the guest id. init_main runs as a
 * timed routine and raises hasInitName when it is through. init_game sets the starting age and
 * ResetAllData later puts the life's flags and counters back. Marriages are counted in the loaded
 * save, whereas achievements reached are kept in a per-life list that ResetAllData empties.
 */
#include "core/run/game_data_controller.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <random>

#include "core/hero/player.h"
#include "core/run/global.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "foundation/format/random_names.h"
#include "foundation/save/player_prfs_tools.h"

namespace core {
namespace {

constexpr const char* kGuestIdKey = "openid";
constexpr std::size_t kGuestIdLength = 16;
constexpr double kFirstNameListDelay = 1.0;
constexpr double kNameListStep = 0.2;

/// A new random (version 4) GUID in its 36-character text: lower-case hexadecimal digits in groups 8-4-4-4-12.
std::string NewGuidText() {
    std::random_device source;
    std::array<std::uint8_t, 16> bytes{};
    // Each draw is cut to its low 8 bits, so one draw fills one byte.
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(source());
    // Puts the version digit in the high half: 0xAB becomes 0x0B, then 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    // Forces the top two bits to 10, so this group starts with 8, 9, a or b: 0xFF becomes 0xBF.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens go before bytes 4, 6, 8 and 10; at two digits a byte this gives the groups
        // 8-4-4-4-12.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        // High half first, so 0x4B is written as "4b".
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace

GameDataController& GameDataController::Instance() { return engine::Runtime::Current().Single<GameDataController>(); }

// The lists are filled one per step, not all at once: 1.0 s of delay and six steps of 0.2 s put
// the end about 2.2 s after the start. The flag rises only then, so a run cut short leaves it down
// and the next run goes through the lists again.
engine::Routine GameDataController::init_main() {
    if (hasInitName) co_return;
    co_await engine::Seconds{kFirstNameListDelay};
    auto& lists = RandomNameLists::Instance();
    const std::pair<std::vector<std::string>*, std::string_view> steps[] = {
        {&lists.listProvinceName, RandomNameKeys::kProvince}, {&lists.listMaleName, RandomNameKeys::kMale},
        {&lists.listFemaleName, RandomNameKeys::kFemale},     {&lists.listNetLastName, RandomNameKeys::kNetLast},
        {&lists.listNetFirstName, RandomNameKeys::kNetFirst}, {&lists.listBankName, RandomNameKeys::kBank},
    };
    for (const auto& [list, key] : steps) {
        FillNameListIfEmpty(*list, key);
        co_await engine::Seconds{kNameListStep};
    }
    hasInitName = true;
}

// Reads the hero's initAge, so that must be set before this call. It does not mark the life as
// running; isGameStart is lowered here.
void GameDataController::init_game() {
    year = Player::Instance().initAge;
    yearNum = 0;
    Global::Instance().isGameStart = false;
    tag_heirloomSkillEnable3003 = true;
}

void GameDataController::ResetAllData() {
    tag_actDrama = false;
    drama_season = Drama_Season::None;
    tag_ignoreMoodChange = false;
    tag_goodMulPrice_1001 = false;
    tag_fere3007ChooseSkill = false;
    tag_triggerMoodUp = false;
    tag_triggerMoodDown = false;
    tag_triggerAssetViolent = false;
    tag_hasOpenBank = false;
    tag_hasOpenBankBranch = false;
    tag_hasOperateGood1005 = false;
    // Drops only the pointers of this life's list; the achievement rows stay in dicACMOriData.
    dicACMRecord.clear();
    nextYearMoodSum = 0;
    tag_sealEearning = true;
    collectSalina = sealEearning = expandRoom = buildUpIndustry = upGradeHouse = fereIncident = industryBreakUpTime =
        bankBreakUpTime = meetFereTime = bugLand = fereCount = childCount = bugSalina = 0;
    // These start at true, not false: every one of these achievements is within reach again in a
    // new life.
    tag_acm1001 = tag_acm1002 = tag_acm1003 = tag_acm1004 = tag_acm1006 = tag_acm1007 = tag_acm1008 = tag_acm1009 =
        tag_acm1010 = tag_acm1011 = tag_acm1050 = true;
}

void GameDataController::GameOver() { Global::Instance().isGameStart = false; }

Time_Day GameDataController::GetCurDay() const {
    // The scenario picker takes its weekday from the device's own clock, not from China time.
    static constexpr Time_Day kBySundayFirst[] = {Time_Day::D7, Time_Day::D1, Time_Day::D2, Time_Day::D3,
                                                  Time_Day::D4, Time_Day::D5, Time_Day::D6};
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::Runtime::Current().Now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_wday counts from Sunday as 0, so the table starts with D7: Sunday gives D7 and Wednesday,
    // 3, gives D3.
    return kBySundayFirst[local.tm_wday];
}

// A partner has one entry per list: a known id goes from 2 to 3, a new one is appended with 1. The
// count changes in the loaded save, and SaveUserData is not called here.
void GameDataController::RecordFere(int fereId) {
    auto& save = PlayerPrfsTools::PlayData();
    auto& list = save.fereSex == Sex::Female ? save.fereMarriedList.FemaleFereMarriedList
                                             : save.fereMarriedList.MaleFereMarriedList;
    for (auto& entry : list) {
        if (entry.fereID != fereId) continue;
        ++entry.marriedCount;
        return;
    }
    list.push_back(FereMarried{fereId, 1});
}

// Null means that no entry exists for the id, so callers must test the result.
AchievementSave* GameDataController::GetAchievementSave(int id) const {
    const auto found = dicACMSave.find(id);
    return found == dicACMSave.end() ? nullptr : found->second;
}

// A repeated id returns early and keeps its first place in the order; an id without a table row is
// ignored.
void GameDataController::RecordAchievement(int id) {
    if (dicACMRecord.contains(id)) return;
    const auto row = dicACMOriData.find(id);
    if (row != dicACMOriData.end()) dicACMRecord.insert({id, row->second});
}

std::string GameDataController::GetGuestId() {
    auto& store = *engine::Runtime::Current().GetPorts().prefs;
    const std::string stored = store.GetString(kGuestIdKey, "");
    if (!stored.empty()) return stored;
    // The first 16 characters cover 8 digits, a hyphen, 4 digits, a hyphen and 2 more digits, the
    // first of which is always the version digit 4.
    const std::string made = NewGuidText().substr(0, kGuestIdLength);
    // A store that cannot keep the id still gives this process a usable one, never an empty id.
    if (!store.SetString(kGuestIdKey, made)) engine::Log().warn("游客编号未能存下，本次进程内照用");
    // Read back so that the id returned is the one the store holds.
    const std::string now = store.GetString(kGuestIdKey, "");
    return now.empty() ? made : now;
}

}  // namespace core
