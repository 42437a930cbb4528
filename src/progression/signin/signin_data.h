// The sign-in calendar's table: 28 day rows (1000 to 1999) in day order, then the extra rewards (2000 to
// 2999), each opening at a day number of the calendar.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/tables/abstract_db_model.h"

namespace progression {

enum class SignInReward_Type {
    None = 0,
    Talent = 1,
    Diamond = 2,
    Fere = 3,
    Heirloom = 4,
    RollHeirloom_N = 5,
    RollHeirloom_R = 6,
    RollHeirloom_SR = 7,
    RollHeirloom_SSR = 8,
};

enum class SignInState { None = 0, Past = 1, Done = 2, Open = 3, Wait = 4 };

enum class SignInWeek { None = 0, Week_1 = 1, Week_2 = 2, Week_3 = 3, Week_4 = 4 };

SignInReward_Type ParseRewardType(const std::string& name);
SignInWeek ParseWeek(const std::string& name);

class SignInReward_7_Data : public AbstractEntity {
public:
    std::int32_t markTimeNum = 0;
    std::string dayDiscribe;
    std::string weekEnumName;
    std::string reward_typeName;
    double value = 0;
    std::string rewardWord;
    std::string tip;

    SignInReward_Type rewardType = SignInReward_Type::None;
    SignInWeek signInWeek = SignInWeek::None;
    bool tag_extra = false;

    bool IsDay() const { return ID >= 1000 && ID < 2000; }
    bool IsExtra() const { return ID >= 2000 && ID < 3000; }
    /// The day index: day number - 1.
    std::int32_t StateNum() const { return markTimeNum - 1; }
};

class SignInReward_7_DataDBModel : public AbstractDBModel<SignInReward_7_DataDBModel, SignInReward_7_Data> {
public:
    std::string FileName() const override { return "SignInReward/SignInReward_7_Data.data"; }
    SignInReward_7_Data MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    /// Once the loader has read the table: reward types and weeks from their names, the partner rows
    /// indexed by partner, and a sign-in stamp that does not read put back to its default.
    void Init();
};

}  // namespace progression
