// The ranked ladder's three tables: the tiers (big levels), the steps of the ladder (small levels) from
// the bottom up, and the finishing places with their changes of the integral. The tier and step tables
// are linked into one ladder by QualifyCtrl::RelateDifferentLv.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/save/save_enums.h"
#include "foundation/tables/abstract_db_model.h"

namespace online {

class QualifyingSmallLevel;

/// A tier name of the tables as its enumeration value; `None` for a name that is not one.
Qualifying_BigLevel ParseBigLevel(std::string_view name);
Qualifying_SmallLevel ParseSmallLevel(std::string_view name);

class QualifyingBigLevel : public AbstractEntity {
public:
    std::string name;
    std::string enumName;
    int bigLevelID = 0;
    std::string iconName;
    std::string iconTabTitle, iconTabLU, iconTabLD, iconTabRU, iconTabRD;

    // Filled at load.
    Qualifying_BigLevel bigLevel = Qualifying_BigLevel::None;
    /// The door of the tier: that of its first small level.
    int lvDoor = 0;
    std::vector<QualifyingSmallLevel*> listSmallLevel;
    std::map<Qualifying_SmallLevel, QualifyingSmallLevel*> dictSmallLevel;

    /// The small level of that kind in this tier, or null (spelled as the tables' owner spells it).
    QualifyingSmallLevel* GetSamllLv(Qualifying_SmallLevel level) const;
};

class QualifyingSmallLevel : public AbstractEntity {
public:
    std::string name;
    std::string enumName_bigLv, enumName_smallLv;
    int bigLvID = 0;
    int smallLvID = 0;
    /// Width of the level: the maximum of its progress bar.
    int upgradeIntegral = 0;
    /// The lowest integral that belongs to this level.
    int lvDoor = 0;
    std::string iconName;

    // Filled at load.
    Qualifying_BigLevel bigLevel = Qualifying_BigLevel::None;
    Qualifying_SmallLevel smallLevel = Qualifying_SmallLevel::None;
    QualifyingBigLevel* fatherLevel = nullptr;
    QualifyingSmallLevel* formerLv = nullptr;
    QualifyingSmallLevel* nextLv = nullptr;
};

class QualifyingRankingData : public AbstractEntity {
public:
    /// Finishing place 1..8; the row whose place equals the number of rows is the escape.
    int rankNum = 0;
    int changePoint = 0;
    std::string comment;
    std::string word;
    float talentMul = 0;
    std::string iconName;
    int qingtongProtect = 0;
    int baiyinProtect = 0;
};

class QualifyingBigLevelDBModel : public AbstractDBModel<QualifyingBigLevelDBModel, QualifyingBigLevel> {
public:
    std::string FileName() const override { return "Qualify/QualifyingBigLevel.data"; }
    QualifyingBigLevel MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    /// Parses each tier's name and gives it an empty ladder.
    void Init();
    std::vector<QualifyingBigLevel>& Rows() { return m_lst; }
};

class QualifyingSmallLevelDBModel : public AbstractDBModel<QualifyingSmallLevelDBModel, QualifyingSmallLevel> {
public:
    std::string FileName() const override { return "Qualify/QualifyingSmallLevel.data"; }
    QualifyingSmallLevel MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    void Init();
    std::vector<QualifyingSmallLevel>& Rows() { return m_lst; }
};

class QualifyingRankingDataDBModel : public AbstractDBModel<QualifyingRankingDataDBModel, QualifyingRankingData> {
public:
    std::string FileName() const override { return "Qualify/QualifyingRankingData.data"; }
    QualifyingRankingData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

}  // namespace online
