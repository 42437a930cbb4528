// The two tables of scenario S4: the weather chain, whose rows jump to one another by weight and
// multiply the price factors of some goods, and the hoarding rows, the price effects of a good held in
// more than half of the warehouse.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "foundation/tables/abstract_db_model.h"

namespace events {

/// One jump of a weather row.
struct DramaEventData_S4 {
    std::int32_t ID = 0;
    float weight = 0;
    /// The sum of the weights of the jumps before this one.
    float rate = 0;
    std::int32_t targetID = 0;
};

/// One price effect: a good's factor is multiplied by `ifeValue`.
struct DramaGoodData_S4 {
    std::int32_t targetID = 0;
    double ifeValue = 0;
};

/// Applies effects to the life's goods: each good's factor is multiplied, then held between 1 and 1024.
/// `factorOf` gives the factor of a good id, or null for a good the life lacks.
template <class FactorOf>
void ApplyPriceEffects(const std::vector<DramaGoodData_S4>& effects, FactorOf factorOf) {
    for (const auto& effect : effects) {
        double* factor = factorOf(effect.targetID);
        if (!factor) continue;
        double next = *factor * effect.ifeValue;
        if (next > 1024) next = 1024;
        if (next < 1) next = 1;
        *factor = next;
    }
}

class DramaSeasonData_S4_Events : public AbstractEntity {
public:
    static constexpr int kSlots = 4;

    bool tag_root = false;
    std::string des;
    std::array<std::int32_t, kSlots> listWeight{};
    std::array<std::int32_t, kSlots> listJumpID{};
    std::array<std::int32_t, kSlots> listIfeID{};
    std::array<double, kSlots> listIfeValue{};

    // Built by the post-load step.
    std::vector<DramaEventData_S4> listEvent;
    float allWeight = 0;
    std::vector<DramaGoodData_S4> listGood;

    /// Builds the jumps (zero weights included) and the effects (non-zero goods only), then the rates.
    void Build();
    void SetRate();
    /// Sorts the jumps by ascending rate, swapping only on a strictly greater rate.
    void OrdeByASC();
    /// The jump a draw r in [0, allWeight] lands on: scanning from the last, the first whose rate <= r.
    const DramaEventData_S4* PickJump(float r) const;
};

class DramaSeasonData_S4_EventsDBModel
    : public AbstractDBModel<DramaSeasonData_S4_EventsDBModel, DramaSeasonData_S4_Events> {
public:
    std::string FileName() const override { return "Drama/DramaSeasonData_S4_Events.data"; }
    DramaSeasonData_S4_Events MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    void Init();

private:
    bool m_init = false;
};

class DramaSeasonData_S4_Goods : public AbstractEntity {
public:
    static constexpr int kSlots = 3;

    std::int32_t baseGoodID = 0;
    std::array<std::int32_t, kSlots> listIfeID{};
    std::array<double, kSlots> listIfeValue{};

    /// Built by the post-load step: the effects with a non-zero good.
    std::vector<DramaGoodData_S4> listGood;
    void Build();
};

class DramaSeasonData_S4_GoodsDBModel
    : public AbstractDBModel<DramaSeasonData_S4_GoodsDBModel, DramaSeasonData_S4_Goods> {
public:
    std::string FileName() const override { return "Drama/DramaSeasonData_S4_Goods.data"; }
    DramaSeasonData_S4_Goods MakeEntity(ReadExcel::GameDataTableParser& parse) override;
    void Init();

    /// The hoarding row of a good, or null.
    const DramaSeasonData_S4_Goods* Find(std::int32_t goodID) const;
    std::map<std::int32_t, const DramaSeasonData_S4_Goods*> dic;

private:
    bool m_init = false;
};

}  // namespace events
