/*
 * Runs the archive's tier page and badge page on the live save. On the tier page, GetValue
 * combines a category's claimed level, its counter and the matching table row into a TierProgress;
 * each button derives its state from that, and a claim pays talent points, raises the level
 * through UpdateData and redraws. On the badge page, IsAchieveGoal is the one test that both the
 * grid and its popup use for colour. Init builds the buttons of either page, and OnShown refreshes
 * them when the page is opened.
 */
#include "progression/achievement/archive_achievement.h"

#include <algorithm>

#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "core/run/global.h"
#include "engine/numbers.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/achievement/achievement_data.h"
#include "progression/view_support.h"

namespace progression {
namespace {

constexpr int kTiers = 5;
constexpr std::int32_t kChallengeBadge = 1013;
/// Badges that the page leaves out: reports without a badge of their own.
constexpr std::int32_t kHiddenFirst = 1043, kHiddenLast = 1048;

// Maps a category to its claimed-tier field. It returns a reference, so UpdateData can raise the
// level in place while GetValue merely reads it.
std::int32_t& LevelOf(AchievementLevel& level, AchievementItem item) {
    switch (item) {
        case AchievementItem::Treasure: return level.treasure;
        case AchievementItem::Honor: return level.honor;
        case AchievementItem::Matchmaker: return level.matchmaker;
        case AchievementItem::Exhausted: return level.exhausted;
        case AchievementItem::Opportunity: return level.opportunity;
        case AchievementItem::Transaction: return level.transaction;
        case AchievementItem::Industry: return level.industry;
        case AchievementItem::Collapse: return level.collapse;
        case AchievementItem::Harmonious: return level.harmonious;
        case AchievementItem::Broken: return level.broken;
    }
    return level.treasure;
}

/// The counter each page button shows. The collapse tiers show the bank break-ups, while the menu's
/// tier test judges industry closures; either makes a tier claimable here.
double CounterOf(const LocalSelfJsonData& save, AchievementItem item) {
    switch (item) {
        case AchievementItem::Treasure: return save.cumulationMoney;
        case AchievementItem::Honor: return save.cumulationReputation;
        case AchievementItem::Matchmaker: return save.cumulationMeetFere;
        case AchievementItem::Exhausted: return save.collectSalina;
        case AchievementItem::Opportunity: return save.sealEearning;
        case AchievementItem::Transaction: return save.expandRoom;
        case AchievementItem::Industry: return save.buildUpIndustry;
        case AchievementItem::Collapse: return save.bankBreakUpTime;
        case AchievementItem::Harmonious: return save.upGradeHouse;
        case AchievementItem::Broken: return save.fereIncident;
    }
    return 0;
}

}  // namespace

// --- Tier page ----------------------------------------------------------------------------------------------

Archive_AchievementBtn::Archive_AchievementBtn(engine::Node* parent, Archive_AchievementCtrl& page,
                                               AchievementItem item)
    : engine::Panel(parent, ""), achievementItem(item), m_page(page) {
    // The enum value is itself the mark id of the category's first tier, so the head image stays
    // the same whichever tier the button has reached.
    if (const auto* first = AchievementDataDBModel::Instance().GetOriData(static_cast<std::int32_t>(item)))
        Img_Head.SetSprite(Util::ToLanguageImg(first->iconPath));
    // The slider only displays progress; the player must not drag it.
    Slider_Schedule.SetInteractable(false);
    Btn_Get.Set("text", LangText("tx_ui_claim"));
    Btn_Get.onClick.Add([this] { BtnOnClick_Get(); });
    ShowMsg();
}

// Redraws the button from the save and sets achievementState, which both the claim and the sorting
// rely on. It must therefore run after each change of level or counter.
void Archive_AchievementBtn::ShowMsg() {
    const auto progress = Archive_AchievementCtrl::GetValue(achievementItem);
    ID = progress.ID;
    // The upper end is at least 1, so the range never collapses to nothing. The value is capped at
    // the target: a counter of 1500 against 1000 shows a full bar.
    Slider_Schedule.SetRange(0, static_cast<float>(std::max(progress.maximum, 1.0)));
    Slider_Schedule.SetValueWithoutNotify(static_cast<float>(std::min(progress.value, progress.maximum)));
    Text_Name.SetText(progress.name);
    Text_Msg.SetText(progress.message);
    Img_Award.SetText(engine::FormatDouble(progress.award));
    const auto* save = FindAchievementSave(ID);
    // Tested first because GetValue keeps returning the fifth row once all tiers are claimed. Its
    // target is usually still met then, so the next branch would offer the last award again.
    if (progress.level >= kTiers) {
        achievementState = AchievementState::Done;
        Img_BG.SetSprite("ui/scroll_tile");
        Slider_Schedule.SetActive(false);
        Btn_Get.SetActive(false);
        Text_NotReach.SetActive(true);
        Text_NotReach.SetText(LangText("tx_code_AchievementFinishi_Archive"));
    } else if (progress.value >= progress.maximum || (save && save->tag_get)) {
        achievementState = AchievementState::Award;
        Img_BG.SetSprite("ui/lantern_tab");
        Slider_Schedule.SetActive(true);
        Btn_Get.SetActive(true);
        Text_NotReach.SetActive(false);
    } else {
        achievementState = AchievementState::unfinished;
        Img_BG.SetSprite("ui/scroll_tile");
        Slider_Schedule.SetActive(true);
        Btn_Get.SetActive(false);
        Text_NotReach.SetActive(true);
        Text_NotReach.SetText(LangText("tx_code_AchievementNotFinishi_Archive"));
    }
}

void Archive_AchievementBtn::BtnOnClick_Get() {
    // Guards the payout by the state of the last redraw, so a finished or unfinished tier pays
    // nothing.
    if (achievementState != AchievementState::Award) return;
    Play(SoundType::DateSuccess);
    // Read before UpdateData raises the level; afterwards GetValue would give the award of the
    // following tier.
    const auto progress = Archive_AchievementCtrl::GetValue(achievementItem);
    // Added before UpdateData because that call writes the save, which then holds the points and
    // the new level together.
    PlayerPrfsTools::PlayData().talentPoint += progress.award;
    m_page.UpdateData(achievementItem, progress.award);
    // Moves the button on to the next tier. If the counter already meets that target too, the
    // button stays claimable, so several tiers are claimed one click at a time. The page is not
    // sorted again until it is next shown.
    ShowMsg();
    if (auto menu = core::MainCtrl::instance) menu->UpdateTalentPoint();
}

Archive_AchievementCtrl::Archive_AchievementCtrl(engine::Node* parent)
    : engine::Panel(parent, "Archive_AchievementCtrl", false) {
    Set("view", std::string("Archive_AchievementCtrl"));
    // Drawn over the archive window, in the space it keeps below its lanterns.
    SetLayer(engine::layer::kPopup);
    txTitle.SetText(LangText("tx_ui_archiveTierTitle"));
}

TierProgress Archive_AchievementCtrl::GetValue(AchievementItem item) {
    auto& save = PlayerPrfsTools::PlayData();
    TierProgress progress;
    progress.level = std::clamp(LevelOf(save.achievementLevel, item), 0, kTiers);
    const auto first = static_cast<std::int32_t>(item);
    // The level counts claimed tiers, so it is also the offset of the next one to claim. Honor
    // starts at 2006: level 2 gives 2008. At level 5 the offset stops at 4 and gives 2010, since
    // 2011 already belongs to Matchmaker.
    progress.ID = progress.level >= kTiers ? first + kTiers - 1 : first + progress.level;
    progress.value = CounterOf(save, item);
    if (const auto* row = AchievementDataDBModel::Instance().GetOriData(progress.ID)) {
        progress.maximum = row->value;
        progress.name = LangText(row->name);
        progress.message = LangText(row->logic);
        progress.award = row->award;
    }
    return progress;
}

void Archive_AchievementCtrl::Init() {
    content.Clear();
    // Each button fills itself in its constructor, so the states are known when SortContent runs.
    for (const auto item : kAchievementItems) content.Add(*this, item);
    SortContent();
    isInit = true;
}

// Raises the level by one, shows the award text and saves. The award is only displayed here;
// BtnOnClick_Get has already added the points. A category at level 5 is left alone and nothing is
// saved.
void Archive_AchievementCtrl::UpdateData(AchievementItem item, double award) {
    auto& save = PlayerPrfsTools::PlayData();
    auto& level = LevelOf(save.achievementLevel, item);
    if (level >= kTiers) return;
    level += 1;
    Text_Award.SetText(engine::FormatDouble(award) + " " + LangText("tx_code_AchievementAward"));
    AwardShow.SetActive(true);
    PlayerPrfsTools::SaveUserData(save);
}

void Archive_AchievementCtrl::SortContent() {
    // Claimable first, finished last, the rest in their order: a stable order of three ranks.
    auto rank = [](const Archive_AchievementBtn& button) {
        // The enum's own numbers (unfinished 0, Done 1, Award 2) do not give the wanted order,
        // hence the separate ranks.
        return button.achievementState == AchievementState::Award  ? 0
               : button.achievementState == AchievementState::Done ? 2
                                                                   : 1;
    };
    std::vector<Archive_AchievementBtn*> order;
    for (auto& button : content) order.push_back(button.get());
    // Stable, so buttons of equal rank keep their present order. Unfinished, Award, Done, Award in
    // places 1 to 4 becomes 2, 4, 1, 3.
    std::stable_sort(order.begin(), order.end(), [&](auto* a, auto* b) { return rank(*a) < rank(*b); });
    for (std::size_t i = 0; i < order.size(); ++i) {
        // Sending each button to the end in turn leaves the siblings in the sorted order. The
        // first one hides its tether, having none above it to hang from.
        order[i]->SetAsLastSibling();
        order[i]->Img_Tether.SetActive(i != 0);
        order[i]->Set("order", static_cast<double>(i));
    }
}

void Archive_AchievementCtrl::OnShown() {
    // Before Init there are no buttons, and the red-dot flag is kept for a later showing.
    if (!isInit) return;
    auto& global = core::Global::Instance();
    if (global.achieve_Achievement) {
        global.achieve_Achievement = false;
        // The callback may not be set yet, and calling an empty std::function throws.
        if (closeActPoint) closeActPoint();
    }
    for (auto& button : content) button->ShowMsg();
    SortContent();
}

// --- Badge page ---------------------------------------------------------------------------------------------

Archive_ChallengeBtn::Archive_ChallengeBtn(engine::Node* parent, std::int32_t id) : engine::Panel(parent, ""), ID(id) {
    if (const auto* row = AchievementDataDBModel::Instance().GetOriData(id)) {
        Text_Msg.SetText(LangText(row->name));
        Img_Head.SetSprite(Util::ToLanguageImg(row->iconPath));
    }
    btn.onClick.Add([this] { BtnOnclick(); });
    UpdateUI();
    isInit = true;
}

// Asks IsAchieveGoal anew and greys both the head and its background, so it can be repeated
// whenever the page is shown.
void Archive_ChallengeBtn::UpdateUI() {
    const bool reached = Archive_ChallengeCtrl::IsAchieveGoal(ID);
    SetGrey(Img_Head, !reached);
    SetGrey(Img_HeadBG, !reached);
}

void Archive_ChallengeBtn::BtnOnclick() {
    Play(SoundType::PopTab);
    if (auto menu = core::MainCtrl::instance; menu && menu->mainHintCtrl)
        menu->mainHintCtrl->ShowArchive_Challenge_Hint(ID);
}

Archive_ChallengeCtrl::Archive_ChallengeCtrl(engine::Node* parent)
    : engine::Panel(parent, "Archive_ChallengeCtrl", false) {
    Set("view", std::string("Archive_ChallengeCtrl"));
    // Drawn over the archive window, in the space it keeps below its lanterns.
    SetLayer(engine::layer::kPopup);
    txTitle.SetText(LangText("tx_ui_archiveBadgeTitle"));
}

// Picks the place where a badge is recorded. 1012 to 1014 have flags of their own, 1015 to 1049
// use the finished list at ID minus 1000 (1015 reads slot 15, 1049 slot 49), and other ids fall
// back to their achievement save.
bool Archive_ChallengeCtrl::IsAchieveGoal(std::int32_t ID) {
    const auto& save = PlayerPrfsTools::PlayData();
    if (ID == 1012) return save.isCompleteAchievement_1012;
    if (ID == 1013) return save.isCompleteChallenge;
    if (ID == 1014) return save.isCompleteAchievement_1014;
    if (ID >= 1015 && ID <= 1049) {
        const auto& finished = save.achievementLevel.isFinishedAchievements;
        const auto slot = static_cast<std::size_t>(ID - 1000);
        // The bound is checked before the read, so a list that is too short means not reached.
        return slot < finished.size() && finished[slot];
    }
    const auto* achievement = FindAchievementSave(ID);
    return achievement && achievement->tag_get;
}

void Archive_ChallengeCtrl::Init() {
    instance = this;
    auto& save = PlayerPrfsTools::PlayData();
    // Happens once per save: the finished flags are cleared and isInit is stored, so later calls
    // leave earned badges alone.
    if (!save.achievementLevel.isInit) {
        save.achievementLevel.isInit = true;
        std::fill(save.achievementLevel.isFinishedAchievements.begin(),
                  save.achievementLevel.isFinishedAchievements.end(), false);
        PlayerPrfsTools::SaveUserData(save);
    }
    content.Clear();
    Archive_ChallengeBtn* challenge = nullptr;
    for (const auto& row : AchievementDataDBModel::Instance().GetList()) {
        // Leaves out row 0, rows that are not single-round and the hidden range 1043 to 1048.
        if (row.ID == 0 || !row.tag_singleRound || (row.markID >= kHiddenFirst && row.markID <= kHiddenLast)) continue;
        auto& badge = content.Add(row.markID);
        if (row.markID == kChallengeBadge) challenge = &badge;
    }
    // The challenge's badge comes first.
    if (challenge) {
        std::vector<Archive_ChallengeBtn*> rest;
        for (auto& badge : content)
            if (badge.get() != challenge) rest.push_back(badge.get());
        // Moving the others behind it leaves the challenge's badge in front and keeps their order
        // among themselves.
        for (auto* badge : rest) badge->SetAsLastSibling();
    }
}

void Archive_ChallengeCtrl::OnShown() {
    for (auto& badge : content) badge->UpdateUI();
}

Archive_Challenge_Hint::Archive_Challenge_Hint(engine::Node* parent)
    : engine::Panel(parent, "Archive_Challenge_Hint", false) {
    MakePopup(*this, "Archive_Challenge_Hint");
    // It opens over the archive page that asks for it.
    SetLayer(engine::layer::kPopupOver);
    btnClose.onClick.Add([this] { CloseMsg(); });
}

void Archive_Challenge_Hint::ShowMsg(std::int32_t ID) {
    // When no row is found, the texts and image of the previous showing stay; only the colour
    // below follows the new ID.
    if (const auto* row = AchievementDataDBModel::Instance().Get(ID)) {
        Text_Logy.SetText(LangText(row->logic));
        Text_Name.SetText(LangText(row->name));
        Img_Head.SetSprite(Util::ToLanguageImg(row->iconPath));
    }
    const bool reached = Archive_ChallengeCtrl::IsAchieveGoal(ID);
    SetGrey(Img_Head, !reached);
    SetGrey(Img_HeadBG, !reached);
    SetActive(true);
}

void Archive_Challenge_Hint::CloseMsg() {
    Play(SoundType::Close);
    SetActive(false);
}

}  // namespace progression
