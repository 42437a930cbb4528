// The partner table: one row per partner, with its names, words, pictures, voices, dating numbers, roll
// weight, the traits its children draw from and its skill parameters. The load pass turns each row into
// one loaded partner of the class its id names; lives copy those and never read the table again.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/tables/abstract_db_model.h"

namespace family {

class FerePersonBase;

class FerePersonData : public AbstractEntity {
public:
    static constexpr std::size_t kCharacterCount = 8;

    std::string name_male, name_female;
    /// "default", "roll", or the word of a trigger.
    std::string appearWords;
    std::string marryConditionLogic;
    std::string desc_2;
    std::int32_t skillParamsCount = 0;
    std::string skillParamsLevel;
    bool tag_showSPropertyLogic = false;
    std::string sPropertyLogic;
    std::string rejectionWords_male, rejectionWords_female;
    std::string afterMarriageWords_male, afterMarriageWords_female;
    double associateCost = 0;
    std::int32_t goodFeeling_Max = 0, goodFeeling_Min = 0;
    std::string strSpritePath_male, strSpritePath_female;
    std::string strHalfSpritePath_male, strHalfSpritePath_female;
    std::string iconHeadPath_male, iconHeadPath_female;
    /// -1 keeps the partner out of every roll.
    float rollWeight = 0;
    std::string meetWords_male, meetWords_female;
    std::array<std::int32_t, kCharacterCount> listCharacterNum{};
    bool tag_belongHeirloom = false;
    bool tag_BelongOnHook = false;
    std::string onHookLockWord, onHookUnlockWord;
    std::string sound_beforeMgName_male, sound_AfterMgName_male, sound_rejectName_male, sound_welcomeName_male;
    std::string sound_beforeMgName_female, sound_AfterMgName_female, sound_rejectName_female, sound_welcomeName_female;
    float rateWarmMul = 0;
};

class FerePersonDataDBModel : public AbstractDBModel<FerePersonDataDBModel, FerePersonData> {
public:
    std::string FileName() const override { return "Fere/FerePersonData.data"; }
    FerePersonData MakeEntity(ReadExcel::GameDataTableParser& parse) override;

    /// The load pass: one loaded partner per row, into the run state's partner index.
    void Init();
    /// A new partner object of the class of this id, or null for an id without a class.
    static std::unique_ptr<FerePersonBase> ReturnFerePerson(std::int32_t id);
    /// A loaded partner built from one row.
    static std::unique_ptr<FerePersonBase> BuildPerson(const FerePersonData& row);
};

}  // namespace family
