/*
 * Loads two reward tables: drop IDs by tier and step, and weighted settlement rewards by finishing
 * place and tier. The second is regrouped once its rows are read: Init creates three places, finds
 * the place of each row through ParseRankType and GetRankData, and has AddOffers turn the row's
 * weights into consecutive shares in that place's list for the tier.
 */
#include "online/ranked/reward_tables.h"

#include <utility>

#include "online/ranked/qualify_levels.h"

namespace online {

QualifyingRewardData QualifyingRewardDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    QualifyingRewardData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.enumName_bigLv = Util::ToText(parse.GetFieldValue("enumName_bigLv"));
    row.bigLvID = Util::ToInt(parse.GetFieldValue("bigLvID"));
    row.enumName_smallLv = Util::ToText(parse.GetFieldValue("enumName_smallLv"));
    row.smallLvID = Util::ToInt(parse.GetFieldValue("smallLvID"));
    row.dropID_normal = Util::ToInt(parse.GetFieldValue("dropID_normal"));
    row.dropID_across = Util::ToInt(parse.GetFieldValue("dropID_across"));
    row.remarks = Util::ToText(parse.GetFieldValue("remarks"));
    return row;
}

void QualifyingRewardDataDBModel::Init() {
    for (auto& row : m_lst) {
        row.bigLevel = ParseBigLevel(row.enumName_bigLv);
        row.smallLevel = ParseSmallLevel(row.enumName_smallLv);
    }
}

QualifyingSettlementRankType ParseRankType(std::string_view name) {
    if (name == "SettlementRank_1") return QualifyingSettlementRankType::SettlementRank_1;
    if (name == "SettlementRank_2") return QualifyingSettlementRankType::SettlementRank_2;
    if (name == "SettlementRank_3") return QualifyingSettlementRankType::SettlementRank_3;
    return QualifyingSettlementRankType::None;
}

// Returns the place's own list by reference, so AddOffers can fill it. A tier without a case gets
// m_none, which is emptied on each such request, so nothing added there outlasts the next one.
std::vector<QualifyingSettlementRewardMidData>& QualifyingSettlementRewardRankData::GetList(Qualifying_BigLevel tier) {
    switch (tier) {
        case Qualifying_BigLevel::Qingtong: return listQingtong;
        case Qualifying_BigLevel::Baiyin: return listBaiyin;
        case Qualifying_BigLevel::Huangjin: return listHuangjin;
        case Qualifying_BigLevel::Bojin: return listBojin;
        case Qualifying_BigLevel::Zuanshi: return listZuanshi;
        case Qualifying_BigLevel::Zongshi: return listZongshi;
        case Qualifying_BigLevel::Wangzhe: return listWangzhe;
        default: m_none.clear(); return m_none;
    }
}

QualifyingSettlementReward QualifyingSettlementRewardDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    QualifyingSettlementReward row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.rankEnumName = Util::ToText(parse.GetFieldValue("rankEnumName"));
    row.qualifyLvEnumName = Util::ToText(parse.GetFieldValue("qualifyLvEnumName"));
    // The columns run from listWeight_0 to kRewardKinds - 1, so raising the constant calls for
    // another column in the table.
    for (int j = 0; j < kRewardKinds; ++j)
        row.listWeight[j] = Util::ToFloat(parse.GetFieldValue("listWeight_" + std::to_string(j)));
    return row;
}

void AddOffers(QualifyingSettlementRewardRankData& place, Qualifying_BigLevel tier,
               const std::array<float, kRewardKinds>& weights) {
    auto& list = place.GetList(tier);
    for (int j = 0; j < kRewardKinds; ++j) {
        // A zero weight makes no offer, but j still counts it, so later kinds keep their numbers.
        if (weights[j] == 0) continue;
        list.push_back({tier, static_cast<QualifyingSettlementRewardType>(j + 1), weights[j], 0});
    }
    // Each share begins where the one before it ends: weights 20, 0 and 30 leave kinds 1 and 3,
    // starting at 0 and 20. The whole list is recomputed, so a second row for the same place and
    // tier continues after the first.
    for (std::size_t i = 0; i < list.size(); ++i)
        list[i].rollRate = i == 0 ? 0 : list[i - 1].rollRate + list[i - 1].weight;
    // Ordered by where each share begins; neighbours swap only when the left one is strictly greater.
    for (std::size_t pass = 0; pass + 1 < list.size(); ++pass)
        for (std::size_t i = 0; i + 1 < list.size() - pass; ++i)
            if (list[i].rollRate > list[i + 1].rollRate) std::swap(list[i], list[i + 1]);
}

void QualifyingSettlementRewardDBModel::Init() {
    listRankData.clear();
    // Places go in by rising rank because GetRankData uses rank - 1 as the index. All three exist
    // before the rows are read, so the pointers taken below are not moved by growth.
    for (int rank = 1; rank <= 3; ++rank) {
        QualifyingSettlementRewardRankData place;
        place.rankType = static_cast<QualifyingSettlementRankType>(rank);
        listRankData.push_back(std::move(place));
    }
    for (const auto& row : m_lst) {
        auto* place = GetRankData(ParseRankType(row.rankEnumName));
        if (!place) continue;  // a row without a place: the table check refuses it
        AddOffers(*place, ParseBigLevel(row.qualifyLvEnumName), row.listWeight);
    }
}

// Rank value 2 gives entry 1; a value outside the list gives null. The pointer leads into
// listRankData and must not be kept across another Init.
QualifyingSettlementRewardRankData* QualifyingSettlementRewardDBModel::GetRankData(
    QualifyingSettlementRankType rankType) {
    const int index = static_cast<int>(rankType) - 1;
    if (index < 0 || index >= static_cast<int>(listRankData.size())) return nullptr;
    return &listRankData[index];
}

}  // namespace online
