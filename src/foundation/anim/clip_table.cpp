/*
 * Turns the comma-separated clip table into engine clips and puts them into the runtime's library.
 * Load reads the bytes and hands them to Parse, which checks row by row and throws at the first
 * fault. Parse finishes the whole text before Load adds a clip, so a faulty table adds none.
 */
#include "foundation/anim/clip_table.h"

#include <set>

#include "engine/numbers.h"
#include "engine/runtime.h"
#include "engine/text.h"

namespace ClipTable {
namespace {

// The indexes count from 0 and the columns in errors from 1, hence the "+ 1" wherever one is
// reported.
enum Column { kName = 0, kLength, kLoop, kEvents, kColumns };

/// One line split at commas; no cell of this file holds a comma.
std::vector<std::string> Cells(std::string_view line) {
    std::vector<std::string> cells;
    for (auto& cell : engine::Split(line, ",")) cells.emplace_back(engine::TrimView(cell));
    return cells;
}

double Seconds(const std::string& text, int row, int column) {
    const auto value = engine::ParseDouble(text);
    if (!value || *value < 0) throw Error(row, column, "不是秒数：" + text);
    return *value;
}

std::vector<engine::ClipEvent> Events(const std::string& cell, double length, int row) {
    std::vector<engine::ClipEvent> events;
    if (cell.empty()) return events;
    for (const auto& item : engine::Split(cell, ";")) {
        // Only the first colon separates, so a name may contain further ones.
        const auto colon = item.find(':');
        if (colon == std::string::npos) throw Error(row, kEvents + 1, "事件应写作 时间:名称：" + item);
        engine::ClipEvent event{Seconds(std::string(engine::TrimView(item.substr(0, colon))), row, kEvents + 1),
                                std::string(engine::TrimView(item.substr(colon + 1)))};
        if (event.name.empty()) throw Error(row, kEvents + 1, "事件没有名称：" + item);
        // An event exactly at the end is accepted: with length 1.2, "1.2:Close" passes and
        // "1.3:Close" throws.
        if (event.time > length) throw Error(row, kEvents + 1, "事件在动画之外：" + item);
        events.push_back(std::move(event));
    }
    return events;
}

}  // namespace

Error::Error(int row, int column, const std::string& why)
    : std::runtime_error(std::string(kFile) + " 第" + std::to_string(row) + "行第" + std::to_string(column) + "列：" +
                         why),
      m_row(row),
      m_column(column) {}

std::vector<engine::Clip> Parse(std::string_view text) {
    std::vector<engine::Clip> clips;
    std::set<std::string> names;
    const auto lines = engine::Split(text, "\n");
    for (std::size_t i = 1; i < lines.size(); ++i) {  // the first line names the columns
        // Blank lines are skipped but still counted, so the number matches the line in the file.
        const int row = static_cast<int>(i) + 1;
        const auto line = engine::TrimView(lines[i]);
        if (line.empty()) continue;
        const auto cells = Cells(line);
        // The events cell may be left out, the three before it may not: "run,0.5" has two cells
        // and reports column 3.
        if (cells.size() < kEvents) throw Error(row, static_cast<int>(cells.size()) + 1, "缺少列");
        engine::Clip clip;
        clip.name = cells[kName];
        if (clip.name.empty()) throw Error(row, kName + 1, "动画没有名称");
        if (!names.insert(clip.name).second) throw Error(row, kName + 1, "动画名称重复：" + clip.name);
        // The length has to be read before the events, which are checked against it.
        clip.length = Seconds(cells[kLength], row, kLength + 1);
        if (cells[kLoop] != "yes" && cells[kLoop] != "no") throw Error(row, kLoop + 1, "循环应为 yes 或 no");
        clip.loop = cells[kLoop] == "yes";
        clip.events = Events(cells.size() > kEvents ? cells[kEvents] : std::string(), clip.length, row);
        clips.push_back(std::move(clip));
    }
    return clips;
}

void Load(engine::Runtime& runtime) {
    const auto bytes = runtime.GetPorts().files->ReadContent(kFile);
    if (!bytes) throw std::runtime_error(std::string("缺少动画表 ") + kFile);
    for (auto& clip : Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())))
        runtime.Clips().Add(std::move(clip));
}

}  // namespace ClipTable
