/*
 * Works out what an industry costs, is worth and returns, and parses the table rows behind those
 * sums. A copied row becomes live through Init; after that, upgrades and downgrades move cur_Value
 * by amounts from the multiplier table, while GetIncome either pays a year's result or carries it
 * in cur_Incom. The carried balance then feeds the sale price, the downgrade cash and the test for
 * closing. A parsed row has no usable type until the model's own Init has run.
 */
#include "economy/industry/industry_data.h"

#include <cmath>

namespace economy {

namespace {

/// The multiplier of the step from `level`, or nothing past the table.
const UpCount* StepRow(std::int32_t level) {
    // Rows are found by position and not by their ID, so the table has to list the steps in order
    // from level 0.
    const auto& steps = UpCountDBModel::Instance().GetList();
    if (level < 0 || static_cast<std::size_t>(level) >= steps.size()) return nullptr;
    return &steps[static_cast<std::size_t>(level)];
}

/// price × multiplier in single precision (the 64-bit multiplier first made a float), floored.
double StepCost(float price, std::int32_t level) {
    const UpCount* step = StepRow(level);
    if (!step) return 0;
    return std::floor(static_cast<double>(price * static_cast<float>(step->upCount)));
}

}  // namespace

void IndustryData::Init() {
    cur_BuildTime = buildTime;
    // The copy still stands at level 0, so UpLevel adds the cost of row 0 as the build cost and
    // makes it level 1. It also counts one upgrade, which is why the yearly count is cleared after
    // it and not before.
    UpLevel();
    cur_Incom = 0;
    cur_Upleve_Round = 0;
}

double IndustryData::GetUpCost() const {
    if (cur_level > kPricedLevels - 1) return 0;
    return StepCost(price, cur_level);
}

std::int32_t IndustryData::UpLevel() {
    // The cost depends on cur_level, so it is added before the level moves.
    cur_Value += GetUpCost();
    cur_level += 1;
    cur_Upleve_Round += 1;
    return cur_level;
}

double IndustryData::GetDownValue() const {
    if (cur_level < 2) return 0;
    // The row below the current level is the one the last upgrade used: at level 3 it is row 2,
    // the step from 2 to 3.
    return StepCost(price, cur_level - 1);
}

double IndustryData::GetDownEarn() const {
    if (cur_level <= 1) return 0;
    const double earn = GetDownValue() + cur_Incom;
    return earn < 0 ? 0 : earn;
}

// GetDownEarn has to be read before this call, which changes both level and balance. With 300 to
// give back, a carried -120 is cleared and the cash was 180; a carried -400 becomes -100 and the
// cash was 0.
void IndustryData::DownLevel() {
    const double value = GetDownValue();
    cur_Value -= value;
    if (value > -cur_Incom) {
        cur_Incom = 0;
    } else {
        cur_Incom += value;
    }
    cur_level -= 1;
}

double IndustryData::GetSaleMoney() const { return cur_level <= 0 ? 0 : cur_Value + cur_Incom; }

double IndustryData::GetRealVale() const { return std::floor(cur_Value + cur_Incom); }

void IndustryData::SupIndustry(double supMoney) {
    cur_Incom += supMoney;
    if (cur_Incom > 0) cur_Incom = 0;
}

void IndustryData::NextYear() {
    if (cur_BuildTime > 0) cur_BuildTime -= 1;
    cur_Upleve_Round = 0;
}

float IndustryData::DrawRate(const IncomeDraw& draw, engine::Random& random) const {
    if (draw.firstYear) return income_max;
    float rate = random.Range(income_min, income_max);
    if (draw.warm) {
        const float width = income_max - income_min;
        // A range of -0.2 to 0.3 puts this floor at -0.125. Bonuses are added after the redraw, so
        // they cannot lift a low draw over it.
        const float floorRate = static_cast<float>(income_min + width * 0.15);
        while (rate < floorRate) rate = random.Range(income_min, income_max);
    }
    rate += static_cast<float>(draw.talentBonus);
    if (ID == 1003) rate += static_cast<float>(draw.bonus1003);
    if (ID == 1008) rate += static_cast<float>(draw.bonus1008);
    return rate;
}

// Carried losses are settled before anything is paid. With a value of 1000 and -300 carried, a
// rate of 0.5 draws 500 and pays 200, while a rate of 0.25 draws 250, pays nothing and leaves -50
// carried.
double IndustryData::GetIncome(const IncomeDraw& draw, engine::Random& random) {
    const float rate = DrawRate(draw, random);
    last_Incom = std::floor(cur_Value * rate);
    double balance = last_Incom + cur_Incom;
    if (balance > 0) {
        cur_Incom = 0;
        return balance;
    }
    if (draw.protect && CheckWillClose(balance)) {
        // The second draw takes no bonuses and replaces last_Incom; the balance carried from
        // earlier years still counts against it.
        last_Incom = std::floor(cur_Value * random.Range(0.0f, income_max));
        balance = last_Incom + cur_Incom;
    }
    // Even a protected year that came out positive is carried: it is paid with next year's draw.
    cur_Incom = balance;
    return 0;
}

bool IndustryData::CheckWillClose(double t_Incom) const { return cur_Value + t_Incom < cur_Value * stop_K; }

bool IndustryData::CheckOpenState(double brokenRate) const {
    // A stop_K of 0.5 and a brokenRate of 25 give a line of 0.75: at a value of 1000, a carried
    // -250 stays open and -251 closes.
    const float line = stop_K + static_cast<float>(brokenRate / 100);
    return !(cur_Value + cur_Incom < cur_Value * line);
}

IndustryData IndustryDataDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    IndustryData row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.name = Util::ToText(parse.GetFieldValue("name"));
    row.strIndustryType = Util::ToText(parse.GetFieldValue("strIndustryType"));
    row.buildTime = Util::ToInt(parse.GetFieldValue("buildTime"));
    row.price = Util::ToFloat(parse.GetFieldValue("price"));
    row.income_min = Util::ToFloat(parse.GetFieldValue("income_min"));
    row.income_max = Util::ToFloat(parse.GetFieldValue("income_max"));
    row.stop_K = Util::ToFloat(parse.GetFieldValue("stop_K"));
    row.sale_K = Util::ToFloat(parse.GetFieldValue("sale_K"));
    row.levelMax_Round = Util::ToInt(parse.GetFieldValue("levelMax_Round"));
    row.level_Max = Util::ToInt(parse.GetFieldValue("level_Max"));
    row.iconPath = Util::ToText(parse.GetFieldValue("iconPath"));
    row.build_iconPath = Util::ToText(parse.GetFieldValue("build_iconPath"));
    row.open_iconPath = Util::ToText(parse.GetFieldValue("open_iconPath"));
    row.tag_show = Util::ToBool(parse.GetFieldValue("tag_show"));
    row.des_content = Util::ToText(parse.GetFieldValue("des_content"));
    row.tip = Util::ToText(parse.GetFieldValue("tip"));
    return row;
}

