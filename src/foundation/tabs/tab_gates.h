// Tabs of the game screen that carry a money gate: the bank, the club and the army. The foundation
// knows no game folder, so the life's hub hands in what the gates read and how a refusal is told.
#pragma once

#include <functional>
#include <string>

#include "foundation/sound/sound_type.h"
#include "foundation/tabs/tab_ctrl_normal.h"

struct TabGates {
    static TabGates& Instance();

    /// The hero's total assets.
    std::function<double()> totalMoney;
    /// The assets from which bank and army open (1e9 by default).
    std::function<double()> openBankLimit;
    /// The one flag of the life that, once a gate has passed, opens all three.
    std::function<bool&()> openBBC;
    /// Whether the scenario bans the army.
    std::function<bool()> armyBanned;
    /// Queues a message of the life with its sound and shows the next message at once.
    std::function<void(const std::string& text, SoundType sound)> showHint;
};

namespace TabGateLimits {
inline constexpr double kClub = 1e8;
}

class TabBase_Normal_Bank : public TabBase_Normal {
public:
    using TabBase_Normal::TabBase_Normal;
    bool ShowCondition(TabBase_Normal* targetTab) override;
};

class TabBase_Normal_Club : public TabBase_Normal {
public:
    using TabBase_Normal::TabBase_Normal;
    bool ShowCondition(TabBase_Normal* targetTab) override;
};

/// Refuses without a word when money is short, as it always has; the scenario ban has its message.
class TabBase_Normal_Army : public TabBase_Normal {
public:
    using TabBase_Normal::TabBase_Normal;
    bool ShowCondition(TabBase_Normal* targetTab) override;
};

class TabBase_Normal_TimePerson : public TabBase_Normal {
public:
    using TabBase_Normal::TabBase_Normal;
    bool ShowCondition(TabBase_Normal* targetTab) override;
};
