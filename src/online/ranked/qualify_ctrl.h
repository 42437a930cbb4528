// The ranked standing that lasts across lives: the integral, the level it places the player on, the
// season being played, and the linked ladder of tiers, steps, places and rival rows. One per runtime.
#pragma once

#include <cstdint>
#include <map>

#include "foundation/save/save_enums.h"
#include "foundation/singleton/singleton.h"

namespace online {

class QualifyingBigLevel;
class QualifyingSmallLevel;
class QualifyingRankingData;
class QualifyingRivalCharacter;
class QualifyingRivalIncomeRate;

class QualifyCtrl : public Singleton<QualifyCtrl> {
public:
    /// Debug switches; they stay off.
    bool tag_testHide = false;
    bool tag_hideReward = false;
    bool tag_testRewardSeason = false;
    int testSeasonNum = 2;

    /// The running season (a setting, 1 to 5).
    int targetSeason = 1;
    /// Rival assets from which a rival gains its extra rush.
    std::int64_t AddExRushValueStandard = 100000000;
    /// The life being started or played is ranked.
    bool tag_qualifyMode = false;

    std::vector<QualifyingSmallLevel*> listSmallLevel;
    std::map<Qualifying_BigLevel, QualifyingBigLevel*> dicQualifyingBigLevel;
    /// Rival rows by the small level's ID.
    std::map<int, const QualifyingRivalCharacter*> dicRivalCharacter;
    std::map<int, const QualifyingRivalIncomeRate*> dicQualifyingRivalIncomeRateData;
    /// Places 1 to 8 and the escape row, by place.
    std::map<int, const QualifyingRankingData*> dicQualifyingRankingData;

    QualifyingSmallLevel* curLv = nullptr;
    int curIntegral = 0;

    /// Links the loaded tables into the ladder; run once by the table loader after the models' Init.
    void RelateDifferentLv();
    /// The saved standing as a starting point: a tier or step that the ladder lacks starts from its
    /// first row, which the level lookup then corrects.
    void GetPlayerGrade();
    /// The level of the current integral (a negative one is stored as 0), saved.
    void UpdateLocalQualifyingMsg();
    void SwitchQualify(bool onOrOff) { tag_qualifyMode = onOrOff; }

    /// The row of a place (9 is the escape), or null.
    const QualifyingRankingData* RankingRow(int rankNum) const;
    /// The rival row of the current level, or null.
    const QualifyingRivalCharacter* CurrentRivalRow() const;
    /// The small level with that ID, or null.
    QualifyingSmallLevel* SmallLevel(int id) const;
    /// The number of ranking rows, which is also the escape place.
    int EscapePlace() const { return static_cast<int>(dicQualifyingRankingData.size()); }
};

/// The ladder's rows from the bottom: the first small level whose door the integral reaches, walking down
/// from the top; null when the integral lies below every door.
QualifyingSmallLevel* LevelOfIntegral(const std::vector<QualifyingSmallLevel*>& ladder, int integral);

}  // namespace online
