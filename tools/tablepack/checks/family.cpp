// The family's content rules: every partner id has its class and its skill parameters at every level in
// the type its skill reads; children draw traits that exist; the banquet, mood and remark tables cover
// what the rules look up.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "checks.h"
#include "engine/text.h"

namespace {

using tablepack::Content;
using tablepack::Report;
using tablepack::Table;

// Reads leading digits as std::stoi does, so "3.7" gives 3. Text that does not start with a
// number, an empty cell and a value too large for int all throw and become 0, so one bad cell
// cannot stop the whole run.
int Int(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (...) {
        return 0;
    }
}

// The same fallback for decimals: what std::stod cannot read becomes 0, which the weight rule
// below then refuses.
double Number(const std::string& text) {
    try {
        return std::stod(text);
    } catch (...) {
        return 0;
    }
}

/// The type word of each skill parameter a partner's skill reads.
const std::map<int, std::vector<std::string>>& ParameterTypes() {
    // The position in a list is the parameter's number less one, so the order matters: for 3001
    // parameter 1 is a double and parameter 2 an int. 3007 has an empty list and needs no
    // parameters.
    static const std::map<int, std::vector<std::string>> types{
        {1001, {"int"}},
        {1002, {"long"}},
        {1003, {"double", "float"}},
        {1004, {"double"}},
        {2001, {"double"}},
        {2002, {"double"}},
        {2003, {"double"}},
        {2004, {"double"}},
        {2005, {"double", "double"}},
        {2006, {"double"}},
        {2007, {"double"}},
        {3001, {"double", "int"}},
        {3002, {"double"}},
        {3003, {"double", "double"}},
        {3004, {"double"}},
        {3005, {"double"}},
        {3006, {"int"}},
        {3007, {}},
        {3008, {"double"}},
        {3009, {"double"}},
        {3010, {"double"}},
        {3011, {"double"}},
        {3012, {"double"}},
    };
    return types;
}

void CheckParameters(const Table& table, const tablepack::CsvRecord& row, int id, Report& report) {
    // at() throws for an unknown ID, so the caller must first make sure that the partner has an
    // entry.
    const auto& expected = ParameterTypes().at(id);
    std::map<std::pair<int, int>, std::string> found;
    // The full-width "；" is turned into ";" first, so a cell may use either mark or mix them. An
    // entry such as "1_2_double_0.5" gives parameter 1, level 2 and type "double"; the value
    // itself is not examined.
    for (const auto& entry : engine::Split(engine::ReplaceAll(table.Cell(row, "skillParamsLevel"), "；", ";"), ";")) {
        const auto parts = engine::Split(entry, "_");
        // An entry of fewer than four pieces is left out, and so comes to light below as a missing
        // parameter.
        if (parts.size() >= 4) found[{Int(parts[0]), Int(parts[1])}] = parts[2];
    }
    for (std::size_t p = 0; p < expected.size(); ++p)
        for (int level = 1; level <= 4; ++level) {
            // The table numbers parameters from 1 and the vector from 0, hence the added 1.
            // Partner 2005 with two parameters needs eight entries, from (1, 1) to (2, 4).
            const auto at = found.find({static_cast<int>(p) + 1, level});
            if (at == found.end() || at->second != expected[p])
                report.Error(table.file, row.line, 0,
                             "伴侣 " + std::to_string(id) + " 的第 " + std::to_string(p + 1) + " 个参数在 " +
                                 std::to_string(level) + " 级应为 " + expected[p]);
        }
}

// Maps each trait to its grade name. Without the trait table the map is empty, and the partner
// check then reports each trait it looks up as missing.
std::map<int, std::string> TraitGrades(Content& content) {
    std::map<int, std::string> grades;
    if (const auto* traits = content.FindTable("Child/CharacterData"))
        for (const auto& row : traits->rows)
            grades[Int(traits->Cell(row, "characterID"))] = traits->Cell(row, "characterLvTypeName");
    return grades;
}

}  // namespace