void IndustryDataDBModel::Init() {
    for (auto& row : m_lst) row.industryType = ParseType(row.strIndustryType);
}

IndustryData* IndustryDataDBModel::GetMutable(std::int32_t id) {
    const auto found = m_dic.find(id);
    // This is the shared table row itself. Copies cloned from it earlier do not follow a change
    // made here.
    return found == m_dic.end() ? nullptr : &m_lst[found->second];
}

core::ChildPropertyType IndustryDataDBModel::ParseType(const std::string& text) {
    using core::ChildPropertyType;
    if (text == "None") return ChildPropertyType::None;
    if (text == "Scholar") return ChildPropertyType::Scholar;
    if (text == "Farmer") return ChildPropertyType::Farmer;
    if (text == "Artisan") return ChildPropertyType::Artisan;
    if (text == "Merchant") return ChildPropertyType::Merchant;
    return ChildPropertyType::None;
}

UpCount UpCountDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    UpCount row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.upCount = Util::ToLong(parse.GetFieldValue("upCount"));
    return row;
}

LandCost LandCostDBModel::MakeEntity(ReadExcel::GameDataTableParser& parse) {
    LandCost row;
    row.ID = Util::ToInt(parse.GetFieldValue("ID"));
    row.costPrice = Util::ToLong(parse.GetFieldValue("costPrice"));
    return row;
}

}  // namespace economy
