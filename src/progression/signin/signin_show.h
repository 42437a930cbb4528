// The sign-in calendar of the menu: 28 days in four week boxes, the extra rewards, the week's partner
// picture, and the popups of a reward's details, of a claimed reward and of an heirloom drawn from a pool.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ahead_work.h"
#include "engine/clip.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "foundation/stream/time_tool.h"
#include "progression/signin/signin_data.h"
#include "progression/view_support.h"

namespace progression {

class SignInRewardShow_7;
class HeirloomData;

/// The reward groups that the day rows and both popups draw.
struct SignInRewardGroups {
    explicit SignInRewardGroups(engine::Node* parent);

    engine::Panel objTalent, objDiamond, objFere, objHeirloom, objExtraReward;
    engine::Image iconTalent, iconDiamond, iconFere, iconHeirloom, startLv;
    engine::Label txAmount_talent, txAmount, txFere, txHeirloomName, txExtra;
    StarRow stars;
};

class SignIn_30_Item : public engine::Panel {
public:
    SignIn_30_Item(engine::Node* parent, SignInRewardShow_7& panel, const SignInReward_7_Data& row);
    ~SignIn_30_Item() override;

    virtual void UpdateState();
    virtual void GetReward();
    void AfterGetReward(TimeTool::DateTime now);
    void UpdateReward();
    void ShowDetail();

    const SignInReward_7_Data* data;
    SignInState state = SignInState::None;
    std::int32_t stateNum;
    engine::Image bg{this, "bg"};
    engine::Label txTitle{this, "txTitle"};
    SignInRewardGroups groups{this};
    engine::Button btn{this, "btn"};
    engine::Panel iconGot{this, "iconGot", false};
    engine::Button btnDetail{this, "btnDetail"};

protected:
    void ApplyLook(bool isDay);
    SignInRewardShow_7& m_panel;
};

class SignIn_30_Item_Ext : public SignIn_30_Item {
public:
    using SignIn_30_Item::SignIn_30_Item;
    void UpdateState() override;
    void GetReward() override;

private:
    engine::Routine IEAfterGetReward(const HeirloomData* drawn);
};

class SignIn_30_Box : public engine::Panel {
public:
    SignIn_30_Box(engine::Node* parent, SignInWeek week);

    SignInWeek signInWeek;
    engine::Label txTitle{this, "txTitle"};
    engine::List<SignIn_30_Item> tfContent{this, "tfContent"};
    engine::List<SignIn_30_Item> tfContent2{this, "tfContent2"};
};

class SignInRewardDetail_7 : public engine::Panel {
public:
    explicit SignInRewardDetail_7(engine::Node* parent);
    void Init(const SignInReward_7_Data& row);
    void Close();

    const SignInReward_7_Data* data = nullptr;
    SignInRewardGroups groups{this};
    engine::Label txHeirloom{this, "txHeirloom"};
    engine::Button btnClose{this, "btnClose"};
};

class SignInRewardGetHint_7 : public engine::Panel {
public:
    explicit SignInRewardGetHint_7(engine::Node* parent);
    void Init(const SignInReward_7_Data& row);

    const SignInReward_7_Data* data = nullptr;
    engine::Label txTitle{this, "txTitle"};
    SignInRewardGroups groups{this};
    engine::Label txFereWord{this, "txFereWord"};
    engine::Button btnClose{this, "btnClose"};
};

class SignInRewardAniCtrl : public engine::Panel {
public:
    explicit SignInRewardAniCtrl(engine::Node* parent);
    void UpdateUI();
    void UpdateUI_Heirloom(const HeirloomData& row);
    void PlaySound_HeirloomOpen();

    engine::Animator pd{this, "pd"};
    engine::Panel objHeirloom{this, "objHeirloom", false};
    engine::Image iconReward_Heirloom{&objHeirloom, "iconReward_Heirloom"};
    engine::Label txHeirloomName{&objHeirloom, "txHeirloomName"};
    engine::Image starLv{&objHeirloom, "starLv"};
    StarRow stars{&objHeirloom, "stars"};
    engine::Button btnClose{this, "btnClose"};
};

class SignInRewardShow_7 : public engine::Panel {
public:
    explicit SignInRewardShow_7(engine::Node* parent);
    ~SignInRewardShow_7() override;

    /// Opens the panel: the day check first while no new day is known.
    void Show();
    void UpdateUI();
    void UpdateUI_RewardContent();
    /// Asks the server time for the day check; `pTag_autoShow` opens the panel when a new day begins.
    void RefreshTime(int pTag_autoShow, const std::string& pStrTestTime);
    void SolveOnlineTime(TimeTool::DateTime now);
    void AutoShowTab();
    static bool CheckFereUnlock(std::int32_t ID);
    /// Whether any row was made, ahead or by an open: their rewards follow the partner's sex.
    bool HasRows() const { return tag_init || m_weeksAhead > 0; }
    void Close();

    bool tag_autoShow = false;
    bool tag_init = false;
    engine::Label txTitle{this, "txTitle"};
    engine::Image fereIcon_30{this, "fereIcon_30"};
    engine::List<SignIn_30_Box> tfContent_30{this, "tfContent_30"};
    engine::List<SignIn_30_Item_Ext> tfContent_30_Ext{this, "tfContent_30_Ext"};
    engine::Label txExtra{this, "txExtra"};
    engine::Panel objLoading{this, "objLoading", false};
    engine::Label txLoading{&objLoading, "txLoading"};
    engine::Button btnClose{this, "btnClose"};
    std::array<std::string, 4> listFereIcon_male{"signin/week_1_male", "signin/week_2_male", "signin/week_3_male",
                                                 "signin/week_4_male"};
    std::array<std::string, 4> listFereIcon_female{"signin/week_1_female", "signin/week_2_female",
                                                   "signin/week_3_female", "signin/week_4_female"};
    std::vector<SignIn_30_Item*> listItems_30;
    SignInRewardDetail_7* signInRewardDetail_7 = nullptr;
    SignInRewardGetHint_7* signInRewardGetHint_7 = nullptr;
    SignInRewardAniCtrl* signInRewardAniCtrl = nullptr;

private:
    void BuildRows();
    /// The rows in pieces: the week boxes, one week's days, then the extras and every state.
    void StartRows();
    void AddWeek(int week);
    void FinishRows();
    engine::AheadWork::Step BuildRowsAhead();
    void RedrawStates();
    void SetWeekPicture();
    int FirstOpenOrDoneWeek() const;

    /// How far the rows made ahead have come: 0 nothing, then the weeks made.
    int m_weeksAhead = 0;
};

}  // namespace progression