TABLEPACK_CHECK(family_partners) {
    const auto* table = content.FindTable("Fere/FerePersonData");
    if (!table) return;
    const auto grades = TraitGrades(content);
    std::set<int> ids;
    for (const auto& row : table->rows) {
        const int id = Int(table->Cell(row, "ID"));
        // Recorded before the early exits below, so a partner that fails another rule is not also
        // reported as absent.
        ids.insert(id);
        if (id == 0) {
            const auto word = table->Cell(row, "appearWords");
            if (word == "default" || word == "roll") report.Error(table->file, row.line, 0, "空伴侣不能出场");
            // The empty partner has no skill, weight or traits to check; it must merely stay out
            // of the two ways of appearing tested above.
            continue;
        }
        if (!ParameterTypes().contains(id)) {
            report.Error(table->file, row.line, 0, "伴侣 " + std::to_string(id) + " 没有对应的规则");
            // Must leave before CheckParameters, whose lookup would throw for this ID.
            continue;
        }
        CheckParameters(*table, row, id, report);
        if (Number(table->Cell(row, "rollWeight")) <= 0)
            report.Error(table->file, row.line, 0, "伴侣的抽取权重应大于 0");
        std::set<int> traits;
        int better = 0;
        for (int i = 0; i < 8; ++i) {
            const int trait = Int(table->Cell(row, "listCharacterNum_" + std::to_string(i)));
            // The set shows whether the eight slots differ: a trait used twice leaves seven.
            traits.insert(trait);
            const auto grade = grades.find(trait);
            if (grade == grades.end())
                report.Error(table->file, row.line, 0, "性格 " + std::to_string(trait) + " 不存在");
            else if (grade->second != "Low")
                ++better;
        }
        if (traits.size() != 8 || better < 4)
            report.Error(table->file, row.line, 0, "每位伴侣要有 8 种不同的性格，其中至少 4 种为中或上品");
    }
    // The required partners are 0 and the IDs listed in ParameterTypes. A partner added there must
    // be added here too, or its absence goes unnoticed.
    for (const int id : {0,    1001, 1002, 1003, 1004, 2001, 2002, 2003, 2004, 2005, 2006, 2007,
                         3001, 3002, 3003, 3004, 3005, 3006, 3007, 3008, 3009, 3010, 3011, 3012})
        if (!ids.contains(id)) report.Error(table->file, 0, 0, "缺少伴侣 " + std::to_string(id));
}

TABLEPACK_CHECK(family_children) {
    if (const auto* grow = content.FindTable("Child/GrowUpData")) {
        if (grow->rows.size() != 4) report.Error(grow->file, 0, 0, "成长方式应正好 4 种");
        for (std::size_t i = 1; i < grow->rows.size(); ++i)
            if (Number(grow->Cell(grow->rows[i], "cost")) < Number(grow->Cell(grow->rows[i - 1], "cost")))
                report.Error(grow->file, grow->rows[i].line, 0, "成长方式应按花费由低到高排列");
    }
    if (const auto* jobs = content.FindTable("Child/JobData"))
        for (const std::string type : {"Scholar", "Farmer", "Artisan", "Merchant"}) {
            // An empty job table yields no match, so each of the four types is then reported.
            const bool entry = std::any_of(jobs->rows.begin(), jobs->rows.end(), [&](const auto& row) {
                return jobs->Cell(row, "jobType") == type && Number(jobs->Cell(row, "levelSection")) <= 1;
            });
            if (!entry) report.Error(jobs->file, 0, 0, type + " 缺少门槛为 0 的职业");
        }
    if (const auto* evaluate = content.FindTable("GameOver/ChildEvaluate")) {
        const auto ids = evaluate->Ids();
        // These IDs are a required minimum compared as text; further rows in the table do no harm.
        for (const int code : {1000, 1001, 1100, 1101, 1200, 1201, 2009, 2109, 2219, 2229, 3009,
                               3102, 3103, 3212, 3213, 3229, 4009, 4102, 4103, 4219, 4222, 4223})
            if (!ids.contains(std::to_string(code)))
                report.Error(evaluate->file, 0, 0, "缺少子女评语 " + std::to_string(code));
    }
}

