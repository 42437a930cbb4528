/*
 * Manages the player's plots and the industries on them. Init starts with one free plot, and
 * BuyOneLand adds more up to the number of rows in the land cost table. Plots are addressed by
 * their index in tf_Content: the DoClick methods open a dialog for a plot, and the matching
 * methods without that prefix carry the action out through Slot. NextYear advances the plots in
 * order, while the remaining methods reveal and animate the video button.
 */
#include "economy/industry/industry_ctrl.h"

#include <algorithm>

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/run/game_data_controller.h"
#include "core/run/global.h"
#include "economy/common/clips.h"
#include "economy/common/economy_context.h"
#include "economy/links/links.h"
#include "engine/numbers.h"
#include "engine/runtime.h"

namespace economy {

namespace {
constexpr int kVideoRevealLevel = 5;
constexpr int kScenarioTaskLevel = 8;
constexpr int kTaskLevelEight = 5;  // scenario 1's task 1005
}  // namespace

IndustryCtrl::IndustryCtrl(engine::Node* parent) : engine::Panel(parent, "IndustryCtrl") {
    EnsureEconomyClips();
    Title(*this, "tx_ui_industryBoard");
    auto& entrance = m_aniEvents.industryAd;
    entrance.clearNeedToShowADAni = [this] { tag_needToShowADAni = false; };
    entrance.showNormalSysBar = [] { links::ShowNormalSysBar(); };
    // Records that the button has been revealed, which stops OnLevelReached from asking for the
    // entrance again.
    entrance.showADButton = [this] {
        tag_hasBeenShowADAni = true;
        m_ADIndustry.SetActive(true);
    };
    entrance.showHintText = [] { ShowHintText(); };
    entrance.industryPanel = &ani_AD;
    m_aniEvents.Listen(ani_AD);
    m_ADIndustry.onClick.Add([] { links::ShowIndustryVideoOffer(); }, this);
}

IndustryCtrl::~IndustryCtrl() = default;

void IndustryCtrl::Init() {
    auto& hero = Hero();
    m_ADIndustry.SetActive(false);
    if (FirstPlayMode()) {
        ifNeddProtect = true;
        protectYear = 0;
    }
    // The cost table has one row per plot, the free first one included, so its length is the
    // limit.
    maxLands = static_cast<int>(LandCostDBModel::Instance().GetList().size());
    tf_Content.Clear();
    RemoveTile();
    hero.m_Industry_List.clear();
    industry_count = 0;
    // The first plot is not a purchase, so it adds nothing to the purchase counter or the
    // achievement.
    AddLand(false);
    // The tile offering more land is made only if the table allows more than one plot.
    if (industry_count < maxLands) {
        m_tile = std::make_unique<Industry_Land_pf>(this, *this);
        m_tile->Init(*this);
    }
}

Industry_Type_pf& IndustryCtrl::AddLand(bool wheterBuy) {
    // industry_count is still the old count here and therefore the new plot's index. Slot and
    // NextYear rely on that match, so the count goes up only after the plot is added.
    auto& slot = tf_Content.Add(*this, industry_count);
    slot.Init(*this, industry_count);
    Hero().m_Industry_List.emplace_back(slot);
    industry_count += 1;
    if (wheterBuy) {
        core::GameDataController::Instance().bugLand += 1;
        links::Achievement1004();
        ShowHintText();
    }
    return slot;
}

std::int64_t IndustryCtrl::NextLandPrice() const {
    const auto& hero = Hero();
    const auto& rows = LandCostDBModel::Instance().GetList();
    // The number of plots owned is also the index of the next row: with 3 plots, rows[3] prices
    // the fourth.
    const auto owned = static_cast<std::size_t>(hero.GetIndustryCount());
    // A price of 0 here means that no plot is left, not that the next one is free.
    if (owned >= rows.size()) return 0;
    // The discount is a factor and the fraction is cut off: 999 at 0.5 gives 499.5, so the price
    // is 499.
    return engine::TruncToLong(static_cast<double>(rows[owned].costPrice) * hero.Discount_BuyLand());
}

void IndustryCtrl::DoBuyLand(std::int64_t costMoney) { m_BuyLand_ctrl.Init(*this, costMoney); }

void IndustryCtrl::BuyOneLand(std::int64_t costMoney) {
    auto& hero = Hero();
    // Both checks come before the heirloom is tried, so a refused purchase does not trigger it.
    // The player needs the full price in hand even if the heirloom then waives it.
    if (hero.money < static_cast<double>(costMoney)) {
        ShowError(Tx("tx_code_NotEnoughMoney_tip"));
        return;
    }
    if (industry_count >= maxLands) {
        ShowError(Tx("tx_code_maxLands"));
        return;
    }
    // Heirloom 2003 may give the plot for nothing; it tells the player itself.
    if (!links::HeirloomAct(2003)) hero.money -= static_cast<double>(costMoney);
    AddLand(true);
    // Refreshed last, once the money and the number of plots have their new values.
    if (m_tile) m_tile->RefeshUI();
}

void IndustryCtrl::UpdateLandUI() {
    if (m_tile) m_tile->RefeshUI();
}

void IndustryCtrl::RemoveTile() {
    // Hands the tile to the runtime to be destroyed later, so code of the tile that is still
    // running does not lose its object midway.
    if (m_tile) engine::CurrentRuntime().DestroyLater(std::move(m_tile));
}

Industry_Type_pf* IndustryCtrl::Slot(int industry_No) {
    // The negative test must come before the cast, which would turn -1 into a huge index. Callers
    // get null for a bad number and do nothing.
    if (industry_No < 0 || static_cast<std::size_t>(industry_No) >= tf_Content.Size()) return nullptr;
    return &tf_Content[static_cast<std::size_t>(industry_No)];
}

void IndustryCtrl::DoClickChoose(int industry_No) { m_Choose_ctrl.Init(*this, industry_No); }

void IndustryCtrl::ChooseOneType(std::unique_ptr<IndustryData> t_IndustryData, int industry_No) {
    Industry_Type_pf* slot = Slot(industry_No);
    if (!slot) return;
    // The plot takes ownership of the data. If the number was bad, the data is destroyed on the
    // early return above.
    slot->BuildIndustry(std::move(t_IndustryData));
    Play(SoundType::CreateIndustry);
}

void IndustryCtrl::DoClickUp(int industry_No) {
    // A plot without an industry has no data, so the dialog does not open for it.
    if (auto* slot = Slot(industry_No); slot && slot->GetData()) m_Industry_UpLevel.Init(*this, *slot);
}

void IndustryCtrl::DoClickDown(int industry_No) {
    if (auto* slot = Slot(industry_No); slot && slot->GetData()) m_Industry_DownLevel.Init(*this, *slot);
}

void IndustryCtrl::DoClickSup(int industry_No) {
    if (auto* slot = Slot(industry_No); slot && slot->GetData()) m_Industry_Sup.Init(*this, *slot);
}

void IndustryCtrl::UpIndustry(int industry_No, bool tag_cost) {
    if (auto* slot = Slot(industry_No)) slot->UpLevel(tag_cost);
}

void IndustryCtrl::DownIndustry(int industry_No) {
    if (auto* slot = Slot(industry_No)) slot->DownLevel();
}

void IndustryCtrl::SaleIndustry(int industry_No) {
    if (auto* slot = Slot(industry_No)) slot->SaleIndustry();
}

void IndustryCtrl::SupIndustry(int industry_No, double supMoney) {
    if (auto* slot = Slot(industry_No)) slot->SupIndustry(supMoney);
}

void IndustryCtrl::CloseIndustry(const std::string& industryName) {
    // Makes the industry available in the chooser again, undoing the disabling done when it was
    // built.
    m_Choose_ctrl.ChangeChooseState(industryName, true);
}

int IndustryCtrl::GetIndustryLevel(std::int32_t ID) {
    // Stays 0 when no plot holds the industry, so callers need no separate check for absence.
    int level = 0;
    for (const auto& slot : tf_Content)
        if (const auto* data = slot->GetData(); data && data->ID == ID) level = data->cur_level;
    return level;
}

int IndustryCtrl::GetBuildingCount() {
    // Counts every plot that is not empty, including those that are not yet Open.
    return static_cast<int>(std::count_if(tf_Content.begin(), tf_Content.end(),
                                          [](const auto& slot) { return slot->state != IndustryState::None; }));
}

std::vector<Industry_Type_pf*> IndustryCtrl::GetIndustryList() {
    // The pointers refer to plots owned by tf_Content and become invalid when Init clears it.
    std::vector<Industry_Type_pf*> list;
    for (auto& slot : tf_Content) list.push_back(slot.get());
    return list;
}

void IndustryCtrl::NextYear() {
    if (ifNeddProtect) {
        protectYear += 1;
        // Counts first and compares afterwards, so protection covers kProtectYears turns: with a
        // value of 3, the fourth call ends it, before the plots are advanced.
        if (protectYear > kProtectYears) ifNeddProtect = false;
    }
    if (tag_Heirloom4009SkillEnable)
        if (auto* hints = Hints()) hints->tag_showHeirloom4009Hint = true;
    // The plots run while the flag from the previous turn is still set. Clearing or redrawing it
    // earlier would take away the bonus already won.
    for (int i = 0; i < industry_count; ++i) tf_Content[static_cast<std::size_t>(i)].NextYear();
    // Cleared before the new draw, so one success lasts for a single turn.
    tag_Heirloom4009SkillEnable = false;
    // Heirloom 4009 multiplies next year's positive returns when it fires.
    if (links::HeirloomAct(4009) || tag_testHeirloom4009Skill) tag_Heirloom4009SkillEnable = true;
}

void IndustryCtrl::OnLevelReached(int level) {
    // Tests for the exact level, so the task is triggered on reaching level 8 and not again at 9.
    if (level == kScenarioTaskLevel) links::S1ActSkill(kTaskLevelEight);
    // Only requests the entrance. It is skipped in the first round and once the button has been
    // revealed.
    if (level == kVideoRevealLevel && !tag_hasBeenShowADAni && !core::Global::Instance().tag_firstRound)
        tag_needToShowADAni = true;
}

void IndustryCtrl::TryShowBtnADIndustry() {
    const bool open = std::any_of(tf_Content.begin(), tf_Content.end(),
                                  [](const auto& slot) { return slot->state == IndustryState::Open; });
    // Can show the button but does not hide it when the conditions no longer hold.
    if (links::IndustryVideoHasUse() && open) m_ADIndustry.SetActive(true);
}

// Starts the entrance clip, whose events run the callbacks that the constructor stored.
void IndustryCtrl::PlayAni_AD() {
    // The button's own animator plays while the button is still hidden, so it is made active first and
    // shown by the clip's last event.
    m_ADIndustry.SetActive(true);
    // The bar's group is made after the board, so the entrance takes it as it starts.
    m_aniEvents.industryAd.sysTabs = links::NormalSysTabs();
    ani_AD.Play(kClipIndustryAd);
}

// Uses the same animator as the entrance, but neither activates the button nor updates the tabs.
void IndustryCtrl::PlayAni_AD_Biling() { ani_AD.Play(kClipIndustryAdShine); }

}  // namespace economy
