/*
 * Turns table rows into challenges that a hero's value can be tested against. GetFactList copies
 * random rows, binds each copy's comparison from its condition text and rolls its target;
 * DoChallenge then compares a value with that target. The table rows keep their own values, so
 * each list gets fresh targets.
 */
#include "events/yearly_event/challenge_data.h"

#include <algorithm>

#include "engine/numbers.h"

namespace events {

ChallengeData::ChallengeEvent CompareOf(std::string_view condition) {
    if (condition == ">") return [](double a, double b) { return a > b; };
    if (condition == ">=") return [](double a, double b) { return a >= b; };
    if (condition == "==") return [](double a, double b) { return a == b; };
    if (condition == "<") return [](double a, double b) { return a < b; };
    if (condition == "<=") return [](double a, double b) { return a <= b; };
    return nullptr;
}

bool ChallengeData::DoChallenge(double playerValue) const {
    // Calling an empty std::function throws, so a row whose condition text CompareOf does not know
    // counts as lost.
    if (playerValue < 0 || !CompareEvent) return false;
    return CompareEvent(playerValue, static_cast<double>(realValue));
}

void ChallengeData::Roll(engine::Random& rng) {
    // With min 1, max 3 and unit 100, a draw of 3.6 is cut to 3 and gives the target 300. The
    // added 1 is what lets max come up as often as the other values.
    const float draw = rng.Range(static_cast<float>(min), static_cast<float>(max + 1));
    realValue = static_cast<std::int64_t>(unit) * engine::TruncToLong(static_cast<double>(draw));
}

ChallengeData ChallengeDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    auto text = [&parse](const char* column) { return Util::ToText(parse.GetFieldValue(column)); };
    ChallengeData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.name = text("name");
    row.typeDesc = text("typeDesc");
    row.type = text("type");
    row.min = Util::ToLong(parse.GetFieldValue("min"));
    row.max = Util::ToLong(parse.GetFieldValue("max"));
    row.unit = Util::ToInt(parse.GetFieldValue("unit"));
    row.condition = text("condition");
    row.desc = text("desc");
    row.imghead = text("imghead");
    return row;
}

void ChallengeDataDBModel::Init() {
    if (m_init) return;
    m_init = true;
    for (auto& row : m_lst) row.CompareEvent = CompareOf(row.condition);
}

std::vector<ChallengeData> ChallengeDataDBModel::GetFactList(int count, engine::Random& rng) const {
    std::vector<ChallengeData> pool = m_lst;
    std::vector<ChallengeData> drawn;
    // A count of 0 or less gives an empty list; a count of 8 on 5 rows draws all 5.
    const int n = std::min(count, static_cast<int>(pool.size()));
    for (int i = 0; i < n; ++i) {
        const auto index = static_cast<std::size_t>(rng.Range(0, static_cast<int>(pool.size())));
        ChallengeData row = pool[index];
        // Bound from the text again, so the copy can be compared even if Init has not run.
        row.CompareEvent = CompareOf(row.condition);
        row.Roll(rng);
        drawn.push_back(std::move(row));
        // Removing the row from the local pool keeps it from being drawn twice.
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return drawn;
}

}  // namespace events