TABLEPACK_CHECK(family_banquets) {
    if (const auto* bands = content.FindTable("Banquet/BanquetValueData")) {
        std::vector<std::pair<int, int>> ranges;
        for (const auto& row : bands->rows)
            ranges.emplace_back(Int(bands->Cell(row, "minReputation")), Int(bands->Cell(row, "maxReputation")));
        // Sorting by lower bound makes the order of the rows in the table irrelevant.
        std::sort(ranges.begin(), ranges.end());
        int next = 0;
        for (const auto& [low, high] : ranges) {
            // Both ends belong to a band, so the next must start one above the last end: 0 to 999
            // and 1000 to 9999 move the expected start from 0 to 1000 to 10000. A start of 1100
            // would leave a gap and 900 an overlap, and both are reported.
            if (low != next) report.Error(bands->file, 0, 0, "筵席等级的声望区间应从 0 起首尾相接");
            next = high + 1;
        }
        if (next != 10000) report.Error(bands->file, 0, 0, "筵席等级的声望区间应到 9999 为止");
    }
    const auto* guests = content.FindTable("Banquet/BanquetData");
    if (!guests) return;
    std::set<std::string> partners;
    for (const auto& row : guests->rows) {
        const auto id = guests->Cell(row, "ID");
        if (guests->Cell(row, "skillID") != id) report.Error(guests->file, row.line, 0, "宾客的编号应与奖励编号相同");
        // Guest 2103 must have grade "2". For an empty ID substr gives an empty string and does
        // not throw.
        if (guests->Cell(row, "grade") != id.substr(0, 1))
            report.Error(guests->file, row.line, 0, "宾客的等级应为编号的首位");
        if (!partners.insert(guests->Cell(row, "fereID")).second)
            report.Error(guests->file, row.line, 0, "每位宾客扮演的伴侣应各不相同");
    }
}

TABLEPACK_CHECK(family_mood_and_remarks) {
    if (const auto* bands = content.FindTable("MoodEvent/MoodTriggerData")) {
        // Each section is the upper end of its band, which begins just above the one before.
        // Starting from -1 lets the first band begin at 0.
        int last = -1;
        bool holds50 = false;
        for (const auto& row : bands->rows) {
            const int section = Int(bands->Cell(row, "triggerSection"));
            if (section <= last) report.Error(bands->file, row.line, 0, "心情区间应由低到高排列");
            // The band that holds 50 is the one whose previous end is below 50 and whose own end
            // is not. With ends 30, 60 and 100 that is 31 to 60, and its rate must be 0.
            if (last < 50 && section >= 50 && Number(bands->Cell(row, "triggerRate")) != 0)
                report.Error(bands->file, row.line, 0, "含 50 的心情区间不能有奇事");
            holds50 = holds50 || (last < 50 && section >= 50);
            // Must come last in the loop, as the tests above need the previous band's end.
            last = section;
        }
        if (last != 100 || !holds50) report.Error(bands->file, 0, 0, "心情区间应覆盖到 100");
    }
    const auto* conditions = content.FindTable("Remark/Remark_Condition_data");
    const auto* contents = content.FindTable("Remark/Remark_Content_data");
    if (!conditions || !contents) return;
    std::set<std::string> codes;
    for (const auto& row : contents->rows) codes.insert(contents->Cell(row, "reputarion"));
    int position = 0;
    // The position advances solely for conditions with an ID of 3000 or more, because && stops
    // before the increment for the others. IDs 2001, 3001 and 3002 therefore ask for the codes "1"
    // and "2"; swapping the two tests would shift the numbering.
    for (const auto& row : conditions->rows)
        if (Int(conditions->Cell(row, "ID")) >= 3000 && !codes.contains(std::to_string(++position)))
            report.Error(contents->file, 0, 0, "缺少第 " + std::to_string(position) + " 档声望的评语");
}

TABLEPACK_CHECK(family_game_over_texts) {
    const auto* table = content.FindTable("GameOver/FereEvaluate");
    if (!table) return;
    const auto& texts = content.Texts();
    for (const auto& row : table->rows)
        for (const char* column : {"fereContent", "divorceContent", "canfereContent"}) {
            const auto& key = table->Cell(row, column);
            // Each key needs two texts, its own and one with "man" in front, and both are held to
            // the same rules.
            for (const auto& variant : {key, "man" + key}) {
                const auto found = texts.find(variant);
                if (found == texts.end())
                    report.Error(table->file, row.line, 0, "文本包中没有键 " + variant);
                else if (found->second.find('/') != std::string::npos)
                    report.Error(table->file, row.line, 0, variant + " 的文字里不能有“/”");
            }
        }
}
