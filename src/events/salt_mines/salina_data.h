// One salt mine: its table row, and in a life its reserves, state, speed, risk, value and the owner's
// marks. The rules of a mine work on this plain record; the mine's button only shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "events/salt_mines/salina_tables.h"
#include "foundation/tables/abstract_db_model.h"

namespace events {

enum class SalinaStats : std::int32_t { over = 0, banned = 1, close = 2, normal = 3 };

/// Exploitation speeds, state_05 the fastest. None and state_01 both use the first speed row.
enum class SalinaExploitStats : std::int32_t { None = 0, state_01, state_02, state_03, state_04, state_05 };

/// The row of the speed table that a speed uses, by position.
int ExploitRowIndex(SalinaExploitStats speed);

/// The event row a draw r in [0, 100) picks from the cumulative weights: the first i with
/// c[i-1] <= r < c[i]; none when r is at or past the last weight.
std::optional<std::size_t> PickRiskEvent(const std::vector<std::int32_t>& cumulative, int r);

/// What the salt-mine rules read of the settings and the tables, shared by every mine.
struct SalinaRules {
    SalinaConfigData config;
    std::vector<SalinaExploitState> speeds;
    std::vector<SalinaEvent> events;
    /// The two lists of name parts.
    std::vector<std::string> name_01, name_02;
    /// The word after a mine's name ("盐井").
    std::string nameSuffix;

    const SalinaExploitState& Speed(SalinaExploitStats speed) const;
    /// The next year's price: n drawn in [N_1, N_2), then k in [K_1, K_2]; round((1 + k) x (price + n)).
    int NextYearPrice(int price, engine::Random& rng) const;
    /// The year's common risk, drawn in [coalRisk_K_min, coalRisk_K_max).
    int GetCoalMineRisk(engine::Random& rng) const;
};

/// The names drawn since start-up. A name is not given twice while an unused one is left; once every
/// combination is used, the names of earlier lives are forgotten.
class SalinaNames {
public:
    /// A new life: the names drawn so far belong to earlier lives.
    void StartLife() { m_lifeStart = m_used.size(); }
    std::string Draw(const SalinaRules& rules, engine::Random& rng);
    const std::vector<std::string>& Used() const { return m_used; }

private:
    bool IsUsed(const std::string& name) const;
    std::vector<std::string> m_used;
    std::size_t m_lifeStart = 0;
};

/// What a risk roll reads of the life.
struct SalinaRiskContext {
    /// Partner 3009's fraction on the chance.
    double riskRate = 0;
    /// A warm life forgives every second hit of the life, counted over all mines by `warmCal`.
    bool warm = false;
    int* warmCal = nullptr;
};

class SalinaData : public AbstractEntity {
public:
    // --- The row --------------------------------------------------------------------------------------
    std::string name;
    /// Nominal in the row; the mine's starting reserves once set up.
    std::int64_t reserves = 0;
    std::int32_t Vix = 0;

    // --- The mine in a life ------------------------------------------------------------------------------
    std::int64_t reserves_real = 0;
    SalinaStats m_state = SalinaStats::normal;
    SalinaExploitStats m_SalinaExploitStats = SalinaExploitStats::state_01;
    std::int32_t risk = 0;
    std::int64_t coalMine_value = 0;
    double count_close = 0;
    std::optional<SalinaEvent> m_SalinaEvent;
    /// Cumulative event weights.
    std::vector<std::int32_t> riskEvent_Rate_List;
    std::int64_t incomeYear = 0;
    std::int32_t costYear = 0;
    /// The first risk roll of the life spares the two slow speeds.
    bool tag_firstYearNotBanOnState1And2 = true;

    // --- The owner's marks -------------------------------------------------------------------------------
    bool ifhasBuy = false;
    /// Bought at least once in this life (dearer the next time).
    bool tag_buy = false;
    /// The next risk roll is skipped.
    bool needProtect = false;
    int BanquetSkill_5004Count = 0;
    bool isFirstYear = true;
    bool ifHightRiskExploit = false;
    int hightRiskExploitYear = 0;
    bool tag_recordOver = false;
    bool needPCloseSoubnd = false;

    /// The life's copy of a mine row, with the cumulative event weights.
    static SalinaData CopyOf(const SalinaData& row, const SalinaRules& rules);

    /// Own risk, starting reserves, value and name (the name drawn from `names`).
    void Init(const SalinaRules& rules, SalinaNames& names, engine::Random& rng);
    void ChangeState(SalinaExploitStats speed) { m_SalinaExploitStats = speed; }
    /// One year's extraction at the price: the amount times the price, 0 for a mine not working.
    double Income(int price, const SalinaRules& rules, engine::Random& rng);
    /// The risk roll of one evaluation; true for a hit (the event already applied).
    bool RiskEvent(int coalRisk, bool protect, const SalinaRules& rules, const SalinaRiskContext& context,
                   engine::Random& rng, bool keepValue);
    /// Picks the event of a hit; false when no event row was picked (nothing changes).
    bool SwitchRiskEvent(const SalinaRules& rules, engine::Random& rng, bool keepValue);
    /// The next-year step at the new price; true when a ban has just ended.
    bool NextYear(int newPrice, const SalinaRules& rules, bool keepValue);
    /// The detail panel's yearly income and years left at a price.
    void UpdateEstimatedData(int price, const SalinaRules& rules);
    /// The value at a price from what is left.
    std::int64_t ValueAt(std::int64_t left, int price, const SalinaRules& rules) const;

    /// The top-speed streak after an ordinary evaluation; the streak to report, when one runs on.
    std::optional<int> UpdateHighRiskStreak();
    /// The first evaluation that finds the mine spent: true once.
    bool MarkSpent();

    /// What the next purchase costs: the value, 1.5 times it when bought before, or in scenario 3
    /// `reBuyFactor` to the power of the closures.
    std::int64_t PurchasePrice(bool scenarioRebuy, double reBuyFactor) const;
    /// The factor of a scenario-3 re-purchase (`reBuyFactor` ^ closures).
    double RebuyFactor(double reBuyFactor) const;

    static constexpr double kRebuyFactor = 1.5;
};

class SalinaDataDBModel : public AbstractDBModel<SalinaDataDBModel, SalinaData> {
public:
    std::string FileName() const override { return "BBC/SalinaData.data"; }
    SalinaData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

}  // namespace events
