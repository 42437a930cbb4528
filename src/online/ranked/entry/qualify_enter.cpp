/*
 * Shows the player's ranked standing in the menu, starts a ranked life and runs the short tutorial
 * for the ranked button. Each opening refreshes the level first, then either records the season on
 * a first visit, hands over to the reward panel when a season has passed, or shows the season's
 * pictures. The reward panel holds a pointer back to this one and calls it to refresh the level,
 * medal and season once the change is settled. The tutorial is a separate panel driven by its step
 * number.
 */
#include "online/ranked/entry/qualify_enter.h"

#include "core/menu/main_ctrl.h"
#include "foundation/save/local_self_json_data.h"
#include "online/common/context.h"
#include "online/ranked/entry/qualifying_reward.h"
#include "online/ranked/qualify_ctrl.h"
#include "online/ranked/qualify_levels.h"

namespace online {

QualifyEnter::QualifyEnter(engine::Node* parent, QualifyingReward& reward)
    : engine::Panel(parent, "QualifyEnter", false), m_QualifyingReward(reward) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    m_QualifyingReward.qualifyEnter = this;
    Caption(btnStart, "tx_ui_qualifyStart");
    Caption(btnClose, "tx_ui_close");
    btnStart.onClick.Add([this] { StartQualifyMode(); });
    btnClose.onClick.Add([this] { Close(); });
}

void QualifyEnter::Show() {
    SetActive(true);
    Init();
}

void QualifyEnter::Init() {
    UpdateGradeMsg();
    auto& save = Save();
    // A first visit adopts the running season, so a new player has no earlier season to be
    // rewarded for.
    if (!save.tag_FirstTimeInQuailifying) {
        save.tag_FirstTimeInQuailifying = true;
        save.curSeason = QualifyCtrl::Instance().targetSeason;
        SaveNow();
    } else if (m_QualifyingReward.CheckSeasonReward() && !QualifyCtrl::Instance().tag_hideReward) {
        // The check in the condition has already noted the former season and whether several were
        // skipped, which the reward pages rely on.
        m_QualifyingReward.ShowTable_Lv();
        // The season pictures are left alone here; the reward panel updates them when its reward
        // page is confirmed.
        return;
    }
    UpdateUI_SeasonIcon();
}

void QualifyEnter::UpdateGradeMsg() {
    const auto& ranked = QualifyCtrl::Instance();
    const auto* level = ranked.curLv;
    if (!level) return;
    if (level->fatherLevel) iconBigLv.SetSprite(Img(level->fatherLevel->iconName));
    iconSmallLv.SetSprite(Img(level->iconName));
    txLv.SetText(Tx(level->name));
    // Points are kept as a running total, so the progress is what lies above the level's door:
    // 1230 points with a door at 1200 show 30.
    const int inLevel = ranked.curIntegral - level->lvDoor;
    // The king tier has no bar to fill: the slider and its two numbers give way to the tier name
    // and the points above the door.
    if (level->bigLevel == Qualifying_BigLevel::Wangzhe) {
        sd.SetActive(false);
        txCurStatePoint.SetActive(false);
        txCurStateMaxPoint.SetActive(false);
        txWangzhePoint.SetActive(true);
        const std::string tier = level->fatherLevel ? Tx(level->fatherLevel->name) : std::string();
        txWangzhePoint.SetText(tier + " " + std::to_string(inLevel));
        return;
    }
    sd.SetActive(true);
    txCurStatePoint.SetActive(true);
    txCurStateMaxPoint.SetActive(true);
    txWangzhePoint.SetActive(false);
    sd.SetRange(0, static_cast<float>(level->upgradeIntegral));
    sd.SetValueWithoutNotify(static_cast<float>(inLevel));
    txCurStateMaxPoint.SetText(std::to_string(level->upgradeIntegral));
    txCurStatePoint.SetText(std::to_string(inLevel));
}

