// The two reward tables of the ranked mode: the level kept into a new season by small level (with four
// rows for the king tier's point bands), and the weights of the settlement box by place and tier.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/save/save_enums.h"
#include "foundation/tables/abstract_db_model.h"

namespace online {

class QualifyingRewardData : public AbstractEntity {
public:
    std::string enumName_bigLv;
    int bigLvID = 0;
    std::string enumName_smallLv;
    int smallLvID = 0;
    /// The small level held in the new season.
    int dropID_normal = 0;
    /// Loaded and not used.
    int dropID_across = 0;
    std::string remarks;

    Qualifying_BigLevel bigLevel = Qualifying_BigLevel::None;
    Qualifying_SmallLevel smallLevel = Qualifying_SmallLevel::None;
};

class QualifyingRewardDataDBModel : public AbstractDBModel<QualifyingRewardDataDBModel, QualifyingRewardData> {
public:
    std::string FileName() const override { return "Qualify/QualifyingRewardData.data"; }
    QualifyingRewardData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    void Init();
};

enum class QualifyingSettlementRankType { None = 0, SettlementRank_1 = 1, SettlementRank_2 = 2, SettlementRank_3 = 3 };

enum class QualifyingSettlementRewardType {
    None = 0,
    N = 1,
    R = 2,
    SR = 3,
    SSR = 4,
    LowTalentPoint = 5,
    MidTalentPoint = 6,
    HighTalentPoint = 7,
    LowDiamond = 8,
};

QualifyingSettlementRankType ParseRankType(std::string_view name);

inline constexpr int kRewardKinds = 8;

class QualifyingSettlementReward : public AbstractEntity {
public:
    std::string rankEnumName;
    std::string qualifyLvEnumName;
    /// Weights of the kinds N, R, SR, SSR, low, middle and high talent points, low diamonds; 0 = not offered.
    std::array<float, kRewardKinds> listWeight{};
};

/// One offered kind of a place and tier.
struct QualifyingSettlementRewardMidData {
    Qualifying_BigLevel bigLevel = Qualifying_BigLevel::Qingtong;
    QualifyingSettlementRewardType enumType = QualifyingSettlementRewardType::None;
    float weight = 0;
    /// Where its share begins in the cumulative scale.
    float rollRate = 0;
};

/// The offers of one place, a list per tier.
struct QualifyingSettlementRewardRankData {
    QualifyingSettlementRankType rankType = QualifyingSettlementRankType::None;
    std::vector<QualifyingSettlementRewardMidData> listQingtong, listBaiyin, listHuangjin, listBojin, listZuanshi,
        listZongshi, listWangzhe;
    /// The tier's list; for None or another value an empty list of its own.
    std::vector<QualifyingSettlementRewardMidData>& GetList(Qualifying_BigLevel tier);

private:
    std::vector<QualifyingSettlementRewardMidData> m_none;
};

class QualifyingSettlementRewardDBModel
    : public AbstractDBModel<QualifyingSettlementRewardDBModel, QualifyingSettlementReward> {
public:
    std::string FileName() const override { return "Qualify/QualifyingSettlementReward.data"; }
    QualifyingSettlementReward MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    /// Builds the offers of places 1, 2 and 3 from the rows.
    void Init();
    /// The offers of a rewarded place, or null.
    QualifyingSettlementRewardRankData* GetRankData(QualifyingSettlementRankType rankType);

    std::vector<QualifyingSettlementRewardRankData> listRankData;
};

/// Adds a row's offers to their lists and recomputes each list's cumulative starts, kept in order.
void AddOffers(QualifyingSettlementRewardRankData& place, Qualifying_BigLevel tier,
               const std::array<float, kRewardKinds>& weights);

}  // namespace online
