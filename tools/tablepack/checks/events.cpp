// The life events' content rules: what the scenario, yearly event, challenge, salt-mine, poetry and army
// rules take for granted of their tables, checked before the game ever reads them.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "checks.h"
#include "engine/text.h"
#include "foundation/tables/util_convert.h"

namespace {

using tablepack::Content;
using tablepack::Report;
using tablepack::Table;

// Cells hold text, so thresholds and bounds are compared through this conversion: as text "1000"
// would sort before "200", as numbers it comes after.
double Num(const Table& table, const tablepack::CsvRecord& row, std::string_view column) {
    return Util::ToDouble(table.Cell(row, column));
}

/// The rows of a threshold column must rise, as the rules scan them from one end.
void CheckAscending(const Table* table, std::string_view column, Report& report) {
    // An absent table passes silently, which lets callers hand over the result of FindTable
    // without testing it first.
    if (!table) return;
    // Each row is measured against its direct predecessor, and equal neighbours pass. With 10, 50,
    // 20, 30 the row holding 20 is reported and the one holding 30 is not, since 30 is above 20.
    // Starting at 1 leaves tables of no rows or one row without a comparison.
    for (std::size_t i = 1; i < table->rows.size(); ++i)
        if (Num(*table, table->rows[i], column) < Num(*table, table->rows[i - 1], column))
            report.Error(table->file, table->rows[i].line, 0, std::string(column) + " 须逐行上升");
}

}  // namespace

// Each table is looked up on its own, so one that is absent skips its own rules and leaves the
// others running.
TABLEPACK_CHECK(events_scenarios) {
    const Table* seasons = content.FindTable("Drama/DramaSeasonData");
    if (seasons) {
        // Counts how many times each day word is listed across all scenarios.
        std::map<std::string, int> days;
        const std::vector<std::pair<std::string, std::string>> expected{
            {"1001", "S1"}, {"1002", "S2"}, {"1003", "S3"}, {"1004", "S4"}};
        for (const auto& [id, season] : expected) {
            // Named apart: clang 14 cannot capture a structured binding in a lambda.
            const std::string& wanted = id;
            const auto row = std::find_if(seasons->rows.begin(), seasons->rows.end(),
                                          [&](const auto& r) { return seasons->Cell(r, "ID") == wanted; });
            // One message serves both a missing row and a wrong name. The end test must stay
            // first, because the second half dereferences the row.
            if (row == seasons->rows.end() || seasons->Cell(*row, "seasonEnumName") != season)
                report.Error(seasons->file, 0, 0, "剧本 " + id + " 须是 " + season + "（档案按编号取剧本名）");
        }
        for (const auto& row : seasons->rows)
            for (const auto& day : engine::Split(seasons->Cell(row, "arrDays"), ";")) ++days[day];
        // Indexing the map makes an unlisted day count 0, so a day that nobody owns and a day
        // listed twice both fail. If one row lists "D1;D2" and another "D2", D1 counts 1 and
        // passes while D2 counts 2 and is reported.
        for (int d = 1; d <= 7; ++d)
            if (days["D" + std::to_string(d)] != 1)
                report.Error(seasons->file, 0, 0, "星期 D" + std::to_string(d) + " 须恰好属于一出剧本");
    }
    if (const Table* tasks = content.FindTable("Drama/DramaSeasonData_S1")) {
        std::set<std::string> names;
        for (const auto& row : tasks->rows) names.insert(tasks->Cell(row, "taskEnumName"));
        // These ten names are the required minimum; further tasks may stand beside them as long as
        // no name repeats.
        for (int t = 1001; t <= 1010; ++t)
            if (!names.contains("task" + std::to_string(t)))
                report.Error(tasks->file, 0, 0, "缺少差事 task" + std::to_string(t));
        // The set drops repeats, so fewer names than rows means a duplicate: 12 rows with 11 names
        // left is reported once for the whole table.
        if (names.size() != tasks->rows.size()) report.Error(tasks->file, 0, 0, "差事不可重复");
    }
    CheckAscending(content.FindTable("Drama/DramaSeasonData_S2"), "sumCurLuck", report);
    for (int s = 1; s <= 4; ++s)
        CheckAscending(content.FindTable("Drama/DramaSeasonReward_S" + std::to_string(s)), "border", report);

    // Shared by the two scenario 4 blocks below, so a change to the goods here moves both rules
    // together. The IDs are compared as text and must match the cells character for character.
    const std::set<std::string> market{"1005", "1006", "1007", "1008", "1009", "1011"};
    if (const Table* weather = content.FindTable("Drama/DramaSeasonData_S4_Events")) {
        bool root = false;
        for (const auto& row : weather->rows) {
            // One "yes" among the rows is enough. The flag is judged after the loop, so an empty
            // table is reported too.
            root = root || weather->Cell(row, "tag_root") == "yes";
            for (int k = 0; k < 4; ++k) {
                const std::string& good = weather->Cell(row, "listIfeID_" + std::to_string(k));
                // An empty cell and "0" both mean that the slot names no good; anything else has
                // to be one of the six.
                if (!good.empty() && good != "0" && !market.contains(good))
                    report.Error(weather->file, row.line, 0, "天气只能影响剧本四集市的六种货：" + good);
            }
        }
        if (!root) report.Error(weather->file, 0, 0, "至少要有一行可作开局天气");
    }
    if (const Table* hoard = content.FindTable("Drama/DramaSeasonData_S4_Goods")) {
        std::set<std::string> goods;
        for (const auto& row : hoard->rows) goods.insert(hoard->Cell(row, "baseGoodID"));
        // Comparing whole sets fails in both directions: when a market good has no row, and when a
        // row names a good outside the market.
        if (goods != market) report.Error(hoard->file, 0, 0, "六种货须各有一行囤积效果");
    }
}

