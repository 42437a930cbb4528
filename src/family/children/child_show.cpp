/*
 * Builds one row per child and keeps it in step with the ChildEntity it draws. Init refreshes the
 * counters and has CreateItem add a row for each child not yet given one. The head and content
 * constructors write themselves into the child's pfItemHead and pfItemContent, and through these
 * pointers a click, RefreshChild and OnShown find the widgets again. Clicks on a line or on the
 * pick-up button go to ShowOnlyOneMsg, which keeps the selection in curSelectChild, while the
 * other detail buttons act on the child or open a dialog. What a row shows depends mainly on
 * lifeMode, read afresh at each UpdateUI.
 */
#include "family/children/child_show.h"

#include <string>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "family/banquets/banquet_ctrl.h"
#include "family/children/child_careers.h"
#include "family/children/child_ctrl.h"
#include "family/children/child_entity.h"
#include "family/children/child_formulas.h"
#include "family/life.h"
#include "family/links/links.h"
#include "family/partners/fere_person_base.h"
#include "foundation/format/num_conver_fun_tool.h"

namespace family {

namespace {

// The two houses whose buff the detail panel marks. UpdateUI builds the sprite name from the id,
// so 1007 gives ui/buff_house_1007; a further house needs a sprite of that pattern as well as a
// place in the check.
constexpr int kHouse1007 = 1007;
constexpr int kHouse1012 = 1012;
/// The mark of a banquet guest's gift to the children: a wine cup.
constexpr const char* kBanquetBuffSprite = "badge/goods_wine";

// Gives an empty string both for a child without a job and for a job whose name key is empty, so
// an empty key never reaches the text lookup.
std::string JobName(const ChildEntity& child) {
    return child.curJobData && !child.curJobData->name.empty() ? life::Text(child.curJobData->name) : std::string();
}

// Working and Managing divide the four employed modes between them. GrowUp and Free fall in
// neither, which is what keeps the call-home button hidden for them.
bool Working(ChildLifeMode mode) {
    return mode == ChildLifeMode::CarveOut_Scholar || mode == ChildLifeMode::CarveOut_NotScholar;
}
bool Managing(ChildLifeMode mode) { return mode == ChildLifeMode::Host_Industry || mode == ChildLifeMode::Host_Bank; }

/// What the two figures of a child's tab are.
void SetTabCaptions(ChildLifeMode mode, engine::Label& earn, engine::Label& payBack) {
    struct Captions {
        ChildLifeMode mode;
        const char* earn;
        const char* payBack;
    };
    // An empty earn key, as for Host_Bank, means that the mode has just the pay-back figure.
    static constexpr Captions kCaptions[] = {
        {ChildLifeMode::CarveOut_Scholar, "tx_ui_childEarnReputation", "tx_ui_childPayBackReputation"},
        {ChildLifeMode::CarveOut_NotScholar, "tx_ui_childEarnSalary", "tx_ui_childPayBackMoney"},
        {ChildLifeMode::Host_Industry, "tx_ui_childHostTakings", "tx_ui_childHostBonus"},
        {ChildLifeMode::Host_Bank, "", "tx_ui_childHostBankRisk"},
    };
    // Cleared first, since a mode without a row in the table, such as GrowUp or Free, would
    // otherwise keep the captions of the mode before it.
    earn.SetText("");
    payBack.SetText("");
    for (const auto& captions : kCaptions)
        if (captions.mode == mode) {
            if (*captions.earn) earn.SetText(life::Text(captions.earn));
            payBack.SetText(life::Text(captions.payBack));
        }
}

}  // namespace

// --- A child's line -------------------------------------------------------------------------------------------

ChildItemHead::ChildItemHead(engine::Node* row, ChildShow& owner, ChildEntity& child)
    : engine::Node(row, "head"), entity(&child) {
    // The child is fetched through the Ref at the time of the click, so a click after the Ref has
    // gone null does nothing.
    btn.onClick.Add([&owner, this] {
        if (auto* c = entity.get()) owner.ShowOnlyOneMsg(*c);
    });
    // Registers the line with its child; ShowOnlyOneMsg and RefreshChild reach it through this
    // pointer and skip a child that has none.
    child.pfItemHead = this;
    UpdateUI();
}

void ChildItemHead::UpdateUI() {
    const auto* child = entity.get();
    if (!child) return;
    if (child->tag_takeAway) SetActive(false);
    txName.SetText(child->name);
    txSex.SetText(child->GetSexName());
    txAge.SetText(std::to_string(child->age) + life::Text("tx_code_sui"));
    const auto mode = child->lifeMode;
    // All three markers are set on every call, so a change of mode also switches the old one off.
    // Free matches none of them and leaves txState empty.
    objState_GrowUp.SetActive(mode == ChildLifeMode::GrowUp);
    objState_Work.SetActive(Working(mode));
    objState_Host.SetActive(Managing(mode));
    if (mode == ChildLifeMode::GrowUp)
        txState.SetText(life::Text("tx_code_childGrowingUp"));
    else if (Working(mode))
        txState.SetText(JobName(*child));
    else if (Managing(mode))
        txState.SetText(life::Text("tx_code_childIndustryHost"));
    else
        txState.SetText("");
}

// --- A child's detail panel -------------------------------------------------------------------------------------

ChildItemContent::ChildItemContent(engine::Node* row, ChildShow& owner, ChildEntity& child)
    : engine::Node(row, "content", false), entity(&child), m_owner(owner) {
    // Node names count from 1 and the arrays from 0: index 0 holds txCharacter1 and
    // objCharacterMask1.
    for (std::size_t i = 0; i < 3; ++i) {
        txCharacter[i] = std::make_unique<engine::Label>(this, "txCharacter" + std::to_string(i + 1));
        objCharacterMask[i] = std::make_unique<engine::Panel>(this, "objCharacterMask" + std::to_string(i + 1));
    }
    btnPickUp.onClick.Add([&owner, this] {
        if (auto* c = entity.get()) owner.ShowOnlyOneMsg(*c);
    });
    btnWorkBySelf.onClick.Add([this] { WorkBySelf(); });
    btnAsHost.onClick.Add([this] { ShowAsHostAskTab(); });
    btnCallBackHome.onClick.Add([this] { CallBackHome(); });
    objBtnChangeCharacter.onClick.Add([this] { ShowChangeCharacterTab(); });
    child.pfItemContent = this;
    iconBuff_gui.SetSprite(kBanquetBuffSprite);
    const auto* spouse = child.parent.get();
    txParentName.SetText((spouse ? spouse->GetName() : std::string()) + life::Text("tx_ui_suochu"));
    // Every trait starts masked, with its opening age as the text. This has to come before the
    // UpdateUI call below, which lifts the masks of traits that are already open.
    const int ages[3] = {child.openCharacterAge1, child.openCharacterAge2, child.openCharacterAge3};
    for (std::size_t i = 0; i < 3; ++i) {
        objCharacterMask[i]->SetActive(true);
        objCharacterMask[i]->Set("text",
                                 engine::Format(life::Text("tx_ui_characterOpenAge"), {std::to_string(ages[i])}));
    }
    RefreshTraits();
    txWorkTips.SetText(engine::Format(life::Text("tx_code_childWorkTips"), {child.name}));
    growUp.Bind(child);
    UpdateUI();
    growUp.UpdateGrowUpType();
    objBtnChangeCharacter.SetActive(life::Hero().adjHeirloom_4008_1 > 0);
}

// Counts on GetCharacterList yielding at least three non-null traits, in the same order as the
// three opening ages. The grade word lets the view tint each trait.
void ChildItemContent::RefreshTraits() {
    auto* child = entity.get();
    if (!child) return;
    const auto traits = child->GetCharacterList();
    for (std::size_t i = 0; i < 3; ++i) {
        txCharacter[i]->SetText(traits[i]->name.empty() ? std::string() : life::Text(traits[i]->name));
        txCharacter[i]->Set("grade", CharacterGradeWord(traits[i]->characterLvType));
    }
}

void ChildItemContent::UpdateUI() {
    auto* child = entity.get();
    if (!child) return;
    const int ages[3] = {child->openCharacterAge1, child->openCharacterAge2, child->openCharacterAge3};
    const auto traits = child->GetCharacterList();
    // Masks are lifted here but never put back. Reaching the opening age is enough: if the second
    // trait opens at 6, a child of 5 still has the mask and a child of 6 does not. A trait with
    // tag_enable set shows at any age.
    for (std::size_t i = 0; i < 3; ++i)
        if (child->age >= ages[i] || traits[i]->tag_enable) objCharacterMask[i]->SetActive(false);
    RefreshTraits();
    UpdateTab();
    FillRadar(radarMap, *child);
    const int house = links::CurrentHouseId();
    iconBuff.SetActive(house == kHouse1007 || house == kHouse1012);
    if (house == kHouse1007 || house == kHouse1012) iconBuff.SetSprite("ui/buff_house_" + std::to_string(house));
    const auto* banquets = life::Banquets();
    iconBuff_gui.SetActive(banquets && banquets->ChildBuffShown());
}

// Relies on UpdateUI having checked the child for null just before. Exactly the tab of the current
// mode is switched on, and the others are switched off in the same pass.
void ChildItemContent::UpdateTab() {
    auto* child = entity.get();
    const auto mode = child->lifeMode;
    objGrowUp.SetActive(mode == ChildLifeMode::GrowUp);
    objAdult.SetActive(mode == ChildLifeMode::Free);
    objCarveOut_Scholar.SetActive(mode == ChildLifeMode::CarveOut_Scholar);
    objCarveOut_NotScholar.SetActive(mode == ChildLifeMode::CarveOut_NotScholar);
    objHost_Industry.SetActive(mode == ChildLifeMode::Host_Industry);
    objHost_Bank.SetActive(mode == ChildLifeMode::Host_Bank);
    const bool hasJob = child->curJobData.has_value();
    // A manager may still leave for a job of his own, so only the working modes hide this button.
    // The manager button stays in every mode once the child is adult and has a job, which lets a
    // manager be moved to another post.
    btnWorkBySelf.SetActive(hasJob && child->IsAdult() && !Working(mode));
    btnAsHost.SetActive(hasJob && child->IsAdult());
    btnCallBackHome.SetActive(Working(mode) || Managing(mode));
    const auto& hero = life::Hero();
    // Blanked before the branches because they do not fill every label: the bank sets no earnings,
    // and GrowUp and Free set nothing at all.
    txTabTitle.SetText("");
    txTabEarn.SetText("");
    txTabPayBack.SetText("");
    SetTabCaptions(mode, txTabEarnCaption, txTabPayBackCaption);
    if (Working(mode) && hasJob) {
        txTabTitle.SetText(engine::Format(life::Text("tx_ui_childCarveOutDiscribe"), {JobName(*child)}));
        if (mode == ChildLifeMode::CarveOut_Scholar) {
            txTabEarn.SetText(NumConverFunTool::UnitConverMOB(static_cast<double>(child->annualReputation)));
            // The share sent home is rounded to a whole number before formatting: a rate of 0.25
            // on a reputation of 101 is 25.25 and goes on as 25.
            txTabPayBack.SetText(NumConverFunTool::UnitConverMOB(static_cast<double>(
                engine::RoundToLong(child->payBackReputationRate * static_cast<double>(child->annualReputation)))));
        } else {
            txTabEarn.SetText(NumConverFunTool::UnitConverMOB(child->AnnualSalary()));
            // The hero's adjFere_2004 is added to the child's own rate, not multiplied with it: a
            // salary of 1000 at a rate of 0.2 with 0.1 added sends home 300.
            txTabPayBack.SetText(
                NumConverFunTool::UnitConverMOB(child->AnnualSalary() * (child->payBackMoneyRate + hero.adjFere_2004)));
        }
    } else if (mode == ChildLifeMode::Host_Industry) {
        // The managed industry is found by its slot id. If no slot matches, title and takings stay
        // blank while the manager's bonus is still shown.
        for (const auto& slot : links::IndustrySlots())
            if (slot.id == child->hostData_industry) {
                txTabTitle.SetText(engine::Format(life::Text("tx_code_childTabAsHostTitle"),
                                                  {slot.nameKey.empty() ? std::string() : life::Text(slot.nameKey)}));
                txTabEarn.SetText(NumConverFunTool::UnitConverMOB(slot.curValue));
            }
        txTabPayBack.SetText(SignedPercentFloor(child->hostCoefficient_Industry) + "%");
    } else if (mode == ChildLifeMode::Host_Bank) {
        txTabTitle.SetText(engine::Format(life::Text("tx_code_childTabAsHostTitle"),
                                          {links::BankName() + life::Text("tx_ui_zongHao")}));
        // The sign is turned because the caption speaks of risk: a positive coefficient is shown
        // as a reduction.
        txTabPayBack.SetText(SignedPercentFloor(-child->hostCoefficient_Bank) + "%");
    }
}

// The message is composed after GoToWork, so it names the job as that call leaves it. It is queued
// before ContinueChain so that the chain has it to show.
void ChildItemContent::WorkBySelf() {
    auto* child = entity.get();
    if (!child) return;
    life::Play(SoundType::Click);
    child->GoToWork();
    life::Queue(engine::Format(life::Text("tx_code_childBecome"), {child->name, JobName(*child)}), SoundType::PopTab);
    life::ContinueChain();
}

// The delegate dialog belongs to the hub, and either may be absent; the click then has no effect.
void ChildItemContent::ShowAsHostAskTab() {
    auto* child = entity.get();
    auto* hub = life::Hub();
    if (child && hub && hub->childDelegate) hub->childDelegate->Init(*child);
}

void ChildItemContent::CallBackHome() {
    if (auto* child = entity.get()) m_owner.childBeBackAsk.Init(*child);
}

// Opens the reroll dialog only when at least one trait is unlocked; with a count of zero the
// player gets a message through the chain instead.
void ChildItemContent::ShowChangeCharacterTab() {
    auto* child = entity.get();
    if (!child) return;
    life::Play(SoundType::Click);
    if (child->unlockCharactorNum > 0) {
        m_owner.childChangeCharacter.Show(*child);
        return;
    }
    life::Queue(life::Text("tx_ui_noCharacterCanChange"), SoundType::PopTab);
    life::ContinueChain();
}

void ChildItemContent::OnShown() {
    if (auto* child = entity.get(); child && child->lifeMode == ChildLifeMode::GrowUp) growUp.UpdateColors();
}

// --- The tab ----------------------------------------------------------------------------------------------------

ChildRow::ChildRow(engine::Node* list, ChildShow& owner, ChildEntity& child)
    : engine::Node(list, ""), head(this, owner, child), content(this, owner, child) {}

ChildShow::ChildShow(engine::Node* parent) : engine::Panel(parent, "ChildShow", false) {}

void ChildShow::Init() {
    UpdateUI();
    CreateItem();
}

// A missing child controller counts as zero children, so the panel then shows the same "none"
// label as an empty family.
void ChildShow::UpdateUI() {
    const auto* children = life::Children();
    const std::size_t count = children ? children->Children().size() : 0;
    txNone.SetActive(count == 0);
    txChildLimit.SetText(engine::Format(life::Text("tx_code_houseChildLimit"), {std::to_string(links::ChildLimit())}));
    txCurChildCount.SetText(engine::Format(life::Text("tx_ui_childCount"), {std::to_string(count)}));
}

// May be called again at any time: rows are cleared on the first call only, and tag_createItem on
// the child keeps a later call from adding a second row for it.
void ChildShow::CreateItem() {
    if (tag_firstCreate) {
        tag_firstCreate = false;
        rows.Clear();
    }
    auto* children = life::Children();
    if (!children) return;
    for (auto* child : children->Children()) {
        if (child->tag_createItem) continue;
        child->tag_createItem = true;
        rows.Add(*this, *child);
    }
}

// Handles two cases. A click on the child already selected folds or unfolds its panel; a click on
// another child moves the selection and sets the panels of all children to match.
void ChildShow::ShowOnlyOneMsg(ChildEntity& child) {
    life::Play(SoundType::Click);
    auto* children = life::Children();
    // The selection stays on the child after folding, so the next click on it comes here again and
    // unfolds the panel.
    if (curSelectChild.get() == &child) {
        auto* content = child.pfItemContent.get();
        auto* head = child.pfItemHead.get();
        if (!content || !head) return;
        const bool open = !content->IsActiveSelf();
        content->SetActive(open);
        head->bgMsg.SetActive(open);
        head->objOpen.SetActive(!open);
        head->objPickUp.SetActive(false);
        if (open) {
            if (child.lifeMode == ChildLifeMode::GrowUp) content->growUp.UpdateGrowUpType();
            ScrollTo(child);
        } else {
            listPosition = kFirstY;
        }
        return;
    }
    // Each panel is set open or closed by comparison with the new child, so whichever one was open
    // before closes without having to be remembered.
    curSelectChild = &child;
    if (children)
        for (auto* other : children->Children()) {
            const bool mine = other == &child;
            if (auto* content = other->pfItemContent.get()) content->SetActive(mine);
            if (auto* head = other->pfItemHead.get()) {
                head->bgMsg.SetActive(mine);
                head->objOpen.SetActive(!mine);
            }
        }
    if (auto* content = child.pfItemContent.get(); content && content->IsShown()) {
        if (child.lifeMode == ChildLifeMode::GrowUp) content->growUp.UpdateGrowUpType();
        ScrollTo(child);
    }
}

// Derives the scroll offset from the child's place in the list. With four children, index 0 gives
// 546.8, index 1 gives 180.7 + 546.8 = 727.5, and the last, index 3, gives 2 * 180.7 + 546.8 +
// 33.6 = 941.8. The last row counts one step less and adds kLastY instead.
void ChildShow::ScrollTo(const ChildEntity& child) {
    const auto* children = life::Children();
    if (!children) return;
    const auto list = children->Children();
    std::size_t index = 0;
    while (index < list.size() && list[index] != &child) ++index;
    if (index == 0)
        listPosition = kFirstY;
    else if (index + 1 == list.size() && list.size() > 1)
        listPosition = kMiddleY * static_cast<double>(index - 1) + kFirstY + kLastY;
    else
        listPosition = kMiddleY * static_cast<double>(index) + kFirstY;
    tfContent.Set("scrollY", listPosition);
}

// Does nothing for a child without a row. The toggles are bound again only while the child is
// growing up, the one mode that uses them.
void ChildShow::RefreshChild(ChildEntity& child) {
    if (auto* head = child.pfItemHead.get()) head->UpdateUI();
    if (auto* content = child.pfItemContent.get()) {
        content->UpdateUI();
        if (child.lifeMode == ChildLifeMode::GrowUp) content->growUp.Bind(child);
    }
}

void ChildShow::RemoveItems(ChildEntity& child) {
    for (auto& row : rows)
        if (row->head.entity.get() == &child) {
            // Head and detail are members of the row and go with it. The return must follow at
            // once, since the loop cannot go on over a list that has just changed; CreateItem
            // makes one row per child, so no second match is lost.
            rows.Remove(*row);
            return;
        }
}

// Brings the selected child's toggles up to date when the tab comes back into view, as its grow-up
// type may have changed meanwhile.
void ChildShow::OnShown() {
    if (auto* child = curSelectChild.get())
        if (auto* content = child->pfItemContent.get();
            content && content->IsShown() && child->lifeMode == ChildLifeMode::GrowUp)
            content->growUp.UpdateGrowUpType();
}

}  // namespace family
