// The end-of-life challenge: when a normal or ranked life ends with enough assets, the hero is measured
// against up to ten targets, one duel at a time, until the first lost duel. Winning every duel is kept
// in the save record and shows achievement 1013.
#pragma once

#include <string>
#include <vector>

#include "engine/clip.h"
#include "engine/widgets.h"
#include "events/yearly_event/challenge_data.h"
#include "foundation/sound/sound_type.h"

namespace events {

class ChallengeCtrl;

/// The hero's value of a type key; -1 for a key outside the list.
double GetPlayerValue(const std::string& type);

/// One duel: the target and the hero side by side, their values counting up, and the outcome.
class ChallengeDetail : public engine::Panel {
public:
    ChallengeDetail(engine::Node* parent, ChallengeCtrl& ctrl);

    ChallengeCtrl& m_Ctrl;
    const ChallengeData* m_Data = nullptr;
    double player_Value = 0;
    bool isWin = true;

    engine::Label vsWord{this, "vsWord"};
    engine::Label target_Name{this, "target_Name"};
    engine::Label target_Type{this, "target_Type"};
    engine::Label target_Value{this, "target_Value"};
    engine::Label Text_Desc{this, "Text_Desc"};
    engine::Image target_Img{this, "target_Img"};
    engine::Image target_Result{this, "target_Result", false};
    engine::Label my_Name{this, "my_Name"};
    engine::Image my_Img{this, "my_Img"};
    engine::Label my_Type{this, "my_Type"};
    engine::Label my_Value{this, "my_Value"};
    engine::Image my_Result{this, "my_Result", false};
    engine::Panel objStreak{this, "objStreak", false};
    engine::Label my_SuccessCount{&objStreak, "my_SuccessCount"};
    engine::Animator drum{this, "drum"};
    std::string spriteWin = "duel/win", spriteFailure = "duel/lose";

    /// Binds the hero and hides the view.
    void Init();
    void DoChallenge(const ChallengeData& target);
    void UpdateUI();

    // The duel clip's events, in this order.
    void ShowValueChange();
    void UpdateResult();
    void TryShowWinningStreak();
    void SoundEffectResult();
    void ChallengeOver();
    void Drum() { drum.Play("Image_Drum"); }

    void OnUpdate(double deltaTime) override;

private:
    float my_D = 0, target_D = 0;
    float myValue = 0, targetValue = 0;
    bool isFinish_my = true, isFinish_target = true;
};

/// The result of the challenge: the duels won, fireworks for a full win, the failure line otherwise.
class ChallengeOverHint : public engine::Panel {
public:
    explicit ChallengeOverHint(engine::Node* parent);

    engine::Label name_Text{this, "name_Text"};
    engine::Label process_Text{this, "process_Text"};
    engine::List<engine::Label> tf_Content{this, "tf_Content"};
    engine::Panel ImagFireWork{this, "ImagFireWork", false};
    engine::Label Text_FailResult{this, "Text_FailResult", false};
    engine::Panel ShowWin{this, "ShowWin", false};
    engine::Button btnClose{this, "btnClose"};
    bool wonAll = false;

    void Init(const std::vector<std::string>& records, int count, bool allWon, const std::string& firstTarget);
    void OnClickClose();
    void TryShowAward_1013();
};

class ChallengeCtrl : public engine::Panel {
public:
    explicit ChallengeCtrl(engine::Node* parent);

    static inline engine::Ref<ChallengeCtrl> instance;

    ChallengeDetail m_Detail{this, *this};
    engine::Animator m_Ani{this, "m_Ani"};
    engine::Button Click_Begin{this, "Click_Begin"};
    engine::Panel btnEffect1{this, "btnEffect1"};
    engine::Panel btnEffect2{this, "btnEffect2"};
    /// The result panel, drawn above the challenge panel.
    ChallengeOverHint* m_OverHint = nullptr;

    int successCount = 0;
    std::vector<ChallengeData> m_ItmeList;
    std::vector<std::string> m_RecordList;
    bool isFirstChallenge = true;
    int challengeNo = -1;
    bool isPlay = false;
    SoundType lastSound = SoundType::Challenge_1001;

    static constexpr int kTargets = 10;

    void OnClickBegin();
    void DoNextChallenge();
    bool IsFinishiChallenge() const;
    void ChallengeOver();
    void Record(const std::string& name);
    bool IsWinAll() const;

    void OnShown() override;

private:
    static SoundType SoundOf(int id);
};

/// The offer of the challenge at the end of a life.
class ChallengeHint : public engine::Panel {
public:
    explicit ChallengeHint(engine::Node* parent);

    ChallengeCtrl* m_ChallengeCtrl = nullptr;
    engine::Label txOffer{this, "txOffer"};
    engine::Button btnOK{this, "btnOK"};
    engine::Button btnDecline{this, "btnDecline"};

    void OK();
    /// The offer again when it is due, else the game-over confirmation.
    void TryShwoChallengeHint();
    /// Declining goes on to the game-over confirmation.
    void Decline();
};

}  // namespace events
