// A partner: a person the hero can meet, date and marry during a life. One class per partner id supplies
// its marriage condition, its skill and how it enters the dating list; this base holds everything they
// share: the table's words and pictures, good feeling, the marriage and divorce bookkeeping, jealousy and
// the yearly summary line.
//
// The table loader keeps one loaded partner per id for the process; each life works on its own copies
// (Clone), which the dating controller owns until the life ends. A spouse's children belong to it: the
// ones being born, then the ones growing up, who stay with it when they leave in a divorce.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/hero/player.h"
#include "engine/object.h"
#include "family/children/child_entity.h"
#include "family/partners/fere_string_to_struct.h"
#include "foundation/save/save_enums.h"
#include "foundation/sound/sound_type.h"

namespace family {

class FerePersonData;
class ChildEntity;
class DateItem;
class FerePs_3007;

/// An object whose copy is a new object: copying gives a fresh life token.
class CopyableObject : public engine::Object {
public:
    CopyableObject() = default;
    CopyableObject(const CopyableObject&) : engine::Object() {}
    CopyableObject& operator=(const CopyableObject&) = delete;
};

/// A link that a copy does not take over: the copy starts unlinked.
template <class T>
class LinkRef : public engine::Ref<T> {
public:
    using engine::Ref<T>::Ref;
    LinkRef() = default;
    LinkRef(const LinkRef&) : engine::Ref<T>() {}
    LinkRef& operator=(T* object) {
        engine::Ref<T>::operator=(engine::Ref<T>(object));
        return *this;
    }
    LinkRef& operator=(const LinkRef& other) {
        engine::Ref<T>::operator=(other);
        return *this;
    }
};

/// A spouse's own children; a copy of the spouse has none.
class ChildList : public std::vector<std::unique_ptr<ChildEntity>> {
public:
    ChildList() = default;
    ChildList(const ChildList&) : std::vector<std::unique_ptr<ChildEntity>>() {}
    ChildList(ChildList&&) = default;
    ChildList& operator=(const ChildList&) = delete;
    ChildList& operator=(ChildList&&) = default;
};

class FerePersonBase : public CopyableObject {
public:
    FerePersonBase() = default;
    ~FerePersonBase() override;
    /// The deep copy of Clone: everything but the dating card, spouse 3007 and the children.
    FerePersonBase(const FerePersonBase& other) = default;
    FerePersonBase& operator=(const FerePersonBase&) = delete;

    // --- Identity and the table's words ------------------------------------------------------------------
    const FerePersonData* oriData = nullptr;
    std::int32_t ID = 0;
    std::string name_male, name_female;
    ::Sex sex = ::Sex::Female;
    core::PropertyBase property;
    std::int32_t fullSkillParamCount = 0;
    std::vector<FereStringToStruct> listFereStringToStruct;
    std::int32_t curSkillLevel = 1;
    bool tag_combine = false;
    std::string appearWords;
    std::string marryConditionLogic;
    bool tag_default = false;
    bool tag_roll = false;
    /// Entered this life's dating list.
    bool tag_Show = false;
    bool tag_Marry = false;
    std::string rejectionWords_male, rejectionWords_famale;
    std::string afterMarriagePropertyWords;
    std::string afterMarriageWords_male, afterMarriageWords_female;
    /// 0..99 while dating, 100 once married.
    std::int32_t curGoodFeeling = 0;
    std::int32_t goodFeeling_Max = 0, goodFeeling_Min = 0;
    bool tag_showSPropertyLogic = false;
    /// The short skill text; "？" stands for the skill value.
    std::string sPropertyLogic;
    bool tag_unlockMarriageLogic = false;
    std::string strSpritePath_male, strSpritePath_female;
    std::string strHalfSpritePath_male, strHalfSpritePath_female;
    std::string iconHeadPath_male, iconHeadPath_female;
    float rollWeight = 0;
    float rollRate = 0;
    std::string meetWords_male, meetWords_famale;
    bool tag_BelongOnHook = false;
    bool tag_belongHeirloom = false;
    /// The trait ids from which each child of this partner draws three.
    std::vector<std::int32_t> listCharacterNum;
    bool tag_showListItemRedPoint = false;
    /// The amount of the last yearly effect, for the summary line.
    std::optional<double> summaryHintValue;
    std::string onHookLockWord, onHookUnlockWord;
    double recordSkillValue = 0;
    float annoyTime = 0;
    float notPacifyTime = 0;
    bool tag_pacify = true;
    bool tag_allowShowSummary = true;
    bool tag_ignoreMarryCondition = false;
    bool tag_pregnent = false;
    bool tag_belongTo3007 = false;
    /// 0: the wedding message on the normal queue, 1 on the front queue, anything else none.
    std::int32_t hintIndex = 0;
    bool tag_mustTakeChildrenAway = false;
    bool tag_harmony = false;
    bool tag_ignoreShortSkillPlus = false;
    SoundType st_beforeMg_male = SoundType::None, st_afterMg_male = SoundType::None, st_reject_male = SoundType::None,
              st_welcome_male = SoundType::None;
    SoundType st_beforeMg_female = SoundType::None, st_afterMg_female = SoundType::None,
              st_reject_female = SoundType::None, st_welcome_female = SoundType::None;

