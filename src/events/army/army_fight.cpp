/*
 * Holds the rules and wording of a fight without touching the map or the hero's money.
 * ComputeFight turns the chosen types, the generals and the area's cost into two fight values and
 * an asset, drawing from the random source it is given. InvestLuck and QualityOf supply the luck
 * and quality of a general roll, and DriftRanking reshuffles the weakness ranks that ComputeFight
 * reads. The record's word methods build their texts from the stored result each time they are
 * called.
 */
#include "events/army/army_fight.h"

#include <algorithm>
#include <cmath>

#include "events/army/army_ctrl.h"
#include "events/common/events_context.h"

namespace events {

namespace {

constexpr int kSlots = 4;
constexpr float kSpreadMin = 0.95f, kSpreadMax = 1.05f;
constexpr float kRMin = 400, kRMax = 800;

std::string TypeName(int id) {
    const auto* row = ArmyTypeDataDBModel::Instance().Get(id);
    return row ? Tx(row->name) : std::string();
}

}  // namespace

// Round 1 costs the base itself, since the exponent is round - 1. With a base of 100 the rolls of
// one slot cost 100, 200, 400 and so on.
double ArmyFightAsk_GeneralItem_Data::GetRollCost(double baseMoney) const {
    return baseMoney * std::pow(2.0, round - 1);
}

std::vector<ArmyFightAsk_GeneralItem_Data> FreshGeneralSlots() {
    std::vector<ArmyFightAsk_GeneralItem_Data> slots(kSlots);
    slots.front().state = ArmyAddGeneralItemState::WaitAdd;
    return slots;
}

std::string QualityColor(ArmyGeneralQuality quality) {
    switch (quality) {
        case ArmyGeneralQuality::White: return "E9E2D0FF";
        case ArmyGeneralQuality::Green: return "4E9A6AFF";
        case ArmyGeneralQuality::Blue: return "3F6FB5FF";
        case ArmyGeneralQuality::Purple: return "8A4FA8FF";
        case ArmyGeneralQuality::Orange: return "D9822BFF";
        case ArmyGeneralQuality::None: break;
    }
    return "FFFFFFFF";
}

std::string GetColorName(const GeneralData& general) {
    // Drops the alpha digits of the table colour and adds full opacity again below.
    const std::string colour = QualityColor(general.quality).substr(0, 6);
    return "<color=#" + colour + "FF>" + Tx(general.name) + "</color>";
}

std::string ArmyFightRecordData::GetFightTitleWord_Record() const {
    return strTest + TxF("tx_code_armyRecordTitle", {Tx(enemyName), GetFightLvWord(), GetAssetLvWord()});
}

std::string ArmyFightRecordData::GetFightTitleWord_Hint() const {
    return strTest + TxF("tx_code_armyResultTitle", {Tx(enemyName), GetFightLvWord(), GetAssetLvWord()});
}

std::string ArmyFightRecordData::GetFightLvWord() const {
    const std::string key =
        GradeWordKey(ArmyResultFightLvDataDBModel::Instance().GetList(), fightValue_self - fightValue_enemy);
    return key.empty() ? std::string() : Tx(key);
}

std::string ArmyFightRecordData::GetAssetLvWord() const {
    // The floor of the first grade applies to the word only; the record's asset stays as paid.
    const std::string key = GradeWordKey(ArmyResultFightAssetLvDataDBModel::Instance().GetList(), fightAsset);
    return key.empty() ? std::string() : Tx(key);
}

std::string ArmyFightRecordData::GetFightValueWord() const {
    return TxF(tag_win ? "tx_ui_armyResultVS" : "tx_ui_armyResultVS_defeat",
               {std::to_string(static_cast<long long>(std::floor(fightValue_self))),
                std::to_string(static_cast<long long>(std::floor(fightValue_enemy)))});
}

std::string ArmyFightRecordData::GetFightAssetWord() const { return TxF("tx_ui_bankEearn", {Money(fightAsset)}); }

std::string ArmyFightRecordData::GetOvercomeWord() const {
    return std::to_string(static_cast<long long>(std::floor(coeficient_overcome))) + "%";
}

std::string ArmyFightRecordData::GetTypeWord() const {
    std::string word;
    for (std::size_t i = 0; i < listChooseTypeID.size(); ++i) word += (i ? " " : "") + TypeName(listChooseTypeID[i]);
    return word;
}

std::string ArmyFightRecordData::GetGeneralWord() const {
    std::string word;
    for (std::size_t i = 0; i < listGeneralItemDataID.size(); ++i) {
        const auto* general = GeneralDataDBModel::Instance().Get(listGeneralItemDataID[i]);
        // Lays the names out two to a line: a space after the first and third, a line break after
        // the second. The separator is added even when an id has no row.
        if (i == 1 || i == 3) word += " ";
        if (i == 2) word += "\n";
        if (general) word += GetColorName(*general);
    }
    return word;
}

FightOutcome ComputeFight(const FightInput& input, engine::Random& rng) {
    FightOutcome out;
    const double n = input.generalIDs;
    const double m = static_cast<double>(input.types.size());
    double sum = 0;
    for (const auto& chosen : input.types)
        for (const GeneralData* general : input.generals) sum += general->GetPropertyValue(chosen.type);
    // The mean property value over each pairing of a type with a general; with no types or no
    // generals it is 0, which avoids dividing by zero.
    out.G = (m > 0 && n > 0) ? sum / (m * n) : 0;
    out.P = std::pow(out.G * (0.08 * n + 1) / 100 - 0.5, 3);
    // The floor keeps the strength positive for weak armies. A mean of 80 with 4 generals gives P
    // = (80 * 1.32 / 100 - 0.5)^3, about 0.172, and S about 10.4; a mean of 0 would give a
    // negative S and ends at 0.01.
    out.S = std::max(50 * out.P + 1.8, 0.01);
    const double b = rng.Range(kSpreadMin, kSpreadMax);
    double rankSum = 0;
    for (const auto& chosen : input.types) rankSum += chosen.rank;
    const double H = m > 0 ? rankSum / m : 0;
    // Lower ranks count for more: types ranked 1, 2 and 3 average 2, so C is 10 * 0.55 = 5.5,
    // while an average of 12 gives 0.
    out.C = (12 - H) * 0.55;
    const double R = rng.Range(kRMin, kRMax);
    out.fightValue_self = std::floor(out.S * b * out.C * 1000);
    out.fightValue_enemy = std::floor(input.enemyFightValue);
    const double asset = out.S * b * out.C * (R * 1.3 * 0.002) * (input.cost * 0.15);
    // Both sides are already cut to whole numbers and the test is strict, so 1000.9 against 1000.2
    // is a tie, and a tie is lost.
    out.win = out.fightValue_self > out.fightValue_enemy;
    out.fightAsset = asset * (out.win ? input.winCoefficient : input.failCoefficient);
    return out;
}

float InvestLuck(const std::vector<ArmyInvestLuckyValueData>& rows, double cost) {
    // Searching from the back finds the highest threshold reached, provided the rows ascend. With
    // thresholds 0, 100 and 500, a cost of 300 takes the row of 100.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (it->investValue <= cost) return it->luckyValue;
    return 0;
}

ArmyGeneralQuality QualityOf(const std::vector<ArmyQualityLuckyValueData>& rows, float luck, int r) {
    const float value = luck + static_cast<float>(r);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (it->luckyValue <= value) return it->quality;
    return ArmyGeneralQuality::White;
}

void DriftRanking(std::vector<ArmyTypeData>& ranking, int hotSwing, engine::Random& rng) {
    // With hotSwing 2, ranks 1, 2, 3 that grow by 2, 0, 1 become 3, 2, 4, so the second type takes
    // the lead. With hotSwing 1 neighbours can at most draw level, and the order stays.
    for (auto& type : ranking) type.index += rng.Range(0, hotSwing + 1);
    // Written as pass + 1 < size because size() - 1 would wrap round on an empty list.
    for (std::size_t pass = 0; pass + 1 < ranking.size(); ++pass)
        for (std::size_t i = 0; i + 1 < ranking.size() - pass; ++i)
            if (ranking[i + 1].index < ranking[i].index) std::swap(ranking[i], ranking[i + 1]);
    for (std::size_t i = 0; i < ranking.size(); ++i) ranking[i].index = static_cast<int>(i) + 1;
}

}  // namespace events