TABLEPACK_CHECK(events_yearly) {
    const Table* trigger = content.FindTable("DailyEvent/DailyEventTriggerData");
    if (trigger) {
        CheckAscending(trigger, "triggerSection", report);
        // The last row stands for the highest threshold because the rows were just required to
        // rise. The emptiness test comes first, since back() on an empty vector is undefined.
        if (!trigger->rows.empty() && Num(*trigger, trigger->rows.back(), "triggerSection") <= 9999)
            report.Error(trigger->file, trigger->rows.back().line, 0,
                         "末行的声望上限须高于 9999，声望最高的人也要有奇遇");
    }
    const Table* events = content.FindTable("DailyEvent/DailyEventData");
    if (!events) return;
    std::map<int, bool> drawable;
    for (const auto& row : events->rows) {
        // Integer division takes the section from the event's ID: 3012 / 1000 is 3.
        const int section = Util::ToInt(events->Cell(row, "ID")) / 1000;
        // An event counts for its section unless its weight is negative or dramaS2Ban is "yes".
        // The flag is set and never cleared, so one qualifying event is enough however many others
        // are barred.
        if (Num(*events, row, "weight") >= 0 && events->Cell(row, "dramaS2Ban") != "yes") drawable[section] = true;
        if (events->Cell(row, "content_Yes").empty() && events->Cell(row, "content_No").empty())
            report.Error(events->file, row.line, 0, "至少要有一个回答");
        for (const char* list : {"relateEventID_event", "relateEventID_Yes", "relateEventID_No", "relateEventID_YesOne",
                                 "relateEventID_YesTwo", "relateEventID_NoOne", "relateEventID_NoTwo"}) {
            // A fresh set for each list: the same event may stand in two different lists of a row,
            // but not twice in one.
            std::set<std::string> seen;
            for (const auto& id : engine::Split(events->Cell(row, list), ";"))
                if (!id.empty() && !seen.insert(id).second)
                    report.Error(events->file, row.line, 0, std::string(list) + " 中同一事件出现两次：" + id);
        }
    }
    for (int section = 1; section <= 5; ++section)
        if (!drawable[section])
            report.Error(events->file, 0, 0, "第 " + std::to_string(section) + " 段须有剧本二里也能抽到的事件");
}

