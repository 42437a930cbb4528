// Partner 3007 has no skill of its own: as a spouse it imitates another partner's skill, chosen from two
// candidates, and chooses again every fifth year while its own level rises to 4. It is only ever a first
// spouse, and leaves as soon as anyone else is married.
#pragma once

#include <memory>
#include <string>

#include "family/partners/fere_person_base.h"

namespace family {

/// The imitated skill copy: owned by 3007; a copy of 3007 imitates nothing.
class OwnedFere : public std::unique_ptr<FerePersonBase> {
public:
    OwnedFere() = default;
    OwnedFere(const OwnedFere&) : std::unique_ptr<FerePersonBase>() {}
    OwnedFere& operator=(const OwnedFere&) = delete;
    OwnedFere& operator=(std::unique_ptr<FerePersonBase> other) {
        std::unique_ptr<FerePersonBase>::operator=(std::move(other));
        return *this;
    }
};

class FerePs_3007 : public FereClass<FerePs_3007> {
public:
    static constexpr int kMaxLevel = 4;
    /// Yearly calls between two level rises, and between two choices.
    static constexpr int kHoldYears = 3;

    std::int32_t lv = 1;
    bool tag_showDivorceWord = false;
    std::int32_t holdingTime = 0;
    std::int32_t holdingTime_skill = 0;
    OwnedFere otherFere;
    std::string shortSkillBackup;

    bool MarryCondition() override;
    void Marry() override;
    void Divorce() override;
    void CheckAppearCondition() override;

    /// Makes a copy the imitated skill.
    void BecomeTargetFere(std::unique_ptr<FerePersonBase> copy);
    void Imitate();
    void PlusSkillTimeCal();
    /// The level step alone; nothing calls it.
    void PlusLvTimeCal();
    /// The yearly summary text: the imitated name in the saved short text, once a choice was made.
    std::string SummaryText() const;
    /// A leaving 3007 that imitates 2001 leaves its price in place.
    void IgnoreResetPriceOfImitated();

private:
    /// The short text with the imitated partner's name, or empty before a choice.
    std::string m_imitatedText;
};

}  // namespace family
