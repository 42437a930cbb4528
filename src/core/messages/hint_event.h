// The message record of both message chains, and the kinds that decide how a chain shows it.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "core/shared_enums.h"
#include "engine/object.h"

enum class SoundType;
namespace family {
class FerePersonBase;
}

namespace core {

/// How the life's chain shows an information message.
enum class HintType_GameOther : std::int32_t {
    None = 0,
    Common = 1,
    CashNotEnough = 2,
    BBC = 3,
    ShowChallengeBtn = 4,
    TreasureSkill = 5,
    FereEncounter = 6,
    AssetLvHint = 7,
    Mood = 8,
    FereCombineTip = 9,
    Banquet = 10,
    Default_Left = 11,
};

/// How the menu's chain shows a message.
enum class HintType_MainOther : std::int32_t {
    None = 0,
    Common = 1,
    TalentNotEnough = 2,
    DiamondNotEnough = 3,
    BuyDiamond = 4,
    GetTalentPoint = 5,
    GetDiamond = 6,
    Achievement = 7,
    FereWord = 8,
    HookOffIncomeTip = 9,
    HookOffIncomeTipAD = 10,
    HookReward = 11,
    Announcement = 12,
};

/// Extra data of a message: nothing, a boxed number (an event id, an asset level) or a partner.
using HintParam = std::variant<std::monostate, int, engine::Ref<family::FerePersonBase>>;

/// One queued message. Its text is already looked up and formatted.
struct HintEvent {
    std::string text;
    bool ifPlaySound = true;
    BBCHint hint_BBCtype = BBCHint::BBC_Normal;  ///< not read by the chain
    bool tag_showChallengeBtn = false;           ///< not read by the chain
    HintType_GameOther type_gameOther = HintType_GameOther::None;
    HintType_MainOther type_mainOther = HintType_MainOther::None;
    SoundType soundType{};  ///< SoundType::None is 0
    HintParam param;

    /// The boxed number of `param`, or nothing.
    const int* ParamInt() const { return std::get_if<int>(&param); }
};

/// A menu message spoken by a partner's portrait.
struct HintWithFereEvent {
    std::string text;
    int ID = 0;  ///< the partner id
    bool tag_turnOver = false;
    SoundType soundType{};
};

}  // namespace core