TABLEPACK_CHECK(events_challenge) {
    const Table* challenge = content.FindTable("Challenge/ChallengeData");
    if (!challenge) return;
    const std::set<std::string> conditions{">", ">=", "==", "<", "<="};
    std::set<std::string> types;
    for (const auto& row : challenge->rows) {
        if (!conditions.contains(challenge->Cell(row, "condition")))
            report.Error(challenge->file, row.line, 0, "比较须是 >、>=、==、<、<= 之一");
        // insert reports through its second member whether the type was new, so the first row of a
        // type passes and each later one is reported on its own line.
        if (!types.insert(challenge->Cell(row, "type")).second)
            report.Error(challenge->file, row.line, 0, "每种比较项只出一位对手");
        // Equal bounds pass, which allows a fixed target such as 5 to 5.
        if (Num(*challenge, row, "min") > Num(*challenge, row, "max"))
            report.Error(challenge->file, row.line, 0, "目标下限高于上限");
    }
    // Together with the rule that types do not repeat, this means ten rows with ten different
    // types.
    if (challenge->rows.size() != 10) report.Error(challenge->file, 0, 0, "擂台须正好十位对手");
}

TABLEPACK_CHECK(events_salt_mines) {
    if (const Table* config = content.FindTable("BBC/SalinaConfigData")) {
        const auto row = std::find_if(config->rows.begin(), config->rows.end(),
                                      [&](const auto& r) { return config->Cell(r, "ID") == "1"; });
        if (row == config->rows.end()) {
            report.Error(config->file, 0, 0, "缺少编号 1 的设置行");
        } else {
            // N_1 may be 0 but must stay strictly below N_2: 0 and 5 pass, 5 and 5 do not.
            if (Num(*config, *row, "N_1") < 0 || Num(*config, *row, "N_1") >= Num(*config, *row, "N_2"))
                report.Error(config->file, row->line, 0, "N_1 须不小于 0 且小于 N_2，盐价才不会跌成负数");
            if (Num(*config, *row, "K_1") <= -0.5)
                report.Error(config->file, row->line, 0, "K_1 须高于 -0.5，盐价才不会跌成负数");
        }
    }
    if (const Table* speeds = content.FindTable("BBC/SalinaExploitState"))
        if (speeds->rows.size() < 5) report.Error(speeds->file, 0, 0, "开采速度须至少五行");
    if (const Table* events = content.FindTable("BBC/SalinaEvent")) {
        double sum = 0;
        for (const auto& row : events->rows) {
            sum += Num(*events, row, "event_K");
            const double year = Num(*events, row, "year");
            // The range takes in both ends, and 100 is let through ahead of it as the one value
            // beyond 3.
            if (year != 100 && (year < 0 || year > 3))
                report.Error(events->file, row.line, 0, "停井年数须是 0 到 3，或 100 永久封井");
        }
        // The total is compared exactly, which whole-number weights meet without rounding: 40 + 35
        // + 25 is 100. The sum is judged after the loop, so an empty table gives 0 and fails.
        if (sum != 100) report.Error(events->file, 0, 0, "各事件权重须合计 100");
    }
    for (const char* key : {"name_01", "name_02"}) {
        const auto found = content.Texts().find(key);
        // A missing text is no error here; the rule concerns the contents of a list that exists.
        if (found == content.Texts().end()) continue;
        for (const auto& part : engine::Split(found->second, ","))
            if (engine::TrimView(part).empty())
                report.Error(content.GetSettings().textDir.generic_string(), 0, 0, std::string(key) + " 中有空名");
    }
}

