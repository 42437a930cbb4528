// The scenario table: one row per scenario, with its texts, pictures and the weekdays that offer it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "events/common/event_types.h"
#include "foundation/tables/abstract_db_model.h"
#include "tsl/ordered_map.h"

namespace events {

/// The exact enumeration name of a season ("S1"), or None.
Drama_Season ParseSeason(std::string_view name);
/// The exact enumeration name of a weekday ("D1"), or None.
Time_Day ParseDay(std::string_view name);

class DramaSeasonData : public AbstractEntity {
public:
    std::string seasonEnumName;
    std::string arrDays;
    std::string dramaName;
    std::string beginBg;
    std::string beginIcon;
    std::string beginBtn;
    std::string rankIcon;
    std::string bgTx;
    std::string banTx;
    std::string specialDesTx;
    std::string openTx;
    std::string goalTx;
    std::string leaveEarlyTx;
    std::string resultTitleTx;
    std::string resultTx_1;
    std::string resultTx_2;

    // Set by the post-load step.
    Drama_Season season = Drama_Season::None;
    std::vector<Time_Day> listDays;

    /// Parses `seasonEnumName` and `arrDays` (";"-separated weekday names; others skipped).
    void Parse();
};

class DramaSeasonDataDBModel : public AbstractDBModel<DramaSeasonDataDBModel, DramaSeasonData> {
public:
    std::string FileName() const override { return "Drama/DramaSeasonData.data"; }
    DramaSeasonData MakeEntity(ReadExcel::GameDataTableParser& parse) override;

    /// Parses each row and indexes it by season and by each of its weekdays (file order, one row each).
    void Init();
    /// The row of a weekday, or null.
    const DramaSeasonData* GetData(Time_Day day) const;
    /// The row of a season, or null.
    const DramaSeasonData* GetSeason(Drama_Season season) const;

    /// Season to row, in file order.
    tsl::ordered_map<Drama_Season, const DramaSeasonData*> dicSeasonDatas;
    std::map<Time_Day, const DramaSeasonData*> dicDatas;

private:
    bool m_init = false;
};

}  // namespace events
