/*
 * Settles a finished ranked season: lowers the player to the new season's starting level, grants
 * the rewards and shows them page by page. CheckSeasonReward must run first, as it records the
 * former season and whether several were skipped. The level page then leads from Inherit through
 * the animation's events to Ok_Lv, which grants the rewards and lets CommonEnd store the new level
 * and season. The reward page follows, and Ok_Reward may reopen it for a king's medal and
 * diamonds. The type and flag fields carry the state between these clicks.
 */
#include "online/ranked/entry/qualifying_reward.h"

#include <algorithm>

#include "core/menu/main_ctrl.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "foundation/save/local_self_json_data.h"
#include "online/common/context.h"
#include "online/links/links.h"
#include "online/ranked/entry/qualify_enter.h"
#include "online/ranked/heirloom_reward_view.h"
#include "online/ranked/qualify_ctrl.h"
#include "online/ranked/qualify_levels.h"
#include "online/ranked/reward_tables.h"

namespace online {

namespace {

constexpr int kStarSlots = 5;
// The former season is added to this, so seasons 1 to 4 grant 4007 to 4010.
constexpr int kFirstSeasonHeirloom = 4006;
constexpr int kSeasonsWithRewards = 4;

// One step of the king tier's payout: points up to and including upTo take this reward row and
// these diamonds.
struct KingBand {
    int upTo;
    int row;
    double diamonds;
};
// Searched from the front, so the bounds must stay in rising order.
constexpr KingBand kKingBands[] = {{50, 1025, 500}, {200, 1026, 1000}, {1000, 1027, 1500}};
// Taken for more than 1000 points; its upTo is not compared.
constexpr KingBand kKingTop{0, 1028, 2000};

}  // namespace

// Below the king tier the level's own ID is the reward row and there are no diamonds. A king is
// placed by the points above the tier's door: with a door at 3000, a total of 3200 gives 200
// points, still inside the second band, so row 1026 and 1000 diamonds.
SeasonDrop SeasonDropOf(const QualifyingSmallLevel& level, int curIntegral) {
    if (level.bigLevel != Qualifying_BigLevel::Wangzhe) return {level.ID, 0};
    const int door = level.fatherLevel ? level.fatherLevel->lvDoor : level.lvDoor;
    const int points = curIntegral - door;
    for (const auto& band : kKingBands)
        if (points <= band.upTo) return {band.row, band.diamonds};
    return {kKingTop.row, kKingTop.diamonds};
}

QualifyingReward::QualifyingReward(engine::Node* parent) : engine::Panel(parent, "QualifyingReward") {
    for (auto* page : {&table_Lv, &table_reward}) {
        page->SetLayer(engine::layer::kPopup + 10);
        page->SetModal(true);
    }
    for (int i = 0; i < kStarSlots; ++i) {
        listStarsBt.push_back(std::make_unique<engine::Image>(&objHeirloomReward, "starBt" + std::to_string(i), false));
        listStars.push_back(std::make_unique<engine::Image>(&objHeirloomReward, "star" + std::to_string(i), false));
    }
    Caption(btn_Lv_inherit, "tx_ui_qualifyInherit");
    tx_Lv_inherit.SetText(Tx("tx_ui_qualifyInherit"));
    Caption(btn_Lv_ok, "tx_ui_qualifyOk");
    Caption(btn_Reward_ok, "tx_ui_qualifyOk");
    btn_Lv_inherit.onClick.Add([this] { Inherit(); });
    btn_Lv_ok.onClick.Add([this] { Ok_Lv(); });
    btn_Reward_ok.onClick.Add([this] { Ok_Reward(); });
    // The level change is timed by the clip: its events swap the level in the middle, finish the
    // page at the end and stop the sound.
    ani_LvChange.onEvent.Add([this](const std::string& event) {
        if (event == "LvChangeMid") LvChangeMid();
        if (event == "LvChangeOver") LvChangeOver();
        if (event == "StopLvDownSound") Stop(SoundType::QualifyingRewardLvDown);
    });
}

bool QualifyingReward::CheckSeasonReward() {
    const int saved = Save().curSeason;
    // Kept apart from the save because CommonEnd overwrites the saved season before the reward
    // page is built.
    formerSeason = saved;
    const int d = QualifyCtrl::Instance().targetSeason - saved;
    if (d < 1) return false;
    // From season 2 to 3 is an ordinary change; from 1 to 3 the difference is 2, and the flat
    // reward for skipped seasons applies.
    tag_acrossMulVersion = d >= 2;
    return true;
}

void QualifyingReward::ShowLevel(QualifyingSmallLevel* level, bool kingAtZero) {
    if (!level) return;
    if (level->fatherLevel) iconBigLv.SetSprite(Img(level->fatherLevel->iconName));
    iconSmallLv.SetSprite(Img(level->iconName));
    if (level->bigLevel == Qualifying_BigLevel::Wangzhe) {
        // The stored points are not lowered until CommonEnd, so a king level shown as the new
        // start must be forced to 0 or it would still show the old season's points.
        const int points = kingAtZero ? 0 : QualifyCtrl::Instance().curIntegral - level->lvDoor;
        txLv.SetText(TxF("tx_code_QualifyingRewardWangzhePoint", {std::to_string(points)}));
    } else {
        txLv.SetText(Tx(level->name));
    }
}

void QualifyingReward::ShowTable_Lv() {
    logoSeason_lv.SetSprite(qualifyEnter ? qualifyEnter->GetSeasonLogo(formerSeason) : std::string());
    tx_Lv_title.SetText(Tx("tx_code_QualifyingRewardLvTabTitle"));
    tx_Lv_preWord.SetText(TxF("tx_code_QualifyingRewardLvPreWord1", {std::to_string(Save().curSeason)}));
    tx_Lv_afterWord.SetText("");
    ShowLevel(QualifyCtrl::Instance().curLv, false);
    btn_Lv_inherit.SetActive(true);
    tx_Lv_inherit.SetActive(true);
    // The confirm button stays hidden until LvChangeOver, so the rewards are not settled before
    // the animation has run.
    btn_Lv_ok.SetActive(false);
    table_Lv.SetActive(true);
}

void QualifyingReward::Inherit() {
    // Hiding the button at once keeps a second click from starting the change again.
    btn_Lv_inherit.SetActive(false);
    tx_Lv_inherit.SetActive(false);
    ani_LvChange.Play(kLvChangeClip);
    Play(SoundType::QualifyingRewardLvDown);
}

// Picks the level the new season starts from and, for a king, the diamonds that Ok_Lv grants
// later. Nothing is stored in the save yet; the choice waits in targetLv.
void QualifyingReward::LvChangeMid() {
    auto& ranked = QualifyCtrl::Instance();
    if (!ranked.curLv) return;
    const auto drop = SeasonDropOf(*ranked.curLv, ranked.curIntegral);
    if (ranked.curLv->bigLevel == Qualifying_BigLevel::Wangzhe) {
        rewardNum_diamond = drop.diamonds;
        engine::Log().info("diamondNum:{}", rewardNum_diamond);
    }
    const auto* row = QualifyingRewardDataDBModel::Instance().Get(drop.rewardRow);
    targetLv = row ? ranked.SmallLevel(row->dropID_normal) : nullptr;
    if (!targetLv) targetLv = ranked.curLv;  // a reward table without the row keeps the level
    ShowLevel(targetLv, true);
}

void QualifyingReward::LvChangeOver() {
    tx_Lv_preWord.SetText(
        TxF("tx_code_QualifyingRewardLvPreWord2", {std::to_string(QualifyCtrl::Instance().targetSeason)}));
    logoSeason_lv.SetSprite(qualifyEnter ? qualifyEnter->GetSeasonLogo(QualifyCtrl::Instance().targetSeason)
                                         : std::string());
    btn_Lv_ok.SetActive(true);
}

void QualifyingReward::Ok_Lv() {
    Play(SoundType::Click);
    auto& ranked = QualifyCtrl::Instance();
    logoSeason_reward.SetSprite(qualifyEnter ? qualifyEnter->GetSeasonLogo(ranked.targetSeason) : std::string());
    // The saved tier is read now, before CommonEnd changes the points and updates the saved
    // ranking. It decides both the medal and the kind of reward.
    const auto savedTier = Save().m_CurQualifyingMsg.bigLv;
    m_wasKing = savedTier == Qualifying_BigLevel::Wangzhe;
    // The flags and the type are cleared so that nothing from an earlier settlement brings up an
    // extra page.
    tag_isWangzhe = false;
    tag_rewardDiamond = false;
    type_reward = Type_QualifyingReward::None;
    if (tag_acrossMulVersion) {
        // After skipped seasons a king gets the flat talent points and the medal page, but neither
        // heirloom nor diamonds.
        tag_isWangzhe = m_wasKing;
        GetTalentPointReward(acrossMulVersionTalentPointReward);
        CommonEnd();
        return;
    }
    const int season = Save().curSeason;
    if (season < 1 || season > kSeasonsWithRewards) {
        // A season without a reward settles nothing; the change comes again at the next opening.
        table_Lv.SetActive(false);
        return;
    }
    rewardNum_talentPoint = 1000;
    heirloomID = kFirstSeasonHeirloom + season;
    SeasonMember();
    CommonEnd();
}

// Chooses the reward by the saved tier: the three tiers below king get the season's heirloom, a
// king gets diamonds as well, and the remaining tiers get talent points.
void QualifyingReward::SeasonMember() {
    switch (Save().m_CurQualifyingMsg.bigLv) {
        case Qualifying_BigLevel::Bojin:
        case Qualifying_BigLevel::Zuanshi:
        case Qualifying_BigLevel::Zongshi: GetHeirloomReward(heirloomID); break;
        case Qualifying_BigLevel::Wangzhe:
            tag_isWangzhe = true;
            tag_rewardDiamond = true;
            GetDiamondReward(rewardNum_diamond);
            // The heirloom comes after the diamonds and sets the type, so it fills the first
            // reward page; the medal and the diamonds wait on their flags.
            GetHeirloomReward(heirloomID);
            break;
        default: GetTalentPointReward(rewardNum_talentPoint); break;
    }
}

// Stores the outcome for both kinds of season change. The points must be set before the ranking is
// updated, and the saved season must move on, or the same change would be found due at the next
// opening.
void QualifyingReward::CommonEnd() {
    auto& save = Save();
    auto& ranked = QualifyCtrl::Instance();
    if (m_wasKing) {
        // At most one medal for each season already finished: with target season 3, a count of 1
        // becomes 2 and a count of 2 stays 2.
        save.wangzheMedalTime = std::min(save.wangzheMedalTime + 1, ranked.targetSeason - 1);
        SaveNow();
    }
    // The new season starts exactly at the door of the chosen level, with no progress inside it.
    if (targetLv) ranked.curIntegral = targetLv->lvDoor;
    ranked.UpdateLocalQualifyingMsg();
    if (qualifyEnter) qualifyEnter->CheckShowWangzheMedal();
    save.curSeason = ranked.targetSeason;
    SaveNow();
    ShowRewardTable();
}

void QualifyingReward::GetTalentPointReward(double count) {
    type_reward = Type_QualifyingReward::TalentPoint;
    Save().talentPoint += count;
    SaveNow();
    if (auto* menu = MenuHub()) menu->UpdateTalentPoint();
}

// Leaves type_reward alone, unlike the other two grants, because the diamonds get a page of their
// own through tag_rewardDiamond.
void QualifyingReward::GetDiamondReward(double count) {
    Save().diamond += count;
    SaveNow();
    if (auto* menu = MenuHub()) menu->UpdateDiamond();
}

void QualifyingReward::GetHeirloomReward(int TreasureID) {
    type_reward = Type_QualifyingReward::Heirloom;
    const auto shown = links::GrantHeirloom(TreasureID, true);
    if (!shown) {
        engine::Log().warn("不存在ID为{}的传家宝", TreasureID);
        return;
    }
    // The name label handed over here is read again when the season page builds its closing text,
    // so the grant has to come before the page.
    ShowHeirloomReward(*shown, {iconReward_Heirloom, txHeirloomName, starLv, listStarsBt, listStars});
}

// The pages of one settlement share the same table, so without this the heirloom would stay
// visible under the medal.
void QualifyingReward::HideRewardViews() {
    objTalentPointReward.SetActive(false);
    objDiamondReward.SetActive(false);
    objHeirloomReward.SetActive(false);
    objWangzheReward.SetActive(false);
}

// The picture and the name both follow the saved medal count, which CommonEnd has already raised.
void QualifyingReward::ShowMedal() {
    const int medals = Save().wangzheMedalTime;
    iconReward_WangzheMedal.SetSprite(qualifyEnter ? qualifyEnter->GetWanzheMedal() : std::string());
    txWangzheName.SetText(Tx("tx_code_QualifyingRewardWangzheMedalName" + std::to_string(medals)));
    objWangzheName.SetActive(true);
    objWangzheReward.SetActive(true);
}

void QualifyingReward::ShowRewardTable() {
    // The former season decides, since the saved one has already moved on; skipped seasons and
    // those without a reward of their own use the default page.
    if (!tag_acrossMulVersion && formerSeason >= 1 && formerSeason <= kSeasonsWithRewards) {
        ShowRewardTable_Season(formerSeason);
    } else {
        ShowRewardTable_Default();
    }
}

void QualifyingReward::ShowRewardTable_Season(int season) {
    HideRewardViews();
    objCongratulations.SetActive(true);
    objCongratulations.SetText(Tx("tx_ui_qualifyCongratulations"));
    tx_Reward_title.SetText(Tx("tx_code_QualifyingRewardTabTitle"));
    tx_Reward_seasonTitle.SetText(QualifyEnter::GetSeasonTitle(formerSeason));
    tx_Reward_preWord.SetText("");
    std::string after;
    switch (type_reward) {
        case Type_QualifyingReward::TalentPoint:
            txNum_talentPoint.SetText(
                TxF("tx_code_QualifyingRewardTalentPoint", {engine::FormatDouble(rewardNum_talentPoint)}));
            objTalentPointReward.SetActive(true);
            break;
        case Type_QualifyingReward::Diamond:
            txNum_diamond.SetText(TxF("tx_code_QualifyingRewardDiamond", {engine::FormatDouble(rewardNum_diamond)}));
            objDiamondReward.SetActive(true);
            break;
        case Type_QualifyingReward::Heirloom:
            // The text key carries the season number, so season 2 reads the key ending in S2, with
            // the heirloom's name filled in.
            after = TxF("tx_code_QualifyingRewardSeasonS" + std::to_string(season), {txHeirloomName.GetText()});
            objHeirloomReward.SetActive(true);
            break;
        case Type_QualifyingReward::WangzheMedal:
            after = Tx("tx_code_QualifyingRewardWangzheEncourage");
            ShowMedal();
            break;
        case Type_QualifyingReward::None: break;
    }
    tx_Reward_afterWord.SetText(after);
    table_Lv.SetActive(false);
    table_reward.SetActive(true);
    pd.Play(kRewardPageClip);
}

// The page for skipped seasons. The talent point amount goes into the closing text, so the number
// labels beside the icons are blanked at the end.
void QualifyingReward::ShowRewardTable_Default() {
    HideRewardViews();
    objCongratulations.SetActive(false);
    tx_Reward_title.SetText(Tx("tx_code_QualifyingRewardTabTitle"));
    tx_Reward_seasonTitle.SetText(QualifyEnter::GetSeasonTitle(formerSeason));
    tx_Reward_preWord.SetText("");
    tx_Reward_afterWord.SetText("");
    switch (type_reward) {
        case Type_QualifyingReward::TalentPoint:
            objCongratulations.SetActive(true);
            objCongratulations.SetText(Tx("tx_ui_qualifyCongratulations"));
            tx_Reward_preWord.SetText(Tx("tx_ui_qualifyCongratulations"));
            tx_Reward_afterWord.SetText(
                TxF("tx_code_QualifyingRewardTalentPoint", {std::to_string(acrossMulVersionTalentPointReward)}));
            objTalentPointReward.SetActive(true);
            break;
        case Type_QualifyingReward::WangzheMedal:
            tx_Reward_preWord.SetText(
                Tx("tx_code_QualifyingRewardWangzheMedal_" + std::to_string(Save().wangzheMedalTime)));
            tx_Reward_afterWord.SetText(Tx("tx_code_QualifyingRewardWangzheEncourage"));
            ShowMedal();
            break;
        case Type_QualifyingReward::Diamond: objDiamondReward.SetActive(true); break;
        case Type_QualifyingReward::Heirloom: objHeirloomReward.SetActive(true); break;
        case Type_QualifyingReward::None: break;
    }
    txNum_talentPoint.SetText("");
    txNum_diamond.SetText("");
    table_Lv.SetActive(false);
    table_reward.SetActive(true);
}

void QualifyingReward::Ok_Reward() {
    Play(SoundType::Click);
    // The ranked panel was opened without its season pictures when the change took over, so it
    // catches up here with the new level and season.
    if (qualifyEnter) {
        qualifyEnter->UpdateGradeMsg();
        qualifyEnter->UpdateUI_SeasonIcon();
    }
    if (auto* menu = MenuHub()) menu->CheckQualifyBtnColor();
    table_reward.SetActive(false);
    // Each confirmation brings up at most one further page, and its flag is cleared first so that
    // it comes once. After a single season a king sees the heirloom, then the medal, then the
    // diamonds; a player with neither flag set is done after the first page.
    if (tag_isWangzhe) {
        tag_isWangzhe = false;
        type_reward = Type_QualifyingReward::WangzheMedal;
        ShowRewardTable();
    } else if (tag_rewardDiamond) {
        tag_rewardDiamond = false;
        type_reward = Type_QualifyingReward::Diamond;
        ShowRewardTable();
    }
}

}  // namespace online
