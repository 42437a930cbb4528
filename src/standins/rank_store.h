// The game server stand-in's memory: the results that this machine reported, kept in a file of the
// data folder. Its lists hold those results only; it invents no one, and every reply says so.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace standins {

class RankStore {
public:
    /// The most rows a list reply holds.
    static constexpr std::size_t kListRows = 50;
    /// The most players a board keeps. This machine's own results are one player's, or a few; anyone on
    /// the machine may report under new ids, and the file is rewritten on every report that changes it,
    /// so a full board keeps its best and takes a newcomer only in place of the worst.
    static constexpr std::size_t kMaxBoardEntries = 1000;
    /// The longest id, name or province kept, in bytes: the game's are far shorter.
    static constexpr std::size_t kMaxTextBytes = 64;

    /// Reads the file when there is one; a file that is not readable is set aside and a new one begun.
    /// `season` is the ranked season whose results the national list shows; the last-season list shows
    /// the season before it.
    RankStore(std::filesystem::path file, int season);

    /// A ranked or normal life's report. Each player keeps the best money of each season.
    void ReportLife(const std::string& openid, const std::string& name, const std::string& province, int age,
                    double money, int curIntegral);
    /// A scenario result; without a value the player only asks for the list. Season 3 keeps the lowest.
    void ReportScenario(int season, const std::string& openid, const std::string& name, const std::string& province,
                        std::optional<double> value);

    /// The body of a list reply: {"err":"ok","userNo":place or -1,"ranklist":[...],"local":true}.
    std::string LifeList(const std::string& openid, bool lastSeason) const;
    std::string ScenarioList(int season, const std::string& openid) const;

    int Season() const { return m_season; }

private:
    struct Entry {
        std::string openid;
        std::string name;
        std::string province;
        int age = 0;
        double money = 0;
        int curIntegral = 0;
        double value = 0;
    };
    using Board = std::vector<Entry>;

    static bool LowerIsBetter(int scenarioSeason) { return scenarioSeason == 3; }
    /// Adds a newcomer to a board, in place of its worst entry when it is full and the newcomer is
    /// better; gives whether the board changed.
    static bool Admit(Board& board, Entry entry, bool byValue, bool lowerIsBetter);
    std::string ListBody(const Board& board, const std::string& openid, bool byValue, bool ascending) const;
    void Load();
    void Save() const;

    std::filesystem::path m_file;
    int m_season;
    std::map<int, Board> m_lives;      // by ranked season
    std::map<int, Board> m_scenarios;  // by scenario season
};

}  // namespace standins