TABLEPACK_CHECK(events_poetry) {
    const Table* poems = content.FindTable("Poetry/PoetryData");
    if (!poems) return;
    std::set<std::string> buttonGrades;
    for (int id = 1001; id <= 1007; ++id) {
        const auto row = std::find_if(poems->rows.begin(), poems->rows.end(),
                                      [&](const auto& r) { return poems->Cell(r, "ID") == std::to_string(id); });
        if (row == poems->rows.end()) {
            report.Error(poems->file, 0, 0, "缺少诗题 " + std::to_string(id) + "，它定下一个等级按钮的难度");
            // Skips the dereference below, as there is no row to read a grade from. The missing
            // poem also leaves the set of grades short.
            continue;
        }
        buttonGrades.insert(poems->Cell(*row, "grade"));
    }
    // The set keeps distinct grades, so if 1003 and 1005 share one while the rest differ, six
    // remain and this fails.
    if (buttonGrades.size() != 7) report.Error(poems->file, 0, 0, "诗题 1001 到 1007 须是七个不同的难度");
    // Wrong answers come from the same grade and kind; five different poems make four answers that differ.
    std::map<std::pair<std::string, std::string>, std::vector<const tablepack::CsvRecord*>> groups;
    // Groups poems by grade and kind together. The map holds pointers into the table's rows, which
    // stay valid because the table is not changed here.
    for (const auto& row : poems->rows) groups[{poems->Cell(row, "grade"), poems->Cell(row, "type")}].push_back(&row);
    for (const auto& [key, rows] : groups) {
        // A group comes into being with its first poem, so it is never empty and front() has a row
        // to point the error at.
        if (rows.size() < 5)
            report.Error(poems->file, rows.front()->line, 0,
                         "难度 " + key.first + " 体裁 " + key.second + " 须至少五首诗");
        for (const char* column : {"poetryTopic", "selectionOne", "selectionTow"}) {
            // Starts anew for each column of each group, so a topic may equal another poem's
            // selection, and poems of different groups may share a wording.
            std::set<std::string> texts;
            for (const auto* row : rows) {
                const auto found = content.Texts().find(poems->Cell(*row, column));
                // The resolved texts are compared, not their keys: two keys with the same wording
                // would give the player two identical answers. A key without a text is passed
                // over.
                if (found != content.Texts().end() && !texts.insert(found->second).second)
                    report.Error(poems->file, row->line, 0,
                                 std::string(column) + " 与同组另一首重复：" + found->second);
            }
        }
    }
}

TABLEPACK_CHECK(events_army) {
    if (const Table* types = content.FindTable("Army/ArmyTypeData")) {
        std::set<std::string> names;
        for (const auto& row : types->rows) names.insert(types->Cell(row, "typeName"));
        for (int t = 1; t <= 8; ++t)
            if (!names.contains("Type" + std::to_string(t)))
                report.Error(types->file, 0, 0, "缺少兵种 Type" + std::to_string(t));
        // Eight rows that hold all eight required names leave no room for a repeated or an unknown
        // type.
        if (types->rows.size() != 8) report.Error(types->file, 0, 0, "兵种须正好八种");
    }
    if (const Table* generals = content.FindTable("Army/GeneralData")) {
        std::map<std::string, int> count;
        for (const auto& row : generals->rows) ++count[generals->Cell(row, "qualityName")];
        for (const char* quality : {"White", "Green", "Blue", "Purple", "Orange"})
            if (count[quality] < 5)
                report.Error(generals->file, 0, 0,
                             std::string(quality) + " 品阶的将领不足五位，一处敌境的四个将位会招不满");
    }
    if (const Table* enemies = content.FindTable("Army/EnemyData")) {
        // The fixed minimum is tied to the achievement named in the message; if its number of
        // victories changes, this must change with it.
        if (enemies->rows.size() < 6) report.Error(enemies->file, 0, 0, "敌境须至少六处（成就 1050 要打赢六场）");
        for (const auto& row : enemies->rows)
            for (const char* column : {"cost", "fight", "reward", "fightingPeriod"})
                if (Num(*enemies, row, std::string(column) + "_min") > Num(*enemies, row, std::string(column) + "_max"))
                    report.Error(enemies->file, row.line, 0, std::string(column) + " 的下限高于上限");
    }
    CheckAscending(content.FindTable("Army/EnemyAssetData"), "areaPoint", report);
    CheckAscending(content.FindTable("Army/ArmyQualityLuckyValueData"), "luckyValue", report);
    CheckAscending(content.FindTable("Army/ArmyInvestLuckyValueData"), "investValue", report);
    CheckAscending(content.FindTable("Army/ArmyResultFightLvData"), "compareValue", report);
    CheckAscending(content.FindTable("Army/ArmyResultFightAssetLvData"), "compareValue", report);
}

