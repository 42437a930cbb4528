// Houses of one life. Every life starts in the root of the house tree; buying a son of the current house
// moves the hero up, replaces the house's reputation, sets the partner and child limits and switches the
// house skill. Houses count in total assets at what they cost; selling returns half and drops the hero
// back to the first house, and every partner leaves.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "economy/house/house_data.h"
#include "economy/house/house_skill.h"
#include "engine/widgets.h"
#include "foundation/widgets/move_item.h"

namespace economy {

class HouseCtrl;

/// One house that can be bought from the current one.
class HouseUpGradeItem : public engine::Panel {
public:
    HouseUpGradeItem(engine::Node* parent, HouseCtrl& houses);

    std::int32_t houseId = 0;
    int arrangeNum = 0;
    engine::Image icon{this, "icon"};
    engine::Label txName{this, "txName"};
    engine::Label txPrice{this, "txPrice"};
    engine::Label txMsg{this, "txMsg"};
    engine::Button btnUpgrade{this, "btnUpgrade"};

    void Init(const HouseData& house, int arrange);
    void UpGrade();

private:
    HouseCtrl& m_houses;
};

/// The question before a house is bought, as land asks before a plot: what it costs, and a second tap.
/// It stands over the houses in their own dialog.
class HouseBuyAsk : public engine::Panel {
public:
    HouseBuyAsk(engine::Node* parent, HouseCtrl& houses);

    engine::Label txContent{this, "txContent"};
    engine::Button btnBuy{this, "btnBuy"};
    engine::Button btnClose{this, "btnClose"};

    /// Asks about the house of `item`.
    void Ask(const HouseUpGradeItem& item);

private:
    void Buy();
    HouseCtrl& m_houses;
    std::int32_t m_houseId = 0;
};

class HouseUpdate : public engine::Panel {
public:
    HouseUpdate(engine::Node* parent, HouseCtrl& houses);

    /// The houses side by side, one chosen at a time: each is a large painting, so they read better
    /// one by one than as a list. Its arrows come before the houses, which are what a step of the
    /// tutorial asks for.
    MoveItem carousel{this, "carousel"};
    engine::Button btnLeft{&carousel, "btnLeft"};
    engine::Button btnRight{&carousel, "btnRight"};
    engine::List<HouseUpGradeItem> tfContent{this, "tfContent"};
    engine::Button btnClose{this, "btnClose"};
    HouseBuyAsk ask;

    /// The sons of `house` that may be bought; a refusal message when none may.
    void Init(const HouseData& house);
    HouseUpGradeItem& AddItem(const HouseData& house, int arrange);
    void Upgrade(HouseUpGradeItem& item, bool tag_sound);
    void OnClickClose();

private:
    HouseCtrl& m_houses;
};

class HouseSeal : public engine::Panel {
public:
    HouseSeal(engine::Node* parent, HouseCtrl& houses);

    engine::Label txContent{this, "txContent"};
    engine::Button btnSeal{this, "btnSeal"};
    engine::Button btnClose{this, "btnClose"};

    void Show();
    void SealHouse();
    void OnClickClose();

private:
    HouseCtrl& m_houses;
};

/// The house panel: the current house, its figures and skill, and the upgrade and sell buttons.
class HouseMsg : public engine::Panel {
public:
    HouseMsg(engine::Node* parent, HouseCtrl& houses);

    engine::Label txName{this, "txName"};
    engine::Image icon{this, "icon"};
    engine::Label txDescribe{this, "txDescribe"};
    engine::Label txValue{this, "txValue"};
    engine::Label txReputation{this, "txReputation"};
    engine::Label txGrowUp{this, "txGrowUp"};
    engine::Label txFereLimit{this, "txFereLimit"};
    engine::Label txChildLimit{this, "txChildLimit"};
    engine::Label txSkill{this, "txSkill"};

    void SetMsg(const HouseData& house);
    std::string GetSkillWord() const;
    void ShowUpdateTab();

private:
    HouseCtrl& m_houses;
};

class HouseCtrl : public engine::Panel {
public:
    explicit HouseCtrl(engine::Node* parent);

    /// Per-life copies of every row, in file order; the life moves through these.
    std::vector<HouseData> listCurHouse;
    /// Row id to the loaded row itself.
    std::unordered_map<std::int32_t, const HouseData*> dicHouse;
    HouseData* curHouse = nullptr;
    /// Money spent on houses in this life.
    double totalCost = 0;
    int curHouseReputation = 0;
    double sealDiscount = 0.5;
    bool tag_showAllHouse = false;

    HouseSkill houseSkill{*this};
    HouseMsg houseMsg{this, *this};
    engine::Button btnUpgrade{this, "btnUpgrade"};
    engine::Label btnUpgrade_Text{&btnUpgrade, "btnUpgrade_Text"};
    engine::Button btnSeal{this, "btnSeal"};
    engine::Label txSeal{&btnSeal, "txSeal"};
    HouseUpdate houseUpdate{this, *this};
    HouseSeal houseSeal{this, *this};

    /// Begin-game: every life starts in the root house.
    void Init();
    double GetTotalMoney() const { return totalCost; }
    void ShowCurHouse();
    void ActHouseSkill(const HouseData& house, bool tag_off) { houseSkill.ActImdSkill(house, tag_off); }
    /// The life's copy of a house, or null.
    HouseData* Find(std::int32_t id);
    /// The price of a house under the partner and talent discounts.
    static double GetDiscountPrice(const HouseData& house);
    /// The current house's limits with the heirloom modifiers.
    int FereLimit() const;
    int ChildLimit() const;
    /// Moves into `house`: the old skill off, the new one on.
    void MoveInto(HouseData& house);

private:
    void ShowOrHideUpgradeBtn();
};

}  // namespace economy
