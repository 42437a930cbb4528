/*
 * Decides whether the gated tabs may be shown, using functions handed in through one shared
 * TabGates object. The tab group calls ShowCondition before it switches; false leaves the current
 * tab in place. Passing a money gate also sets a shared flag, so asking the condition can change
 * state.
 */
#include "foundation/tabs/tab_gates.h"

#include <stdexcept>

#include "engine/runtime.h"
#include "foundation/language/multi_language_ctrl.h"

namespace {

// Turns a function that was not supplied into a logic_error carrying its name, rather than an
// empty call.
template <class Function>
const Function& Wired(const Function& function, const char* name) {
    if (!function) throw std::logic_error(std::string("tab gate not wired: ") + name);
    return function;
}

/// Passes, and opens the flag for the rest of the life, when the assets reach the limit or the flag
/// is already set.
bool PassMoneyGate(double limit) {
    auto& gates = TabGates::Instance();
    bool& open = Wired(gates.openBBC, "openBBC")();
    // Assets of 2e8 pass the club's 1e8 and set the flag; the bank then opens too, even with a
    // limit of 1e9.
    if (Wired(gates.totalMoney, "totalMoney")() >= limit || open) {
        open = true;
        return true;
    }
    return false;
}

void Refuse(const char* key) {
    Wired(TabGates::Instance().showHint, "showHint")(Util::ToLanguageText(key), SoundType::PopTab);
}

double OpenBankLimit() { return Wired(TabGates::Instance().openBankLimit, "openBankLimit")(); }

}  // namespace

TabGates& TabGates::Instance() { return engine::Runtime::Current().Single<TabGates>(); }

bool TabBase_Normal_Bank::ShowCondition(TabBase_Normal* /*targetTab*/) {
    if (PassMoneyGate(OpenBankLimit())) return true;
    Refuse("tx_ui_code_cantEnterBank");
    return false;
}

bool TabBase_Normal_Club::ShowCondition(TabBase_Normal* /*targetTab*/) {
    if (PassMoneyGate(TabGateLimits::kClub)) return true;
    Refuse("tx_code_cantEnterBBCTip");
    return false;
}

bool TabBase_Normal_Army::ShowCondition(TabBase_Normal* /*targetTab*/) {
    // The ban comes first, so the open flag cannot override it.
    if (Wired(TabGates::Instance().armyBanned, "armyBanned")()) {
        Refuse("tx_ui_drama_funtionBanned");
        return false;
    }
    return PassMoneyGate(OpenBankLimit());
}

bool TabBase_Normal_TimePerson::ShowCondition(TabBase_Normal* /*targetTab*/) { return true; }
