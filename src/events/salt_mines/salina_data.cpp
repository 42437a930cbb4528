/*
 * Works out a salt mine's figures on its plain record, from the table row through the years of a
 * life. CopyOf must run first, since it builds the cumulative weights that risk rolls read; Init
 * then scales the copied reserves in place, values them and draws a name. After that m_state
 * steers the work: a mine yields and can be hit only while normal, and an emptied reserve, a hit
 * or an ended ban moves it to another state. Draws come from the caller's generator, so adding or
 * reordering one shifts the results of later draws.
 */
#include "events/salt_mines/salina_data.h"

#include <algorithm>
#include <cmath>

#include "engine/numbers.h"

namespace events {

namespace {

// Factors on the row's nominal reserves: a row of 1000 starts a life with about 500 to 1500.
constexpr float kReservesSpreadMin = 0.5f, kReservesSpreadMax = 1.5f;
// Factors on a year's extraction. UpdateEstimatedData leaves this spread out, so actual income can
// differ from the estimate by about a tenth either way.
constexpr float kOutputSpreadMin = 0.9f, kOutputSpreadMax = 1.1f;
constexpr int kPercent = 100;

// The products passed in are formed in single precision and widened only for rounding. A float
// holds whole numbers exactly up to 16,777,216, so computing in double instead would change
// results for large reserves.
std::int64_t RoundSingle(float value) { return engine::RoundToLong(static_cast<double>(value)); }

}  // namespace

int ExploitRowIndex(SalinaExploitStats speed) {
    switch (speed) {
        case SalinaExploitStats::state_02: return 1;
        case SalinaExploitStats::state_03: return 2;
        case SalinaExploitStats::state_04: return 3;
        case SalinaExploitStats::state_05: return 4;
        default: return 0;
    }
}

// The fallback row is static because a reference is returned. A table with fewer rows than the
// speed needs yields that default row.
const SalinaExploitState& SalinaRules::Speed(SalinaExploitStats speed) const {
    static const SalinaExploitState kNone;
    const auto index = static_cast<std::size_t>(ExploitRowIndex(speed));
    return index < speeds.size() ? speeds[index] : kNone;
}

// n shifts the price before k scales it: price 100 with n = 10 and k = 0.1 gives 1.1 x 110 = 121.
int SalinaRules::NextYearPrice(int price, engine::Random& rng) const {
    const int n = rng.Range(config.N_1, config.N_2);
    const float k = rng.Range(config.K_1, config.K_2);
    return engine::RoundToInt(static_cast<double>((1.0f + k) * static_cast<float>(price + n)));
}

int SalinaRules::GetCoalMineRisk(engine::Random& rng) const {
    return rng.Range(config.coalRisk_K_min, config.coalRisk_K_max);
}

bool SalinaNames::IsUsed(const std::string& name) const {
    return std::find(m_used.begin(), m_used.end(), name) != m_used.end();
}

std::string SalinaNames::Draw(const SalinaRules& rules, engine::Random& rng) {
    // With a list empty there is no index to draw. The bare suffix is not recorded as used, so
    // several mines can share it.
    if (rules.name_01.empty() || rules.name_02.empty()) return rules.nameSuffix;
    auto compose = [&rules](std::size_t a, std::size_t b) {
        return rules.name_01[a] + rules.name_02[b] + rules.nameSuffix;
    };
    // Compares whole composed names, pair by pair, so two pairs that spell the same name count as
    // one.
    auto anyUnused = [&] {
        for (std::size_t a = 0; a < rules.name_01.size(); ++a)
            for (std::size_t b = 0; b < rules.name_02.size(); ++b)
                if (!IsUsed(compose(a, b))) return true;
        return false;
    };
    // Every name taken: the names of earlier lives are free again. Should a single life take them all,
    // a name may repeat rather than the draw run for ever.
    if (!anyUnused()) {
        // Names from m_lifeStart on belong to the current life and stay in the list.
        m_used.erase(m_used.begin(),
                     m_used.begin() + static_cast<std::ptrdiff_t>(std::min(m_lifeStart, m_used.size())));
        m_lifeStart = 0;
    }
    // Asked again because the erase may have freed nothing: 2 x 3 parts make 6 names, so a seventh
    // mine in one life gets false here and the loop runs once.
    const bool mustBeNew = anyUnused();
    std::string name;
    do {
        const auto a = static_cast<std::size_t>(rng.Range(0, static_cast<int>(rules.name_01.size())));
        const auto b = static_cast<std::size_t>(rng.Range(0, static_cast<int>(rules.name_02.size())));
        name = compose(a, b);
    } while (mustBeNew && IsUsed(name));
    m_used.push_back(name);
    return name;
}

// Only the row's own fields are carried over; state, marks and value start from their defaults.
SalinaData SalinaData::CopyOf(const SalinaData& row, const SalinaRules& rules) {
    SalinaData copy;
    copy.ID = row.ID;
    copy.name = row.name;
    copy.reserves = row.reserves;
    copy.Vix = row.Vix;
    std::int32_t sum = 0;
    for (const auto& event : rules.events) {
        // Weights 30, 20 and 10 become 30, 50 and 60, so a draw from 60 to 99 picks no event.
        sum += event.event_K;
        copy.riskEvent_Rate_List.push_back(sum);
    }
    return copy;
}

// Call once per copy, as a second call would scale the reserves again. The value is worked out
// after the scaling because it is priced from the scaled amount.
void SalinaData::Init(const SalinaRules& rules, SalinaNames& names, engine::Random& rng) {
    // Vix itself is not drawn: A_risk 2, B_risk 3 and Vix 4 give 2, 5, 8 or 11.
    risk = rules.config.A_risk + rules.config.B_risk * rng.Range(0, Vix);
    const float spread = rng.Range(kReservesSpreadMin, kReservesSpreadMax);
    reserves = RoundSingle(spread * static_cast<float>(reserves));
    reserves_real = reserves;
    coalMine_value = ValueAt(reserves, rules.config.P_money, rules);
    name = names.Draw(rules, rng);
}

std::int64_t SalinaData::ValueAt(std::int64_t left, int price, const SalinaRules& rules) const {
    return RoundSingle(rules.config.cost_K * static_cast<float>(left * price));
}

// The amount follows the starting reserves, not what is left. With reserves 1000, output_K 0.2 and
// spread 1.1 it is 220; if just 150 are left, those 150 are sold and the mine is over.
double SalinaData::Income(int price, const SalinaRules& rules, engine::Random& rng) {
    if (m_state != SalinaStats::normal) return 0;
    const float spread = rng.Range(kOutputSpreadMin, kOutputSpreadMax);
    std::int64_t amount =
        RoundSingle(spread * rules.Speed(m_SalinaExploitStats).output_K * static_cast<float>(reserves));
    if (reserves_real - amount <= 0) {
        amount = reserves_real;
        reserves_real = 0;
        m_state = SalinaStats::over;
        m_SalinaExploitStats = SalinaExploitStats::None;
    } else {
        reserves_real -= amount;
    }
    return static_cast<double>(amount * price);
}

// The early exits come before the roll and draw nothing. A protected call leaves the first-year
// tag untouched, so the exemption waits for the next unprotected call.
bool SalinaData::RiskEvent(int coalRisk, bool protect, const SalinaRules& rules, const SalinaRiskContext& context,
                           engine::Random& rng, bool keepValue) {
    if (protect) return false;
    const bool slow =
        m_SalinaExploitStats == SalinaExploitStats::state_02 || m_SalinaExploitStats == SalinaExploitStats::state_03;
    if (tag_firstYearNotBanOnState1And2 && slow) {
        tag_firstYearNotBanOnState1And2 = false;
        return false;
    }
    // Cleared before the state check, so a faster speed or a mine that is not working uses up the
    // exemption too.
    tag_firstYearNotBanOnState1And2 = false;
    if (m_state != SalinaStats::normal) return false;
    // Own risk 5, common 10 and speed 5 make 20; a riskRate of 0.1 raises the chance to 22.
    const double sum = risk + coalRisk + rules.Speed(m_SalinaExploitStats).risk_K;
    const int chance = engine::RoundToInt((1 + context.riskRate) * sum);
    if (rng.Range(0, kPercent) > chance) return false;
    if (context.warm && context.warmCal) {
        // From a count of 0 the first hit stands and the second is forgiven. The count rises in
        // both cases, or the alternation would stop.
        const bool forgiven = *context.warmCal % 2 != 0;
        *context.warmCal += 1;
        if (forgiven) return false;
    }
    SwitchRiskEvent(rules, rng, keepValue);
    return true;
}

// A row of weight 0 repeats the sum before it and cannot be picked: with sums 30, 30, 60 a draw of
// 30 goes to the third row.
std::optional<std::size_t> PickRiskEvent(const std::vector<std::int32_t>& cumulative, int r) {
    for (std::size_t i = 0; i < cumulative.size(); ++i)
        if (r < cumulative[i]) return i;
    return std::nullopt;
}

bool SalinaData::SwitchRiskEvent(const SalinaRules& rules, engine::Random& rng, bool keepValue) {
    const auto picked = PickRiskEvent(riskEvent_Rate_List, rng.Range(0, kPercent));
    if (!picked || *picked >= rules.events.size()) return false;
    m_SalinaEvent = SalinaEvent::CopyOf(rules.events[*picked]);
    if (m_SalinaEvent->year == SalinaEvent::kSealed) {
        m_state = SalinaStats::close;
        count_close += 1;
        m_SalinaExploitStats = SalinaExploitStats::None;
        // Where the value is kept, the buy-back of the sealed mine is priced from it.
        if (!keepValue) coalMine_value = 0;
    } else {
        // NextYear takes one off per call, so a row of 2 years is stored as 3 and the third call
        // ends the ban.
        m_SalinaEvent->year += 1;
        m_state = SalinaStats::banned;
        m_SalinaExploitStats = SalinaExploitStats::None;
    }
    return true;
}

bool SalinaData::NextYear(int newPrice, const SalinaRules& rules, bool keepValue) {
    bool banEnded = false;
    switch (m_state) {
        case SalinaStats::over:
            if (!keepValue) coalMine_value = 0;
            return false;
        case SalinaStats::close: return false;
        case SalinaStats::banned:
            if (m_SalinaEvent) {
                m_SalinaEvent->year -= 1;
                if (m_SalinaEvent->year <= 0) {
                    m_SalinaEvent.reset();
                    m_state = SalinaStats::normal;
                    m_SalinaExploitStats = SalinaExploitStats::state_01;
                    banEnded = true;
                }
            } else {
                // A ban without an event has nothing to count down; it ends here but is not
                // reported as ended.
                m_state = SalinaStats::normal;
                m_SalinaExploitStats = SalinaExploitStats::state_01;
            }
            break;
        case SalinaStats::normal: break;
    }
    // Tested after the switch so that a mine whose ban has just ended is repriced in the same
    // step. One still banned keeps its old value.
    if (m_state == SalinaStats::normal) coalMine_value = ValueAt(reserves_real, newPrice, rules);
    return banEnded;
}

void SalinaData::UpdateEstimatedData(int price, const SalinaRules& rules) {
    if (m_state != SalinaStats::normal) {
        incomeYear = 0;
        costYear = 0;
        return;
    }
    const std::int64_t yearly = RoundSingle(rules.Speed(m_SalinaExploitStats).output_K * static_cast<float>(reserves));
    if (reserves_real - yearly <= 0) {
        incomeYear = reserves_real * price;
        costYear = 1;
        return;
    }
    incomeYear = yearly * price;
    // Rounded up: 1000 left at 300 a year is (1000 + 299) / 300 = 4 years. The 0 for a speed that
    // yields nothing avoids a division by zero, and the detail panel reads it as no income.
    costYear = yearly == 0 ? 0 : static_cast<std::int32_t>((reserves_real + yearly - 1) / yearly);
}

// Call once per evaluation, since each call counts as a year. The first at top speed reports
// nothing, the following ones 1, 2, 3; a ban or a slower speed starts the count afresh.
std::optional<int> SalinaData::UpdateHighRiskStreak() {
    if (m_state == SalinaStats::normal && m_SalinaExploitStats == SalinaExploitStats::state_05) {
        if (ifHightRiskExploit) {
            hightRiskExploitYear += 1;
            return hightRiskExploitYear;
        }
        ifHightRiskExploit = true;
        hightRiskExploitYear = 0;
        return std::nullopt;
    }
    ifHightRiskExploit = false;
    hightRiskExploitYear = 0;
    return std::nullopt;
}

bool SalinaData::MarkSpent() {
    if (m_state != SalinaStats::over || tag_recordOver) return false;
    tag_recordOver = true;
    return true;
}

// A factor of 2 after three closures gives 8; with no closure the result is 1.
double SalinaData::RebuyFactor(double reBuyFactor) const { return std::pow(reBuyFactor, count_close); }

// For a value of 1000, a first purchase costs 1000 and a later one 1500, or 2000 in the scenario
// with factor 2 and one closure.
std::int64_t SalinaData::PurchasePrice(bool scenarioRebuy, double reBuyFactor) const {
    if (!tag_buy) return coalMine_value;
    const double factor = scenarioRebuy ? RebuyFactor(reBuyFactor) : kRebuyFactor;
    return engine::RoundToLong(factor * static_cast<double>(coalMine_value));
}

// The name is left empty here, because Init draws one for each life.
SalinaData SalinaDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    SalinaData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.reserves = Util::ToLong(parse.GetFieldValue("reserves"));
    row.Vix = Util::ToInt(parse.GetFieldValue("Vix"));
    return row;
}

}  // namespace events