// The event panel draws the scene that the picture table names for the event's ID; an event without one
// would show no picture at all.
TABLEPACK_CHECK(events_scenes) {
    const Table* events = content.FindTable("DailyEvent/DailyEventData");
    if (!events) return;
    const auto& images = content.Images();
    for (const auto& row : events->rows) {
        // The picture key is built from the ID as it is written in the table: event 1001 looks for
        // "event_1001".
        const std::string key = "event_" + events->Cell(row, "ID");
        if (images.find(key) == images.end())
            report.Error(events->file, row.line, 0, "图片表里缺少这件奇遇的画：" + key);
    }
}

namespace {

/// The first of the words that the text holds, or null.
const std::string* WordIn(const std::string& text, const std::vector<std::string>& words) {
    // The order of the word list decides, not the position in the text: if a later word of the
    // list stands first in the sentence, the earlier one is still returned.
    const auto found = std::find_if(words.begin(), words.end(),
                                    [&](const std::string& word) { return text.find(word) != std::string::npos; });
    // The pointer leads into the caller's list, so that list must outlive the result. Passing a
    // temporary would leave it dangling.
    return found != words.end() ? &*found : nullptr;
}

/// Words that offer the hero a bride or praise him as a man: wrong in a heroine's life.
const std::string* BrideWord(const std::string& text) {
    // Static, because WordIn returns a pointer into this list that is read after the function has
    // returned.
    static const std::vector<std::string> kWords = {"姑娘", "小姐", "独女", "寡妇", "花魁", "潘安"};
    return WordIn(text, kWords);
}

/// Words that offer a groom: wrong in a hero's life, unless the bride is the hero's daughter, as when a
/// neighbour courts her for his son.
const std::string* GroomWord(const std::string& text) {
    static const std::vector<std::string> kWords = {"公子", "郎君", "鳏夫", "夫婿"};
    static const std::vector<std::string> kDaughter = {"闺女", "女儿", "令爱"};
    // A daughter word anywhere in the text excuses all groom words in it: "公子" alone is returned,
    // while a text that also says "闺女" gives null.
    return WordIn(text, kDaughter) ? nullptr : WordIn(text, kWords);
}

}  // namespace

// A heroine, whose partners are men, reads an event's "_male" telling where it has one. A story that
// offers the hero a bride needs that telling, the telling must offer none, and the hero's own story
// offers him no groom.
TABLEPACK_CHECK(events_told_for_heroine) {
    const Table* events = content.FindTable("DailyEvent/DailyEventData");
    if (!events) return;
    const auto& texts = content.Texts();
    for (const auto& row : events->rows)
        for (std::size_t c = 0; c < events->columns.size(); ++c) {
            // The types run parallel to the columns, and a "key" column is one whose cell names a
            // text. Other columns hold no prose to read.
            if (events->types[c] != "key") continue;
            const std::string& key = events->Cell(row, events->columns[c]);
            const auto base = texts.find(key);
            // Cells that are empty or name no text have nothing to judge and are passed over
            // without an error.
            if (key.empty() || base == texts.end()) continue;
            if (const std::string* word = GroomWord(base->second))
                report.Error(events->file, row.line, 0, key + " 讲给男主人公听，却说到了「" + *word + "」");
            const auto told = texts.find(key + "_male");
            // Once a "_male" telling exists, it is the one searched for bride words, and the base
            // text may keep its own, since the heroine does not read it.
            if (told != texts.end()) {
                if (const std::string* word = BrideWord(told->second))
                    report.Error(events->file, row.line, 0, key + "_male 讲给女主人公听，却说到了「" + *word + "」");
            } else if (const std::string* word = BrideWord(base->second)) {
                // Without a separate telling the heroine reads the base text, so a bride word
                // there is reported. A base text with "姑娘" fails here until its "_male" key
                // exists.
                report.Error(events->file, row.line, 0,
                             key + " 说到了「" + *word + "」，女主人公读来不对：另写一条 " + key + "_male");
            }
        }
}
