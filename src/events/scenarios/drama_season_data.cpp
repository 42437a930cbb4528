/*
 * Reads the scenario season rows and makes them searchable by season and by day. MakeEntity stores
 * the cells as plain text, then Init has each row parse its season and days and files it in two
 * lookup maps. GetData and GetSeason only read those maps, so they find nothing until Init has
 * run.
 */
#include "events/scenarios/drama_season_data.h"

#include <array>
#include <utility>

#include "engine/text.h"

namespace events {

namespace {

// Names are matched exactly, so "s1" is not S1. A new season needs an entry here and a larger
// array size.
constexpr std::array<std::pair<std::string_view, Drama_Season>, 7> kSeasonNames{{
    {"S1", Drama_Season::S1},
    {"S2", Drama_Season::S2},
    {"S3", Drama_Season::S3},
    {"S4", Drama_Season::S4},
    {"S5", Drama_Season::S5},
    {"S6", Drama_Season::S6},
    {"S7", Drama_Season::S7},
}};

constexpr std::array<std::pair<std::string_view, Time_Day>, 7> kDayNames{{
    {"D1", Time_Day::D1},
    {"D2", Time_Day::D2},
    {"D3", Time_Day::D3},
    {"D4", Time_Day::D4},
    {"D5", Time_Day::D5},
    {"D6", Time_Day::D6},
    {"D7", Time_Day::D7},
}};

}  // namespace

Drama_Season ParseSeason(std::string_view name) {
    for (const auto& [text, season] : kSeasonNames)
        if (text == name) return season;
    return Drama_Season::None;
}

Time_Day ParseDay(std::string_view name) {
    for (const auto& [text, day] : kDayNames)
        if (text == name) return day;
    return Time_Day::None;
}

void DramaSeasonData::Parse() {
    season = ParseSeason(seasonEnumName);
    // Cleared first, so that parsing a row again doesn't double its days.
    listDays.clear();
    for (const auto& part : engine::Split(arrDays, ";")) {
        const Time_Day day = ParseDay(part);
        // Unknown names are skipped: "D1;X;D3" gives D1 and D3.
        if (day != Time_Day::None) listDays.push_back(day);
    }
}

DramaSeasonData DramaSeasonDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    auto text = [&parse](const char* column) { return Util::ToText(parse.GetFieldValue(column)); };
    DramaSeasonData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.seasonEnumName = text("seasonEnumName");
    row.arrDays = text("arrDays");
    row.dramaName = text("dramaName");
    row.beginBg = text("beginBg");
    row.beginIcon = text("beginIcon");
    row.beginBtn = text("beginBtn");
    row.rankIcon = text("rankIcon");
    row.bgTx = text("bgTx");
    row.banTx = text("banTx");
    row.specialDesTx = text("specialDesTx");
    row.openTx = text("openTx");
    row.goalTx = text("goalTx");
    row.leaveEarlyTx = text("leaveEarlyTx");
    row.resultTitleTx = text("resultTitleTx");
    row.resultTx_1 = text("resultTx_1");
    row.resultTx_2 = text("resultTx_2");
    return row;
}

void DramaSeasonDataDBModel::Init() {
    // The maps are built once; later calls change nothing.
    if (m_init) return;
    m_init = true;
    for (auto& row : m_lst) {
        // Must come before the filing below, which uses the parsed season and days as keys.
        row.Parse();
        // The maps point into m_lst, so the list must not grow or be reordered afterwards. When
        // two rows share a season or a day, the later row wins.
        dicSeasonDatas[row.season] = &row;
        for (const Time_Day day : row.listDays) dicDatas[day] = &row;
    }
}

const DramaSeasonData* DramaSeasonDataDBModel::GetData(Time_Day day) const {
    // Uses find, so asking for a day without a season adds no entry and gives null.
    const auto found = dicDatas.find(day);
    return found == dicDatas.end() ? nullptr : found->second;
}

const DramaSeasonData* DramaSeasonDataDBModel::GetSeason(Drama_Season season) const {
    const auto found = dicSeasonDatas.find(season);
    return found == dicSeasonDatas.end() ? nullptr : found->second;
}

}  // namespace events
