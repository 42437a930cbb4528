// The four reward tables of the scenarios: talent points by the band a score falls in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/tables/abstract_db_model.h"

namespace events {

class DramaSeasonReward_S1 : public AbstractEntity {
public:
    std::int32_t border = 0;
    double rewardValue = 0;
};
class DramaSeasonReward_S2 : public AbstractEntity {
public:
    std::int32_t border = 0;
    double rewardValue = 0;
};
class DramaSeasonReward_S3 : public AbstractEntity {
public:
    double border = 0;
    double rewardValue = 0;
};
class DramaSeasonReward_S4 : public AbstractEntity {
public:
    double border = 0;
    double rewardValue = 0;
};

class DramaSeasonReward_S1DBModel : public AbstractDBModel<DramaSeasonReward_S1DBModel, DramaSeasonReward_S1> {
public:
    std::string FileName() const override { return "Drama/DramaSeasonReward_S1.data"; }
    DramaSeasonReward_S1 MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};
class DramaSeasonReward_S2DBModel : public AbstractDBModel<DramaSeasonReward_S2DBModel, DramaSeasonReward_S2> {
public:
    std::string FileName() const override { return "Drama/DramaSeasonReward_S2.data"; }
    DramaSeasonReward_S2 MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};
class DramaSeasonReward_S3DBModel : public AbstractDBModel<DramaSeasonReward_S3DBModel, DramaSeasonReward_S3> {
public:
    std::string FileName() const override { return "Drama/DramaSeasonReward_S3.data"; }
    DramaSeasonReward_S3 MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};
class DramaSeasonReward_S4DBModel : public AbstractDBModel<DramaSeasonReward_S4DBModel, DramaSeasonReward_S4> {
public:
    std::string FileName() const override { return "Drama/DramaSeasonReward_S4.data"; }
    DramaSeasonReward_S4 MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

/// One band of a reward table, as the result screen reads it.
struct RewardBand {
    double border = 0;
    double rewardValue = 0;
};

/// The band a score falls in: with `lowerIsBetter` (S3) the first band, from the first, whose border is
/// at least the score; otherwise the first, from the last, whose border is at most the score.
std::optional<RewardBand> FindRewardBand(const std::vector<RewardBand>& bands, double score, bool lowerIsBetter);

}  // namespace events
