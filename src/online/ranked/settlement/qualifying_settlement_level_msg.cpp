/*
 * Shows the words for the player's place and animates the move from the former level to the
 * current one. The settlement must have filled formerIntegral, formerSmallLv, change and
 * bigWinRatio before SetMsg, which starts the SetNumByAdding routine. That routine moves the bar
 * and stops at each level change for a clip. Animator events steer the clip: one swaps the badges
 * midway, the other lets the routine go on. Each return path of the routine passes through Finish,
 * which brings back the OK button.
 */
#include "online/ranked/settlement/qualifying_settlement_level_msg.h"

#include <cmath>

#include "engine/numbers.h"
#include "engine/runtime.h"
#include "foundation/save/local_self_json_data.h"
#include "online/common/context.h"
#include "online/links/links.h"
#include "online/ranked/contestant.h"
#include "online/ranked/qualify_ctrl.h"
#include "online/ranked/qualify_levels.h"

namespace online {

namespace {

bool IsKing(const QualifyingSmallLevel* level) { return level && level->bigLevel == Qualifying_BigLevel::Wangzhe; }

}  // namespace

QualifyingSettlementLevelMsg::QualifyingSettlementLevelMsg(engine::Node* parent)
    : engine::Panel(parent, "QualifyingSettlementLevelMsg", false) {
    SetLayer(engine::layer::kPopup + 5);
    SetModal(true);
    // The clips speak to the routine through these names. If the end event never comes, the
    // routine waits until the clip stops playing.
    animator.onEvent.Add([this](const std::string& event) {
        if (event == "SetLvIcon") UpdateNewLvIcon();
        if (event == "PlayAniOver") PlayAniOver();
    });
}

// Takes the change with its sign and stores it reversed: -30 is kept as 30.
void QualifyingSettlementLevelMsg::ActBigLvProtect(int point) {
    change.tag_bigLvProtect = true;
    change.bigLvProtectPoint = -point;
}

// Reading uses up the protection flag: it is cleared once the number is built, so a second call no
// longer passes it on. SetMsg therefore calls this once per settlement, after setting curRank.
std::string QualifyingSettlementLevelMsg::GetWord() {
    if (!curRank) return {};
    const auto* tier = QualifyCtrl::Instance().curLv ? QualifyCtrl::Instance().curLv->fatherLevel : nullptr;
    const auto number = GetWordNumber(*curRank, tier ? tier->bigLevel : Qualifying_BigLevel::None, change);
    change.tag_bigLvProtect = false;
    std::string word = Tx(curRank->word) + number.text;
    if (number.protectedChange) word += Tx("tx_code_QualifyingGradeProtect");
    if (curRank->rankNum == 1) {
        const std::string key = BigWinWordKey(bigWinRatio);
        if (!key.empty()) word += "\n" + Tx(key);
    }
    return word;
}

void QualifyingSettlementLevelMsg::SetMsg(const Contestant& player) {
    playerPerson = &player;
    curRank = QualifyCtrl::Instance().RankingRow(player.rankNum);
    txTitle.SetText(curRank ? Tx(curRank->comment) : std::string());
    txWord.SetText(GetWord());
    SetActive(true);
    animator.Play("QualifyLvChange_Default");
    curLv = QualifyCtrl::Instance().curLv;
    curIntegral = QualifyCtrl::Instance().curIntegral;
    // Reset before the routine starts, because a missing level sends it straight to Finish, which
    // sets this to true.
    m_done = false;
    engine::Runtime::Current().Routines().Start(*this, SetNumByAdding(), "level bar");
    objShareBtn.SetActive(false);
}

void QualifyingSettlementLevelMsg::ShowBadges(engine::Image& big, engine::Image& small, engine::Label* name,
                                              QualifyingSmallLevel* level) {
    if (!level) return;
    if (level->fatherLevel) big.SetSprite(Img(level->fatherLevel->iconName));
    small.SetSprite(Img(level->iconName));
    if (name) name->SetText(Tx(level->name));
}

// In the king tier a rounded number replaces the slider. For other levels the range is set only
// when the level differs from m_shownLevel, so the routine sets that to null whenever it wants the
// range written afresh.
void QualifyingSettlementLevelMsg::ShowBar(QualifyingSmallLevel* level, double value) {
    if (IsKing(level)) {
        sd.SetActive(false);
        txWangzhePoint.SetActive(true);
        const std::string tier = level->fatherLevel ? Tx(level->fatherLevel->name) : std::string();
        txWangzhePoint.SetText(tier + " " + std::to_string(engine::RoundToLong(value)));
        return;
    }
    sd.SetActive(true);
    txWangzhePoint.SetActive(false);
    if (level && level != m_shownLevel) {
        sd.SetRange(0, static_cast<float>(level->upgradeIntegral));
        txCurStateMaxPoint.SetText(std::to_string(level->upgradeIntegral));
    }
    m_shownLevel = level;
    // Moves the slider without calling its listeners, since no player input is behind it.
    sd.SetValueWithoutNotify(static_cast<float>(value));
    txCurStatePoint.SetText(std::to_string(engine::RoundToLong(value)));
}

engine::Routine QualifyingSettlementLevelMsg::Move(double from, double to, double seconds,
                                                   QualifyingSmallLevel* level) {
    // The movement takes `seconds` counted in fixed steps, and advances once a frame.
    const double steps = std::max(1.0, std::floor(seconds / engine::Runtime::kFixedStep));
    // At least one step is counted, so a very short time cannot divide by zero. Going from 20 to
    // 70 in 50 steps adds 1 a frame.
    const double delta = (to - from) / steps;
    double value = from;
    ShowBar(level, value);
    // Equal ends give a delta of 0 and skip the loop; the clamp inside lands exactly on `to` even
    // when the steps do not add up to it.
    while (delta != 0 && (delta > 0 ? value < to : value > to)) {
        co_await engine::NextFrame{};
        value = delta > 0 ? std::min(to, value + delta) : std::max(to, value - -delta);
        ShowBar(level, value);
    }
    ShowBar(level, to);
}

// Bar positions count from the level's lvDoor. Take a level with door 100 and upgradeIntegral 50,
// and a next one with door 150: going from 130 to 170 moves the bar from 30 to 50, plays the clip,
// then moves it from 0 to 20.
engine::Routine QualifyingSettlementLevelMsg::SetNumByAdding() {
    auto& ranked = QualifyCtrl::Instance();
    // Without a recorded former level the current one stands in for it.
    auto* former = formerSmallLv ? formerSmallLv : curLv;
    auto* current = curLv;
    if (!former || !current) {
        Finish();
        co_return;
    }
    const double base = formerIntegral - former->lvDoor;
    const double target = curIntegral - current->lvDoor;
    m_shownLevel = nullptr;
    ShowBar(former, base);
    ShowBadges(iconBigLv, iconSmallLv, &txLv_normal, former);
    Play(SoundType::QualifyingSlider);
    objBtnOk.SetActive(false);
    const auto steps = LevelSteps(former, current, ranked.listSmallLevel);
    if (steps.empty()) {
        objLvNormal.SetActive(true);
        objLvChange.SetActive(false);
        co_await Move(base, target, setNumTimeInterval, current);
        Finish();
        co_return;
    }
    objLvNormal.SetActive(false);
    objLvChange.SetActive(true);
    // Each move takes half the interval, one per step plus a last one: two level changes make
    // three moves, or one and a half intervals besides the clips.
    const double half = setNumTimeInterval / 2;
    double from = base;
    for (const auto& step : steps) {
        curAniType = step.type;
        // The clips open on the level being left. Only the second badge of the down clip takes the
        // new level at once; UpdateNewLvIcon changes the default and both up badges when the
        // clip's event asks for it.
        ShowBadges(aniBigLvIcon_default, aniSmallLvIcon_default, &txLv_default, step.from);
        ShowBadges(aniBigLvIcon_bigUp, aniSmallLvIcon_bigUp, &txLv_bigUp, step.from);
        ShowBadges(aniBigLvIcon_smallUp, aniSmallLvIcon_smallUp, &txLv_smallUp, step.from);
        ShowBadges(aniBigLvIcon_lvDown_former, aniSmallLvIcon_lvDown_former, &txLv_lvDown_former, step.from);
        ShowBadges(aniBigLvIcon_lvDown_cur, aniSmallLvIcon_lvDown_cur, &txLv_lvDown_cur, step.to);
        const bool down = step.type == QualifyingAniType::Down;
        co_await Move(from, down ? 0 : step.from->upgradeIntegral, half, step.from);
        // Over several steps the event must show this step's level and not the final curLv, so it
        // is noted before the clip starts.
        m_pendingIcon = step.to;
        ShowBadges(iconBigLv, iconSmallLv, nullptr, step.to);
        Stop(SoundType::QualifyingSlider);
        // Cleared before the clip plays; otherwise the end of the previous clip would let the wait
        // below pass at once.
        tag_aniOver = false;
        if (down) {
            Play(SoundType::QualifyingLvDown);
            animator.Play("QualifyLvChange_LvDown");
        } else if (step.type == QualifyingAniType::SmallUp) {
            Play(SoundType::QualifyingSmallLvUp);
            animator.Play("QualifyLvChange_SmallUp");
        } else {
            Play(SoundType::QualifyingBigLvUp);
            animator.Play("QualifyLvChange_BigUp");
        }
        // The clip's end event says when the change has been seen; a clip that cannot play ends at once.
        while (!tag_aniOver && animator.IsPlaying()) co_await engine::NextFrame{};
        tag_aniOver = true;
        Play(SoundType::QualifyingSlider);
        m_shownLevel = nullptr;
        // After a drop the bar starts full in the lower level, after a rise it starts empty.
        from = down ? step.to->upgradeIntegral : 0;
    }
    co_await Move(from, target, half, current);
    Finish();
}

void QualifyingSettlementLevelMsg::UpdateNewLvIcon() {
    auto* level = m_pendingIcon ? m_pendingIcon : curLv;
    ShowBadges(aniBigLvIcon_default, aniSmallLvIcon_default, &txLv_default, level);
    ShowBadges(aniBigLvIcon_bigUp, aniSmallLvIcon_bigUp, &txLv_bigUp, level);
    ShowBadges(aniBigLvIcon_smallUp, aniSmallLvIcon_smallUp, &txLv_smallUp, level);
}

// The event does not say which clip has ended, so all three sounds are stopped.
void QualifyingSettlementLevelMsg::PlayAniOver() {
    tag_aniOver = true;
    Stop(SoundType::QualifyingBigLvUp);
    Stop(SoundType::QualifyingSmallLvUp);
    Stop(SoundType::QualifyingLvDown);
}

// Shows the popup once per stay in the Infinite level: showing it clears the flag, and a later
// settlement at another level, or with none, sets it again.
void QualifyingSettlementLevelMsg::KingAchievement() {
    auto& save = Save();
    const auto* level = QualifyCtrl::Instance().curLv;
    if (level && level->smallLevel == Qualifying_SmallLevel::Infinite && save.isShowAchievement_1014) {
        links::ShowAchievement1014();
        save.isCompleteAchievement_1014 = true;
        save.isShowAchievement_1014 = false;
    }
    // Leaving the king tier arms the popup for the next time it is reached; the flags go with the next save.
    if (!curLv || curLv->smallLevel != Qualifying_SmallLevel::Infinite) save.isShowAchievement_1014 = true;
}

// Comes last on each path, also when no level was found, so that the hidden OK button returns.
void QualifyingSettlementLevelMsg::Finish() {
    Stop(SoundType::QualifyingSlider);
    KingAchievement();
    objBtnOk.SetActive(true);
    m_done = true;
}

}  // namespace online
