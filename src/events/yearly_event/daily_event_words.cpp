/*
 * Words the cash, reputation and mood changes of an event record, either as one line for an answer
 * or as separate lines for a result. Both builders take the cash from the record with the money
 * raise applied and pass a reputation through RaisedReputation, then fill localized templates. A
 * zero change adds no part.
 */
#include "events/yearly_event/daily_event_words.h"

#include "engine/numbers.h"
#include "events/common/events_context.h"

namespace events {

namespace {

constexpr const char* kPartGap = "  ";

struct PartKeys {
    const char* money;
    const char* reputation;
    const char* mood;
};
constexpr PartKeys kChoiceKeys{"tx_code_MoneyDaily_default", "tx_code_ReputarionDaily_default",
                               "tx_code_MoodDaily_default"};
constexpr PartKeys kResultKeys{"tx_code_MoneyDaily", "tx_code_ReputarionDaily", "tx_code_MoodDaily"};

std::string Signed(int value) { return (value > 0 ? "+" : "") + std::to_string(value); }

std::string MoneyPart(const char* key, double money) { return TxF(key, {(money > 0 ? "+" : "") + Grouped(money)}); }

}  // namespace

// Zero and losses return before the raise is applied. With a raise of 0.5, 5 gives 7.5 and so 8, 3
// gives 4.5 and so 4, while -5 stays -5.
int RaisedReputation(int reputation, float raise) {
    if (reputation <= 0) return reputation;
    const float raised = (1.0f + raise) * static_cast<float>(reputation);
    return engine::RoundToInt(static_cast<double>(raised));
}

std::string GetDefaultPropertyWord_Choice(const DailyEventChooseAndResultBase& record, const EffectRaises& raises) {
    std::string text;
    const double money = record.Money(raises.money);
    // The money part brings its own trailing gap and addPart puts another before the next part,
    // which makes the four spaces. With money alone, two spaces trail.
    if (money != 0) text += MoneyPart(kChoiceKeys.money, money) + kPartGap;
    auto addPart = [&text](const char* key, int value) {
        if (value == 0) return;
        if (!text.empty()) text += kPartGap;
        text += TxF(key, {Signed(value)});
    };
    addPart(kChoiceKeys.reputation, RaisedReputation(record.reputation, raises.reputation));
    addPart(kChoiceKeys.mood, record.mood);
    return text;
}

std::string GetDefaultPropertyWord_Result(const DailyEventChooseAndResultBase& record, const EffectRaises& raises) {
    const double money = record.Money(raises.money);
    if (money == 0 && record.reputation == 0 && record.mood == 0) return {};
    std::string text;
    auto addLine = [&text](const std::string& part) {
        if (!text.empty()) text += "\n";
        text += part;
    };
    if (money != 0) addLine(MoneyPart(kResultKeys.money, money));
    if (record.reputation != 0)
        addLine(TxF(kResultKeys.reputation, {Signed(RaisedReputation(record.reputation, raises.reputation))}));
    if (record.mood != 0) addLine(TxF(kResultKeys.mood, {Signed(record.mood)}));
    return text;
}

}  // namespace events
