// The salt-mine tables: the settings row, the risk events and the five exploitation speeds. The mine
// rows themselves are read into SalinaData (salina_data.h), which also carries a mine's state in a life.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/tables/abstract_db_model.h"

namespace events {

class SalinaConfigData : public AbstractEntity {
public:
    std::int32_t A_risk = 0;
    std::int32_t B_risk = 0;
    std::int32_t P_money = 0;
    float K_1 = 0, K_2 = 0;
    std::int32_t N_1 = 0, N_2 = 0;
    float cost_K = 0;
    std::int32_t coalRisk_K_min = 0, coalRisk_K_max = 0;
};

class SalinaConfigDataDBModel : public AbstractDBModel<SalinaConfigDataDBModel, SalinaConfigData> {
public:
    std::string FileName() const override { return "BBC/SalinaConfigData.data"; }
    SalinaConfigData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

class SalinaEvent : public AbstractEntity {
public:
    SalinaEvent() = default;
    /// The copy a mine keeps of the event that hit it; its id stays 0.
    static SalinaEvent CopyOf(const SalinaEvent& row);

    std::string event_name;
    std::string event_description;
    /// Weight in percent; the rows add up to 100.
    std::int32_t event_K = 0;
    /// Years the mine stays shut; kSealed seals it for good.
    std::int32_t year = 0;

    static constexpr std::int32_t kSealed = 100;
};

class SalinaEventDBModel : public AbstractDBModel<SalinaEventDBModel, SalinaEvent> {
public:
    std::string FileName() const override { return "BBC/SalinaEvent.data"; }
    SalinaEvent MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

class SalinaExploitState : public AbstractEntity {
public:
    std::string exploit_name;
    /// Share of the mine's starting reserves extracted in a year.
    float output_K = 0;
    /// Added to the mine's risk chance, in percent points.
    std::int32_t risk_K = 0;
};

class SalinaExploitStateDBModel : public AbstractDBModel<SalinaExploitStateDBModel, SalinaExploitState> {
public:
    std::string FileName() const override { return "BBC/SalinaExploitState.data"; }
    SalinaExploitState MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

}  // namespace events