    // --- Links: not part of a copy ------------------------------------------------------------------------
    LinkRef<FerePs_3007> ps3007;
    LinkRef<DateItem> dateItem;
    ChildList listChild_Borning;
    ChildList listChild_Growing;

    // --- The partner's own rules --------------------------------------------------------------------------
    /// Resets the dating state. Nothing in the game calls it.
    virtual void ResetData();
    /// Empty in every partner.
    virtual void Associate() {}
    /// Installs the skill and runs the wedding bookkeeping.
    virtual void Marry() = 0;
    virtual bool MarryCondition() = 0;
    /// Removes the skill and runs the divorce bookkeeping.
    virtual void Divorce() = 0;
    /// Enters the dating list if the partner's appearance rule lets it now.
    virtual void CheckAppearCondition() = 0;
    /// Recomputes the skill at the current level: level 1 unless the spouse is in a set.
    virtual void UpdateSkillForce();
    /// A deep copy of the same class.
    virtual std::unique_ptr<FerePersonBase> Clone() const = 0;

    // --- Texts, pictures and voices by the partner's sex --------------------------------------------------
    std::string GetName(bool tag_target = false, ::Sex targetSex = ::Sex::None) const;
    std::string GetIcon() const;
    std::string GetHalfIcon() const;
    std::string GetIconHead() const;
    SoundType GetBeforeMgSound() const;
    SoundType GetAfterMgSound() const;
    SoundType GetRejectSound() const;
    SoundType GetWelcomeSound() const;
    std::string GetMeetWords() const;
    std::string GetRejectionWords() const;
    std::string GetAfterMarriageWords() const;
    std::string GetMarryConditionLogic() const;

    /// The price of one date: the table's price and the house's date skill.
    double AssociateCost() const;
    void SetAssociateCost(double cost) { associateCost = cost; }

    const FereStringToStruct* GetParam(int skillID, int levelID) const;
    /// Parameter `skillID` at the current level, read with the type its table writes.
    template <class T>
    T Param(int skillID) const;
    void SetSkillParamsList(const std::string& text);

    /// One date's gain of good feeling.
    void ChangeGoodFeelingUp();
    std::string GetShortProperty() const;
    /// The yearly summary line (a yearly callback while married).
    void ShowOnSummary();
    std::optional<double> GetSummaryHintValue() const { return summaryHintValue; }

    // --- Jealousy -------------------------------------------------------------------------------------------
    bool IfAnnoy(bool force);
    /// Divorces when left unpacified and the draw says so; true when the spouse left.
    bool IfDivorceWhenAnnoy(bool mustDivorce);
    double GetAnnoyMoney() const;

    // --- Shared bookkeeping -----------------------------------------------------------------------------
    void Marry_Default();
    void Divorce_Default();
    void TakeAwayChildren();
    void CheckFere3007Divorce();
    /// Shows or hides the dating card (its cover the other way) and moves a shown card to the top.
    void SwitchDateItem(bool on);
    void SetHideOnDivorcing();
    void SetMyself();
    std::string GetCombineName() const;

    // --- Yearly callbacks ----------------------------------------------------------------------------------
    /// Adds a yearly effect under this partner and a tag; it ends with the partner if it outlives it.
    void AddYearly(const std::string& tag, void (FerePersonBase::*effect)());
    template <class Derived>
    void AddYearly(const std::string& tag, void (Derived::*effect)());
    void RemoveYearly(const std::string& tag);

protected:
    /// Not shown yet and holding a dating card: a partner without a card never appears.
    bool CanAppear() const;
    /// Own test, or either waiver switch.
    bool ConditionOrWaived(bool ownTest) const;
    /// Shows the card and queues the meeting popup; `front` picks the queue.
    void Appear(bool front, bool refreshNoneText);
    void AddYearlyFunction(const std::string& tag, std::function<void()> effect);

private:
    double associateCost = 0;
};

/// Gives a partner class its deep copy.
template <class Derived>
class FereClass : public FerePersonBase {
public:
    std::unique_ptr<FerePersonBase> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

template <class T>
T FerePersonBase::Param(int skillID) const {
    const auto* entry = GetParam(skillID, curSkillLevel);
    if (!entry) throw std::out_of_range("伴侣 " + std::to_string(ID) + " 缺少技能参数");
    return entry->GetValue<T>();
}

template <class Derived>
void FerePersonBase::AddYearly(const std::string& tag, void (Derived::*effect)()) {
    engine::Ref<Derived> self(static_cast<Derived*>(this));
    AddYearlyFunction(tag, [self, effect] {
        if (auto* fere = self.get()) (fere->*effect)();
    });
}

}  // namespace family
