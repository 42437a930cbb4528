// The end-of-life challenge's targets: each names one of the life's totals, a range for its rolled
// target value and the comparison the hero must win.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"
#include "foundation/tables/abstract_db_model.h"

namespace events {

class ChallengeData : public AbstractEntity {
public:
    using ChallengeEvent = std::function<bool(double hero, double target)>;

    std::string name;
    /// The measured quantity, shown as it stands.
    std::string typeDesc;
    /// Which of the hero's totals is measured.
    std::string type;
    std::int64_t min = 0, max = 0;
    std::int32_t unit = 0;
    std::string condition;
    std::string desc;
    std::string imghead;

    /// Bound from `condition`; empty for any other text.
    ChallengeEvent CompareEvent;
    /// The target value of the current run.
    std::int64_t realValue = 0;

    /// The duel's outcome: a hero's value below 0 always loses.
    bool DoChallenge(double playerValue) const;
    /// Rolls the target value: unit x (a draw in [min, max + 1], cut toward zero).
    void Roll(engine::Random& rng);
};

/// The comparison of a condition text (">", ">=", "==", "<", "<="), or empty.
ChallengeData::ChallengeEvent CompareOf(std::string_view condition);

class ChallengeDataDBModel : public AbstractDBModel<ChallengeDataDBModel, ChallengeData> {
public:
    std::string FileName() const override { return "Challenge/ChallengeData.data"; }
    ChallengeData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    /// Binds each row's comparison.
    void Init();
    /// At most `count` distinct rows in drawn order, each with a fresh target value.
    std::vector<ChallengeData> GetFactList(int count, engine::Random& rng) const;

private:
    bool m_init = false;
};

}  // namespace events
