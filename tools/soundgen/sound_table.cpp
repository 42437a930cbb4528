/*
 * Turns the sound table's CSV text into rows of cells and compares those rows with the clips that
 * recipes make. CheckSoundTable parses first; a failed parse or a wrong header ends the check with
 * that one problem, since the columns could not be relied on after it. Otherwise problems gather
 * row by row, followed by the clips that no row names. ParseCsv keeps no state between calls and
 * knows nothing of the columns.
 */
#include "soundgen/sound_table.h"

#include <map>
#include <stdexcept>

#include "soundgen/text.h"

namespace soundgen {

namespace {

// Column names, types and one row of descriptions come before the data.
constexpr std::size_t kHeaderRows = 3;
constexpr std::string_view kRequired = "Click";

}  // namespace

// Walks the text once, with `quoted` telling whether commas and line breaks are data. `any`
// records that the row has had a comma or a quote: a blank line gives no row, while a line holding
// just "" gives a row with one empty cell, and "a," gives two cells.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false, any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"')
                cell += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                cell += '"', ++i;
            else
                quoted = false;
        } else if (c == '"') {
            quoted = any = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            // Takes \r\n as one line break; a lone \r or \n ends the row too.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            if (any || !cell.empty()) row.push_back(std::move(cell));
            if (!row.empty()) rows.push_back(std::move(row));
            row.clear();
            cell.clear();
            any = false;
        } else {
            cell += c;
        }
    }
    if (quoted) throw std::invalid_argument("a quoted cell is never closed");
    // The last line may end without a line break, so its cell and row are stored here.
    if (any || !cell.empty()) row.push_back(std::move(cell));
    if (!row.empty()) rows.push_back(std::move(row));
    return rows;
}

std::vector<std::string> CheckSoundTable(std::string_view csv, const std::set<std::string>& clips) {
    std::vector<std::string> problems;
    std::vector<std::vector<std::string>> rows;
    try {
        rows = ParseCsv(csv);
    } catch (const std::invalid_argument& error) {
        return {error.what()};
    }
    if (rows.size() < kHeaderRows || rows[0] != std::vector<std::string>{"ID", "SoundName", "Remarks"})
        return {"row 1: the columns must be ID, SoundName, Remarks"};
    std::map<std::string, std::size_t> idRows, nameRows;
    std::set<std::string> named;
    for (std::size_t r = kHeaderRows; r < rows.size(); ++r) {
        const std::vector<std::string>& row = rows[r];
        const std::string where = "row " + std::to_string(r + 1) + ": ";
        // A row of the wrong width is left out of `named`, so its clip can also turn up below as
        // having no row.
        if (row.size() != 3) {
            problems.push_back(where + "has " + std::to_string(row.size()) + " cells, not 3");
            continue;
        }
        // "1001.5" is cut to 1001, differs from itself and is reported; text that is no number
        // gives nullopt, which is tested before the value is read.
        const std::optional<double> id = ToNumber(row[0]);
        if (!id || *id != static_cast<double>(static_cast<int>(*id)))
            problems.push_back(where + "ID " + Quote(row[0]) + " is no whole number");
        // emplace keeps the first entry, so a third use of an ID still points to the row that had
        // it first.
        if (const auto [at, added] = idRows.emplace(row[0], r + 1); !added)
            problems.push_back(where + "ID " + row[0] + " is already used in row " + std::to_string(at->second));
        if (const auto [at, added] = nameRows.emplace(row[1], r + 1); !added)
            problems.push_back(where + "SoundName " + row[1] + " is already used in row " + std::to_string(at->second));
        if (!clips.contains(row[1])) problems.push_back(where + "no recipe makes a clip named " + Quote(row[1]));
        named.insert(row[1]);
    }
    for (const std::string& clip : clips)
        if (!named.contains(clip)) problems.push_back("the clip " + Quote(clip) + " has no row");
    if (!named.contains(std::string(kRequired)))
        problems.push_back("the table has no row for Click, which stands in for any missing sound");
    return problems;
}

}  // namespace soundgen
