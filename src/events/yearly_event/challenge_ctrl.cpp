/*
 * Runs the end-of-life challenge from the offer to the result. Accepting the offer opens
 * ChallengeCtrl, whose begin button draws the targets on its first click and starts one duel per
 * click. Named events of the duel clip then drive ChallengeDetail: it counts the values up,
 * decides the winner, reports a win back to ChallengeCtrl and finally gives the button back. The
 * next click starts another duel or, after a loss or the last target, opens ChallengeOverHint. The
 * duel's isWin flag and the controller's successCount carry the state between these steps.
 */
#include "events/yearly_event/challenge_ctrl.h"

#include "core/game/game_ctrl.h"
#include "core/hero/player.h"
#include "core/messages/game_hint_ctrl.h"
#include "core/retire/ensure_game_over.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "events/common/events_context.h"
#include "events/common/neighbours.h"
#include "foundation/save/local_self_json_data.h"
#include "foundation/sound/sound_ctrl.h"

namespace events {

namespace {

constexpr float kCountRate = 1.75f;
constexpr int kAchievementFullWin = 1013;
constexpr const char* kStreakWord = "连胜";

// The spaces are removed after the name is filled in, so spaces inside the name go as well.
std::string FailLine(const std::string& firstTarget) {
    std::string line = engine::ReplaceAll(Tx("tx_code_challengeText_FailResult"), "{0}", firstTarget);
    return engine::ReplaceAll(line, " ", "");
}

}  // namespace

// Keys are matched exactly, including upper and lower case. The result serves both as the number
// shown for the hero and as the one the target is measured against.
double GetPlayerValue(const std::string& type) {
    auto& hero = Hero();
    if (type == "reputation") return hero.GetReputation();
    if (type == "totalMoney") return hero.GetTotalMoney();
    if (type == "industrySeal") return hero.industrySeal;
    if (type == "shopSeal") return hero.shopSeal;
    if (type == "salinaSeal") return hero.salinaSeal;
    if (type == "bankSeal") return hero.bankSeal;
    if (type == "betMoney") return hero.betMoney;
    if (type == "entertainCount") return static_cast<int>(hero.entertainCount);
    if (type == "packCount") return static_cast<double>(hero.item_MaxCount);
    if (type == "familyCount") return static_cast<double>(hero.listFere.size()) + neighbours::ChildCount();
    return -1;
}

// --- One duel --------------------------------------------------------------------------------------------

ChallengeDetail::ChallengeDetail(engine::Node* parent, ChallengeCtrl& ctrl)
    : engine::Panel(parent, "m_Detail", false), m_Ctrl(ctrl) {
    WantUpdates();
}

void ChallengeDetail::Init() { SetActive(false); }

void ChallengeDetail::DoChallenge(const ChallengeData& target) {
    SetActive(true);
    // Points at an element of the controller's m_ItmeList, so that list must not change while a
    // duel is using it.
    m_Data = &target;
    target_Name.SetText(Tx(target.name));
    target_Type.SetText(target.typeDesc);
    my_Type.SetText(target.typeDesc);
    Text_Desc.SetText(Tx(target.desc));
    target_Img.SetSprite(Img(target.imghead));
    my_Name.SetText(Save().name);
    if (const core::GameCtrl* hub = Hub()) my_Img.SetSprite(hub->imgHero.Sprite());
    // Read once per duel, so the count and the verdict use the same number even if the hero's
    // state changes meanwhile.
    player_Value = GetPlayerValue(target.type);
    my_Result.SetActive(false);
    target_Result.SetActive(false);
    myValue = targetValue = 0;
    my_Value.SetText(Money(0));
    target_Value.SetText(Money(0));
}

// A finished side shows its exact value, because the last step usually overshoots: steps of 35
// reach 1015 for a value of 1000.
void ChallengeDetail::UpdateUI() {
    my_Value.SetText(Money(isFinish_my ? player_Value : myValue));
    if (m_Data) target_Value.SetText(Money(isFinish_target ? static_cast<double>(m_Data->realValue) : targetValue));
}

// Both steps are fixed here from the current frame time and reused by each update. As each is
// proportional to its own full value, the two sides finish at about the same time however far
// apart the values are.
void ChallengeDetail::ShowValueChange() {
    if (!m_Data) return;
    const auto frame = static_cast<float>(engine::Runtime::Current().DeltaTime());
    my_D = static_cast<float>(player_Value) * frame * kCountRate;
    target_D = frame * static_cast<float>(m_Data->realValue) * kCountRate;
    myValue = targetValue = 0;
    isFinish_my = isFinish_target = false;
}

// Each side stops on its own once it reaches its value. A hero value of 0 or -1 finishes on the
// first update, since the count is already there.
void ChallengeDetail::OnUpdate(double) {
    if (!m_Data) return;
    if (!isFinish_my) {
        myValue += my_D;
        if (player_Value <= myValue) isFinish_my = true;
    }
    if (!isFinish_target) {
        targetValue += target_D;
        if (targetValue >= static_cast<float>(m_Data->realValue)) isFinish_target = true;
    }
    UpdateUI();
}

// The target itself decides from the hero's value, and the verdict does not wait for the count to
// finish. isWin must be set here because both the streak display and the next click read it.
void ChallengeDetail::UpdateResult() {
    if (!m_Data) return;
    const bool won = m_Data->DoChallenge(player_Value);
    my_Result.SetSprite(won ? spriteWin : spriteFailure);
    target_Result.SetSprite(won ? spriteFailure : spriteWin);
    my_Result.SetActive(true);
    target_Result.SetActive(true);
    isWin = won;
    // Recorded before the streak event comes, so the streak number already includes this duel.
    if (won) m_Ctrl.Record(Tx(m_Data->name));
}

// The series ends at the first loss, so the total of wins is also the current streak. It is shown
// from the second win on.
void ChallengeDetail::TryShowWinningStreak() {
    if (m_Ctrl.successCount <= 1 || !isWin) return;
    my_SuccessCount.SetText(std::to_string(m_Ctrl.successCount) + kStreakWord);
    objStreak.SetActive(true);
}

void ChallengeDetail::SoundEffectResult() {
    Stop(SoundType::MoneyRain2);
    Play(SoundType::MoneyRain2);
}

// DoNextChallenge hides the begin button for the length of the clip; bringing it back here is what
// lets the player go on.
void ChallengeDetail::ChallengeOver() {
    m_Ctrl.Click_Begin.SetActive(true);
    m_Ctrl.btnEffect1.SetActive(true);
    m_Ctrl.btnEffect2.SetActive(true);
}

// --- The result ---------------------------------------------------------------------------------------------

ChallengeOverHint::ChallengeOverHint(engine::Node* parent) : engine::Panel(parent, "ChallengeOverHint", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Title(*this, "tx_ui_challengeOverTitle");
    Caption(ShowWin, "tx_ui_challengeWin");
    btnClose.onClick.Set([this] { OnClickClose(); });
}

void ChallengeOverHint::Init(const std::vector<std::string>& records, int count, bool allWon,
                             const std::string& firstTarget) {
    // Brings back the normal music that ChallengeCtrl::OnShown switched off.
    SoundCtrl::instance().PlayGameBg(true);
    SoundCtrl::instance().PlayChallengeBg(false);
    tf_Content.Clear();
    name_Text.SetText(Save().name);
    // Three wins read as "3/10".
    process_Text.SetText(std::to_string(count) + "/" + std::to_string(ChallengeCtrl::kTargets));
    for (const auto& record : records) tf_Content.Add("").SetText(record);
    // Kept for OnClickClose, because the achievement is given when the result is closed, not when
    // it opens.
    wonAll = allWon;
    Play(SoundType::PopTab);
    SetActive(true);
    // Without a single win the failure line replaces the win panel and the fireworks. One win is
    // enough for those two, even if a later duel was lost.
    const bool none = count == 0;
    Text_FailResult.SetActive(none);
    ShowWin.SetActive(!none);
    ImagFireWork.SetActive(!none);
    if (none) Text_FailResult.SetText(FailLine(firstTarget));
}

void ChallengeOverHint::OnClickClose() {
    Play(SoundType::Close);
    if (wonAll) TryShowAward_1013();
    SetActive(false);
}

void ChallengeOverHint::TryShowAward_1013() {
    neighbours::ShowAchievement(kAchievementFullWin);
    Save().isCompleteChallenge = true;
    // The win is kept at once: a quit before the game over would otherwise lose it.
    SaveRecord();
}

// --- The challenge panel ---------------------------------------------------------------------------------

ChallengeCtrl::ChallengeCtrl(engine::Node* parent) : engine::Panel(parent, "challengeCtrl", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Title(*this, "tx_ui_challengeTitle");
    Caption(Click_Begin, "tx_ui_challengeFirst");
    Caption(m_Detail.vsWord, "tx_ui_challengeVs");
    Click_Begin.onClick.Set([this] { OnClickBegin(); });
    // The event names must match those in the duel clip; an event with another name is ignored.
    m_Ani.onEvent.Add(
        [this](const std::string& event) {
            if (event == "ShowValueChange")
                m_Detail.ShowValueChange();
            else if (event == "Drum")
                m_Detail.Drum();
            else if (event == "UpdateResult")
                m_Detail.UpdateResult();
            else if (event == "TryShowWinningStreak")
                m_Detail.TryShowWinningStreak();
            else if (event == "SoundEffectResult")
                m_Detail.SoundEffectResult();
            else if (event == "ChallengeOver")
                m_Detail.ChallengeOver();
        },
        this);
}

void ChallengeCtrl::OnShown() {
    SoundCtrl::instance().PlayGameBg(false);
    SoundCtrl::instance().PlayChallengeBg(true);
}

// Relies on the ten challenge sounds standing in sequence in SoundType: id 1004 gives the value
// three after Challenge_1001. An id outside 1001 to 1010 falls back to the first sound.
SoundType ChallengeCtrl::SoundOf(int id) {
    constexpr int kFirst = 1001, kLast = 1010;
    if (id < kFirst || id > kLast) return SoundType::Challenge_1001;
    return static_cast<SoundType>(static_cast<int>(SoundType::Challenge_1001) + (id - kFirst));
}

void ChallengeCtrl::OnClickBegin() {
    // Only the first click sets up the series and draws the targets; later clicks go straight to
    // the next duel.
    if (isFirstChallenge) {
        isFirstChallenge = false;
        isPlay = true;
        instance = this;
        m_Detail.Init();
        challengeNo = -1;
        m_RecordList.clear();
        successCount = 0;
        m_ItmeList = ChallengeDataDBModel::Instance().GetFactList(kTargets, engine::Runtime::Current().Rng());
    }
    DoNextChallenge();
    Caption(Click_Begin, "tx_ui_challengeBegin");
    m_Detail.objStreak.SetActive(false);
    btnEffect1.SetActive(false);
    btnEffect2.SetActive(false);
}

// The size is cast before 1 is subtracted, so an empty list gives -1 and counts as finished at
// once. With ten targets the series is finished when challengeNo is 9.
bool ChallengeCtrl::IsFinishiChallenge() const { return challengeNo >= static_cast<int>(m_ItmeList.size()) - 1; }

void ChallengeCtrl::DoNextChallenge() {
    // isWin still holds the previous duel's outcome here; it starts as true so that the first duel
    // can begin. Passing this check also guarantees that the index raised below is within the
    // list.
    if (IsFinishiChallenge() || !m_Detail.isWin) {
        Stop(lastSound);
        ChallengeOver();
        return;
    }
    Click_Begin.SetActive(false);
    challengeNo += 1;
    const ChallengeData& target = m_ItmeList[static_cast<std::size_t>(challengeNo)];
    m_Detail.DoChallenge(target);
    m_Ani.Play("DoChallengeAni");
    const SoundType sound = SoundOf(target.ID);
    // The previous target's sound is stopped before the new one starts, and lastSound then
    // remembers the new one for the next stop.
    Stop(lastSound);
    Play(sound);
    lastSound = sound;
    Stop(SoundType::HeirloomAppear);
    Play(SoundType::HeirloomAppear);
}

// The counter and the list grow together, so the result panel shows one line per win.
void ChallengeCtrl::Record(const std::string& name) {
    successCount += 1;
    m_RecordList.push_back(name);
}

bool ChallengeCtrl::IsWinAll() const { return successCount == static_cast<int>(m_ItmeList.size()); }

void ChallengeCtrl::ChallengeOver() {
    // The result panel uses this name only when no duel was won, which means the hero lost to the
    // first target. The empty check protects front().
    const std::string first = m_ItmeList.empty() ? std::string() : Tx(m_ItmeList.front().name);
    if (m_OverHint) m_OverHint->Init(m_RecordList, successCount, IsWinAll(), first);
    if (IsWinAll()) SaveRecord();
    SetActive(false);
}

// --- The offer --------------------------------------------------------------------------------------------

ChallengeHint::ChallengeHint(engine::Node* parent) : engine::Panel(parent, "ChallengeHint", false) {
    SetLayer(engine::layer::kPopup);
    SetModal(true);
    Title(*this, "tx_ui_challengeTitle");
    Caption(txOffer, "tx_ui_challengeOffer");
    Caption(btnOK, "tx_ui_challengeAccept");
    Caption(btnDecline, "tx_ui_challengeDecline");
    btnOK.onClick.Set([this] { OK(); });
    btnDecline.onClick.Set([this] { Decline(); });
}

void ChallengeHint::OK() {
    Play(SoundType::Click);
    if (m_ChallengeCtrl) m_ChallengeCtrl->SetActive(true);
    SetActive(false);
}

// Without a hub nothing opens.
void ChallengeHint::TryShwoChallengeHint() {
    core::GameCtrl* hub = Hub();
    if (!hub) return;
    if (hub->IsShwoChallengeHint()) {
        SetActive(true);
    } else if (hub->objEnsureGameoverTab) {
        hub->objEnsureGameoverTab->Show();
    }
}

// Closes the offer first, so the confirmation does not open on top of it.
void ChallengeHint::Decline() {
    Play(SoundType::Close);
    SetActive(false);
    if (core::GameCtrl* hub = Hub(); hub && hub->objEnsureGameoverTab) hub->objEnsureGameoverTab->Show();
}

}  // namespace events
