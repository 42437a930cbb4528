// A fight of the army campaign as plain data: the general slots of an area, the record of one battle,
// and the rules that turn chosen types and rolled generals into fight values and an asset.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/random.h"
#include "events/army/army_tables.h"

namespace events {

class ArmyArea;

enum class ArmyAddGeneralItemState : std::int32_t { None = 0, Hide = 1, WaitAdd = 2, Added = 3 };

/// One general slot of an area.
struct ArmyFightAsk_GeneralItem_Data {
    std::optional<GeneralData> generalData;
    ArmyAddGeneralItemState state = ArmyAddGeneralItemState::Hide;
    /// The number of the slot's next roll.
    double round = 1;

    /// The price of the next roll: the base, doubled for each roll before.
    double GetRollCost(double baseMoney) const;
};

/// Four fresh slots: the first waits for a general, the others are hidden.
std::vector<ArmyFightAsk_GeneralItem_Data> FreshGeneralSlots();

/// One battle, from the battle until its result has been shown.
class ArmyFightRecordData {
public:
    /// Put in front of the fight titles; only a debug switch fills it.
    std::string strTest;
    ArmyArea* armyArea = nullptr;
    /// The enemy's name key, kept so that the record tells its fight after the area is gone.
    std::string enemyName;
    bool tag_win = false;
    double fightAsset = 0;
    double coeficient_overcome = 0;
    std::vector<int> listChooseTypeID;
    std::vector<int> listGeneralItemDataID;
    double fightValue_enemy = 0;
    double fightValue_self = 0;

    std::string GetFightTitleWord_Record() const;
    std::string GetFightTitleWord_Hint() const;
    std::string GetFightLvWord() const;
    std::string GetAssetLvWord() const;
    std::string GetFightValueWord() const;
    std::string GetFightAssetWord() const;
    std::string GetOvercomeWord() const;
    std::string GetTypeWord() const;
    std::string GetGeneralWord() const;
};

/// The colour of a general quality as RRGGBBAA; opaque white outside White to Orange.
std::string QualityColor(ArmyGeneralQuality quality);
/// A general's name in its quality colour, as rich text.
std::string GetColorName(const GeneralData& general);

/// What a battle is computed from.
struct FightInput {
    /// The chosen types, each with its weakness rank in the area.
    struct ChosenType {
        ArmyType type = ArmyType::None;
        int rank = 0;
    };
    std::vector<ChosenType> types;
    std::vector<const GeneralData*> generals;
    /// The number of general ids of the area.
    int generalIDs = 0;
    double enemyFightValue = 0;
    double cost = 0;
    double winCoefficient = 0;
    double failCoefficient = 0;
};

struct FightOutcome {
    double G = 0, P = 0, S = 0, C = 0;
    double fightValue_self = 0;
    double fightValue_enemy = 0;
    bool win = false;
    double fightAsset = 0;
};

/// The battle: two draws, the spread b and then R.
FightOutcome ComputeFight(const FightInput& input, engine::Random& rng);

/// The investment luck of an area's cost: from the last row, the first whose threshold is at most it.
float InvestLuck(const std::vector<ArmyInvestLuckyValueData>& rows, double cost);
/// A general's quality for a luck and a draw r in [0, 100): from the last row, the first whose value is
/// at most luck + r; White when none is.
ArmyGeneralQuality QualityOf(const std::vector<ArmyQualityLuckyValueData>& rows, float luck, int r);
/// The yearly drift of a weakness ranking: each rank grows by 0 to hotSwing, then the list is sorted
/// (equal ranks keep their order) and numbered again from 1.
void DriftRanking(std::vector<ArmyTypeData>& ranking, int hotSwing, engine::Random& rng);

}  // namespace events
