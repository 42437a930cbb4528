#include "standins/rank_store.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/log.h"

namespace standins {

namespace {

using Json = nlohmann::ordered_json;

/// A text cut to the store's bound at a whole UTF-8 character.
std::string Bounded(const std::string& text) {
    if (text.size() <= RankStore::kMaxTextBytes) return text;
    std::size_t keep = RankStore::kMaxTextBytes;
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    return text.substr(0, keep);
}

}  // namespace

bool RankStore::Admit(Board& board, Entry entry, bool byValue, bool lowerIsBetter) {
    if (board.size() < kMaxBoardEntries) {
        board.push_back(std::move(entry));
        return true;
    }
    const auto score = [byValue](const Entry& e) { return byValue ? e.value : e.money; };
    const auto worse = [&](const Entry& a, const Entry& b) {
        return lowerIsBetter ? score(a) > score(b) : score(a) < score(b);
    };
    const auto worst = std::ranges::max_element(board, [&](const Entry& a, const Entry& b) { return worse(b, a); });
    if (!worse(*worst, entry)) return false;
    *worst = std::move(entry);
    return true;
}

RankStore::RankStore(std::filesystem::path file, int season) : m_file(std::move(file)), m_season(season) { Load(); }

void RankStore::ReportLife(const std::string& openid, const std::string& givenName, const std::string& givenProvince,
                           int age, double money, int curIntegral) {
    const std::string id = Bounded(openid), name = Bounded(givenName), province = Bounded(givenProvince);
    auto& board = m_lives[m_season];
    auto found = std::ranges::find(board, id, &Entry::openid);
    bool changed = false;
    if (found == board.end()) {
        changed = Admit(board, {id, name, province, age, money, curIntegral, 0}, false, false);
    } else {
        changed = found->name != name || found->province != province || found->curIntegral != curIntegral;
        found->name = name;
        found->province = province;
        found->curIntegral = curIntegral;
        if (money > found->money) {
            found->money = money;
            found->age = age;
            changed = true;
        }
    }
    if (changed) Save();
}

void RankStore::ReportScenario(int season, const std::string& openid, const std::string& givenName,
                               const std::string& givenProvince, std::optional<double> value) {
    if (!value) return;
    const std::string id = Bounded(openid), name = Bounded(givenName), province = Bounded(givenProvince);
    auto& board = m_scenarios[season];
    auto found = std::ranges::find(board, id, &Entry::openid);
    bool changed = false;
    if (found == board.end()) {
        changed = Admit(board, {id, name, province, 0, 0, 0, *value}, true, LowerIsBetter(season));
    } else {
        changed = found->name != name || found->province != province;
        found->name = name;
        found->province = province;
        const bool better = LowerIsBetter(season) ? *value < found->value : *value > found->value;
        if (better) {
            found->value = *value;
            changed = true;
        }
    }
    if (changed) Save();
}

std::string RankStore::LifeList(const std::string& openid, bool lastSeason) const {
    const auto found = m_lives.find(lastSeason ? m_season - 1 : m_season);
    return ListBody(found == m_lives.end() ? Board{} : found->second, openid, false, false);
}

std::string RankStore::ScenarioList(int season, const std::string& openid) const {
    const auto found = m_scenarios.find(season);
    return ListBody(found == m_scenarios.end() ? Board{} : found->second, openid, true, LowerIsBetter(season));
}

std::string RankStore::ListBody(const Board& board, const std::string& openid, bool byValue, bool ascending) const {
    Board sorted = board;
    const auto score = [byValue](const Entry& entry) { return byValue ? entry.value : entry.money; };
    std::ranges::stable_sort(
        sorted, [&](const Entry& a, const Entry& b) { return ascending ? score(a) < score(b) : score(a) > score(b); });
    Json rows = Json::array();
    int userNo = -1;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const int place = static_cast<int>(i) + 1;
        if (sorted[i].openid == openid) userNo = place;
        if (i >= kListRows) continue;
        rows.push_back({{"No", place},
                        {"province", sorted[i].province},
                        {"money", sorted[i].money},
                        {"age", sorted[i].age},
                        {"name", sorted[i].name},
                        {"value", sorted[i].value}});
    }
    // "local" tells the client that these rows are this machine's own results, not a country's.
    return Json{{"err", "ok"}, {"userNo", userNo}, {"ranklist", rows}, {"local", true}}.dump();
}

namespace {

Json BoardsToJson(const std::map<int, std::vector<Json>>& boards) {
    Json out = Json::object();
    for (const auto& [season, entries] : boards) out[std::to_string(season)] = entries;
    return out;
}

}  // namespace

void RankStore::Save() const {
    const auto entries = [](const std::map<int, Board>& boards) {
        std::map<int, std::vector<Json>> out;
        for (const auto& [season, board] : boards)
            for (const auto& e : board)
                out[season].push_back({{"openid", e.openid},
                                       {"name", e.name},
                                       {"province", e.province},
                                       {"age", e.age},
                                       {"money", e.money},
                                       {"curIntegral", e.curIntegral},
                                       {"value", e.value}});
        return out;
    };
    const Json document{{"lives", BoardsToJson(entries(m_lives))}, {"scenarios", BoardsToJson(entries(m_scenarios))}};
    // Written beside and renamed over, so a crash leaves the old file or the new one whole.
    const auto temporary = std::filesystem::path(m_file).concat(".new");
    std::error_code error;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document.dump();
        // The tail of the text leaves the stream's buffer only on closing, and a full disk may refuse it
        // there: a file that was not closed whole must not replace the one that is.
        out.close();
        if (out.fail()) {
            engine::Log().warn("stand-in game server: cannot write {}", temporary.string());
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    std::filesystem::rename(temporary, m_file, error);
    if (error) engine::Log().warn("stand-in game server: cannot replace {}: {}", m_file.string(), error.message());
}

void RankStore::Load() {
    std::ifstream in(m_file, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    const auto document = Json::parse(text.str(), nullptr, false);
    // A file written before boards were bounded keeps the best of each.
    const auto read = [](const Json& boards, std::map<int, Board>& into, bool scenarios) {
        if (!boards.is_object()) return;
        for (const auto& [season, entries] : boards.items()) {
            if (!entries.is_array()) continue;
            const int number = std::atoi(season.c_str());
            for (const auto& e : entries) {
                if (!e.is_object()) continue;
                Admit(into[number],
                      {Bounded(e.value("openid", "")), Bounded(e.value("name", "")), Bounded(e.value("province", "")),
                       e.value("age", 0), e.value("money", 0.0), e.value("curIntegral", 0), e.value("value", 0.0)},
                      scenarios, scenarios && LowerIsBetter(number));
            }
        }
    };
    if (!document.is_object()) {
        const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
        const auto aside = std::filesystem::path(m_file).concat(".broken-" + std::to_string(stamp));
        std::error_code error;
        in.close();
        std::filesystem::rename(m_file, aside, error);
        engine::Log().warn("stand-in game server: {} was unreadable and is kept as {}", m_file.string(),
                           aside.string());
        return;
    }
    try {
        if (const auto lives = document.find("lives"); lives != document.end()) read(*lives, m_lives, false);
        if (const auto scenarios = document.find("scenarios"); scenarios != document.end())
            read(*scenarios, m_scenarios, true);
    } catch (const nlohmann::json::exception& error) {
        engine::Log().warn("stand-in game server: part of {} was unreadable: {}", m_file.string(), error.what());
    }
}

}  // namespace standins
