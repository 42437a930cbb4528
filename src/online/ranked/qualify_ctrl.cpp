/*
 * Links the loaded tables into a ladder, then places the player's saved points on it.
 * RelateDifferentLv must come first: it fills the vector and maps with pointers into the models'
 * own rows, which the lookups read. GetPlayerGrade copies the save into curLv and curIntegral, and
 * UpdateLocalQualifyingMsg turns curIntegral into a level and writes the result back.
 */
#include "online/ranked/qualify_ctrl.h"

#include "foundation/save/player_prfs_tools.h"
#include "online/ranked/qualify_levels.h"
#include "online/ranked/rival_tables.h"

namespace online {

void QualifyCtrl::RelateDifferentLv() {
    dicQualifyingRivalIncomeRateData.clear();
    for (const auto& row : QualifyingRivalIncomeRateDBModel::Instance().GetList())
        dicQualifyingRivalIncomeRateData[row.ID] = &row;
    dicQualifyingRankingData.clear();
    for (const auto& row : QualifyingRankingDataDBModel::Instance().GetList())
        dicQualifyingRankingData[row.rankNum] = &row;
    // Table order becomes ladder order. The entries point into the model's rows, so growing that
    // vector can leave them dangling until the links are rebuilt.
    listSmallLevel.clear();
    for (auto& row : QualifyingSmallLevelDBModel::Instance().Rows()) listSmallLevel.push_back(&row);
    dicQualifyingBigLevel.clear();
    for (auto& row : QualifyingBigLevelDBModel::Instance().Rows()) dicQualifyingBigLevel[row.bigLevel] = &row;

    for (std::size_t i = 0; i < listSmallLevel.size(); ++i) {
        auto& level = *listSmallLevel[i];
        const auto tier = dicQualifyingBigLevel.find(level.bigLevel);
        level.fatherLevel = tier == dicQualifyingBigLevel.end() ? nullptr : tier->second;
        if (level.fatherLevel) {
            level.fatherLevel->listSmallLevel.push_back(&level);
            level.fatherLevel->dictSmallLevel[level.smallLevel] = &level;
            // The first step of a run of one tier sets the tier's door, so its steps must stand
            // together, lowest first: steps with doors 100 and 150 give the tier 100.
            if (i == 0 || listSmallLevel[i - 1]->bigLevel != level.bigLevel) level.fatherLevel->lvDoor = level.lvDoor;
        }
        const bool bottom =
            level.bigLevel == Qualifying_BigLevel::Qingtong && level.smallLevel == Qualifying_SmallLevel::Level3;
        // Null ends the chain downwards, at the first row and at Qingtong's Level3, so code that
        // steps down must test for it.
        level.formerLv = i == 0 || bottom ? nullptr : listSmallLevel[i - 1];
        const bool top = level.smallLevel == Qualifying_SmallLevel::Infinite;
        level.nextLv = i + 1 == listSmallLevel.size() || top ? nullptr : listSmallLevel[i + 1];
    }

    dicRivalCharacter.clear();
    for (const auto& row : QualifyingRivalCharacterDBModel::Instance().GetList()) dicRivalCharacter[row.ID] = &row;
}

void QualifyCtrl::GetPlayerGrade() {
    if (tag_testHide) return;
    const auto& saved = PlayerPrfsTools::PlayData().m_CurQualifyingMsg;
    curIntegral = saved.curIntegral;
    curLv = nullptr;
    if (const auto tier = dicQualifyingBigLevel.find(saved.bigLv); tier != dicQualifyingBigLevel.end())
        curLv = tier->second->GetSamllLv(saved.smallLv);
    // A damaged save may name a tier or step that the ladder lacks.
    if (!curLv && !listSmallLevel.empty()) curLv = listSmallLevel.front();
}

// Relies on doors rising along the ladder: with doors 0, 100 and 200, an integral of 150 fails 200
// and stops at 100.
QualifyingSmallLevel* LevelOfIntegral(const std::vector<QualifyingSmallLevel*>& ladder, int integral) {
    for (auto it = ladder.rbegin(); it != ladder.rend(); ++it)
        if ((*it)->lvDoor <= integral) return *it;
    return nullptr;
}

void QualifyCtrl::UpdateLocalQualifyingMsg() {
    if (auto* level = LevelOfIntegral(listSmallLevel, curIntegral)) curLv = level;
    if (curIntegral < 0) curIntegral = 0;
    // Without a level, as with an empty ladder, the save stays untouched.
    if (!curLv) return;
    auto& data = PlayerPrfsTools::PlayData();
    data.m_CurQualifyingMsg.curIntegral = curIntegral;
    data.m_CurQualifyingMsg.smallLv = curLv->smallLevel;
    if (curLv->fatherLevel) data.m_CurQualifyingMsg.bigLv = curLv->fatherLevel->bigLevel;
    PlayerPrfsTools::SaveUserData(data);
}

const QualifyingRankingData* QualifyCtrl::RankingRow(int rankNum) const {
    const auto found = dicQualifyingRankingData.find(rankNum);
    return found == dicQualifyingRankingData.end() ? nullptr : found->second;
}

// Looks up by the ID of curLv, not by points, so a changed curIntegral shows here only after
// UpdateLocalQualifyingMsg.
const QualifyingRivalCharacter* QualifyCtrl::CurrentRivalRow() const {
    if (!curLv) return nullptr;
    const auto found = dicRivalCharacter.find(curLv->ID);
    return found == dicRivalCharacter.end() ? nullptr : found->second;
}

QualifyingSmallLevel* QualifyCtrl::SmallLevel(int id) const {
    for (auto* level : listSmallLevel)
        if (level->ID == id) return level;
    return nullptr;
}

}  // namespace online
