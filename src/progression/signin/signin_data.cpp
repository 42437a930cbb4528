/*
 * Reads the rows of the sign-in table and prepares them for the calendar's rules. MakeEntity fills
 * a row with the raw columns; Init then runs over the finished list, turns the type and week names
 * into enums and notes where each partner stands. SignInRules::CheckFereUnlock looks partners up
 * in that index, so Init must have run before it is asked.
 */
#include "progression/signin/signin_data.h"

#include <array>
#include <utility>

#include "core/run/game_data_controller.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "foundation/save/player_prfs_tools.h"
#include "foundation/stream/time_tool.h"
#include "progression/links/links.h"

namespace progression {
namespace {

constexpr std::array<std::pair<const char*, SignInReward_Type>, 8> kTypes{{
    {"Talent", SignInReward_Type::Talent},
    {"Diamond", SignInReward_Type::Diamond},
    {"Fere", SignInReward_Type::Fere},
    {"Heirloom", SignInReward_Type::Heirloom},
    {"RollHeirloom_N", SignInReward_Type::RollHeirloom_N},
    {"RollHeirloom_R", SignInReward_Type::RollHeirloom_R},
    {"RollHeirloom_SR", SignInReward_Type::RollHeirloom_SR},
    {"RollHeirloom_SSR", SignInReward_Type::RollHeirloom_SSR},
}};
constexpr std::array<std::pair<const char*, SignInWeek>, 4> kWeeks{{
    {"Week_1", SignInWeek::Week_1},
    {"Week_2", SignInWeek::Week_2},
    {"Week_3", SignInWeek::Week_3},
    {"Week_4", SignInWeek::Week_4},
}};

}  // namespace

// Names must match exactly, case included. An unknown name gives None, for which no reward is
// drawn or granted.
SignInReward_Type ParseRewardType(const std::string& name) {
    for (const auto& [text, type] : kTypes)
        if (name == text) return type;
    return SignInReward_Type::None;
}

SignInWeek ParseWeek(const std::string& name) {
    for (const auto& [text, week] : kWeeks)
        if (name == text) return week;
    return SignInWeek::None;
}

// rewardType and signInWeek stay None until Init, and tag_extra stays false until the panel builds
// its extras.
SignInReward_7_Data SignInReward_7_DataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    SignInReward_7_Data row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.markTimeNum = Util::ToInt(parse.GetFieldValue("markTimeNum"));
    row.dayDiscribe = Util::ToText(parse.GetFieldValue("dayDiscribe"));
    row.weekEnumName = Util::ToText(parse.GetFieldValue("weekEnumName"));
    row.reward_typeName = Util::ToText(parse.GetFieldValue("reward_typeName"));
    row.value = Util::ToDouble(parse.GetFieldValue("value"));
    row.rewardWord = Util::ToText(parse.GetFieldValue("rewardWord"));
    row.tip = Util::ToText(parse.GetFieldValue("tip"));
    return row;
}

void SignInReward_7_DataDBModel::Init() {
    auto& partners = links::Run().dicSignIn7Fere;
    // Cleared first, so a second Init leaves no partner of an earlier table behind.
    partners.clear();
    for (std::size_t position = 0; position < m_lst.size(); ++position) {
        auto& row = m_lst[position];
        row.rewardType = ParseRewardType(row.reward_typeName);
        row.signInWeek = ParseWeek(row.weekEnumName);
        // The position in the list is stored and later used as a day index, which holds because
        // the day rows come first and in day order. If two rows name the same partner, the later
        // one wins.
        if (row.rewardType == SignInReward_Type::Fere)
            partners[engine::RoundToInt(row.value)] = static_cast<int>(position);
    }
    auto& save = PlayerPrfsTools::PlayData();
    if (!TimeTool::ParseDateTime(save.signInTime_7)) {
        engine::Log().warn("签到时间无法读取，按默认值计：{}", save.signInTime_7);
        // The default is taken from a freshly made record. It is set in memory here and reaches
        // the disk with the next save.
        save.signInTime_7 = LocalSelfJsonData{}.signInTime_7;
    }
}

}  // namespace progression