// Seasons count from 1 and the array from 0; a season outside 1 to kSeasons gives an empty text
// instead of reading past the array.
std::string QualifyEnter::GetSeasonLogo(int n) const {
    return n >= 1 && n <= kSeasons ? spSeasonLogo[n - 1] : std::string();
}

std::string QualifyEnter::GetSeasonDecor(int n) const {
    return n >= 1 && n <= kSeasons ? spSeasonDecor[n - 1] : std::string();
}

std::string QualifyEnter::GetSeasonTitle(int n) { return Tx("tx_ui_qualifySeasonTitle_s" + std::to_string(n)); }

std::string QualifyEnter::GetWanzheMedal() const {
    const int k = Save().wangzheMedalTime;
    return k >= 1 && k <= kMedals ? spWangZheMedal[k - 1] : std::string();
}

void QualifyEnter::UpdateUI_SeasonIcon() {
    const int season = Save().curSeason;
    iconBeginSeason.SetSprite(GetSeasonLogo(season));
    iconBeginSeason_decor.SetSprite(GetSeasonDecor(season));
}

void QualifyEnter::CheckShowWangzheMedal() {
    // Hidden first, so a medal count with no picture, such as 0, leaves no earlier medal on show.
    bgImgWangzheMedal.SetActive(false);
    const std::string medal = GetWanzheMedal();
    if (medal.empty()) return;
    bgImgWangzheMedal.SetSprite(medal);
    bgImgWangzheMedal.SetActive(true);
}

void QualifyEnter::StartQualifyMode() {
    // The mode is switched before the scene load is requested, so ranked play is already chosen by
    // then.
    QualifyCtrl::Instance().SwitchQualify(true);
    if (auto* menu = MenuHub()) menu->LoadGameScene();
}

void QualifyEnter::Close() {
    Play(SoundType::Close);
    SetActive(false);
}

Guid_Qualify::Guid_Qualify(engine::Node* parent) : engine::Panel(parent, "Guid_Qualify", false) {
    SetLayer(engine::layer::kGuide);
    SetModal(true);
    btnStep_LU.SetLifted(true);
    txStep_LU.SetText(Tx("tx_ui_qualifyGuide"));
    btnQualify.onClick.Add([] {
        if (auto* menu = MenuHub()) menu->ShowQualify();
    });
}

// Step 1 sets up the pointer; a step past it, reached through IncreaseStep, hides the button and
// the whole panel.
void Guid_Qualify::ActGuid() {
    SetActive(true);
    if (curStep == static_cast<int>(Guid_Qualify_Step::None)) return;
    if (curStep == static_cast<int>(Guid_Qualify_Step::Step1)) {
        Step1();
        return;
    }
    btnQualify.SetActive(false);
    SetActive(false);
}

void Guid_Qualify::Step1() {
    if (auto clan = objClan) clan->SetActive(false);
    btnQualify.SetActive(true);
    mask_LU.Set("color", std::string("#FFFFFF00"));
    Highlight(btnQualify);
    hand_LU.Set("target", std::string("btnQualify"));
    bgTx_LU.SetActive(false);
}

// The step button does what the target does, and moves the tutorial on.
void Guid_Qualify::Highlight(engine::Button& target) {
    // Set drops the handlers of an earlier highlight, and the target's action then runs before the
    // step moves on. The target is held by reference, so it must outlive this handler.
    btnStep_LU.onClick.Set([&target] { target.onClick(); });
    btnStep_LU.onClick.Add([this] { IncreaseStep(); }, this, "step");
    hole_LU.Set("target", target.Name());
    btnStep_LU.Set("target", target.Name());
    if (tag_delayRender) tag_delayRender = false;
    objStep_LU.SetActive(true);
}

void Guid_Qualify::IncreaseStep() {
    curStep += 1;
    objStep_LU.SetActive(false);
    btnStep_LU.onClick.Remove(this, "step");
    ActGuid();
}

}  // namespace online
