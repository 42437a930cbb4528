/*
 * Shows the current daily mission in the menu and pays its award, working on the DailyMissionData
 * in the save, which the widget, the claim popup and DailyMissionRules share. Init has to run
 * first, because UpdateUI does nothing before it. A tap opens the claim popup when an award is
 * waiting, and otherwise the challenge hint for the mission. The popup either claims at once
 * through GetAward or asks for a video, after which GetAwardAD claims double. Both claims save and
 * then redraw the widget.
 */
#include "progression/mission/daily_mission_ctrl.h"

#include <exception>

#include "core/menu/main_ctrl.h"
#include "core/messages/main_hint_ctrl.h"
#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/save/player_prfs_tools.h"
#include "progression/achievement/achievement_data.h"
#include "progression/links/links.h"
#include "progression/mission/daily_mission_state.h"
#include "progression/view_support.h"

namespace progression {
namespace {

constexpr int kDay = DailyMissionRules::kMissionsPerDay;
constexpr const char* kWhite = "#FFFFFFFF";

// Filled by Init and not by the constructor, so insatnce() gives null for a widget that was built
// but not yet initialised.
engine::Ref<DailyMissionCtrl>& Current() {
    static engine::Ref<DailyMissionCtrl> current;
    return current;
}

DailyMissionData& Dmd() { return PlayerPrfsTools::PlayData().dailyMissionData; }

void RefreshMenuPurse() {
    // An award may be talent points or diamonds, so both counters are redrawn.
    if (auto menu = core::MainCtrl::instance) {
        menu->UpdateTalentPoint();
        menu->UpdateDiamond();
    }
}

std::string MissionName(std::int32_t id) {
    const auto* row = AchievementDataDBModel::Instance().Get(id);
    return row ? LangText(row->name) : std::string();
}

}  // namespace

DailyMissionAwardHint::DailyMissionAwardHint(engine::Node* parent)
    : engine::Panel(parent, "DailyMissionAwardHint", false) {
    MakePopup(*this, "DailyMissionAwardHint");
    txTitle.SetText(LangText("tx_ui_dailyMissionDoubled"));
    btnClose.onClick.Add([this] {
        Play(SoundType::Close);
        SetActive(false);
    });
}

void DailyMissionAwardHint::Show(double amount, bool diamonds) {
    text_Value.SetText("+" + engine::FormatDouble(amount));
    img.SetSprite(diamonds ? "ui/diamond" : "ui/talent");
    SetActive(true);
}

DailyMissionCtrl::DailyMissionCtrl(engine::Node* parent) : engine::Panel(parent, "DailyMissionCtrl") {
    Set("view", std::string("DailyMissionCtrl"));
    btnSelect.onClick.Add([this] { ShowMissionMSG(); });
}

DailyMissionCtrl::~DailyMissionCtrl() = default;

DailyMissionCtrl* DailyMissionCtrl::insatnce() { return Current().get(); }

void DailyMissionCtrl::Init() {
    Current() = this;
    ani_Zoom.Init();
    rules.InitMission(Dmd());
    isInit = true;
    UpdateUI();
    // Must follow UpdateUI, since Refresh can switch the button on again.
    if (Dmd().isFinished) btnSelect.SetInteractable(false);
}

void DailyMissionCtrl::UpdateUI() {
    if (!isInit) return;
    try {
        // Refresh throws when there is no mission to show. The error is logged here so that it
        // does not reach the menu, and the widget keeps what it last drew.
        Refresh();
    } catch (const std::exception& error) {
        engine::Log().error("每日任务出错：{}", error.what());
    }
}

void DailyMissionCtrl::Refresh() {
    auto& dmd = Dmd();
    // A true result switches the button back on after a finished day had switched it off.
    if (rules.GetMission(dmd)) btnSelect.SetInteractable(true);
    // Asks for another mission when all those listed are done: with 1 done and 1 listed it does,
    // with 1 done and 2 listed it does not.
    if (dmd.missionAccomplishedCount >= static_cast<int>(dmd.ID_MissionList.size())) rules.GetNextMission(dmd);
    if (dmd.missionAccomplishedCount == kDay || dmd.isFinished) return ShowFinished();
    const std::int32_t shown = DailyMissionState::Instance().GetID();
    if (shown == DailyMissionState::kNoMission) throw std::runtime_error("今日没有可显示的任务");
    text_MissionName.SetText(engine::FormatList(
        "{0}{1}{2}",
        {LangText("tx_code_DailyMission_TextSix"), MissionName(shown), LangText("tx_code_DailyMission_TextFour")}));
    // Needed because ShowFinished hides this label, and the same widget may go on to show a new
    // day's mission.
    text_Schedule.SetActive(true);
    // Shows the place of the current mission, not the number done: with none done the first figure
    // is 1.
    text_Schedule.SetText(
        engine::FormatList("({0}/{1})", {std::to_string(dmd.missionAccomplishedCount + 1), std::to_string(kDay)}));
    BG_FinishiedMission.SetActive(false);
    if (dmd.isEligibleForAward) {
        text_MissionName.SetColor(finishedTextColor);
        BG_Mission.SetActive(false);
        text_MissionState.SetText(LangText("tx_code_DailyMission_TextOne"));
        img_MissionState.SetSprite(awardMissionSprite);
        ani_Zoom.Play();
    } else {
        text_MissionName.SetColor(kWhite);
        BG_Mission.SetActive(true);
        ani_Zoom.Stop();
        img_MissionState.SetSprite(runningMissionSprite);
        text_MissionState.SetText(LangText("tx_code_DailyMission_TextTow"));
    }
}

void DailyMissionCtrl::ShowFinished() {
    text_MissionName.SetColor(finishedTextColor);
    ani_Zoom.Stop();
    BG_FinishiedMission.SetActive(true);
    BG_Mission.SetActive(false);
    img_MissionState.SetSprite(runningMissionSprite);
    text_MissionState.SetText(LangText("tx_code_DailyMission_TextTow"));
    text_MissionName.SetText(LangText("tx_code_DailyMission_MissionAccomplished"));
    text_Schedule.SetActive(false);
}

void DailyMissionCtrl::ShowMissionMSG() {
    // After the day's last claim a tap does nothing, not even the click sound.
    if (Dmd().missionAccomplishedCount == kDay) return;
    Play(SoundType::Click);
    auto hints = core::MainHintCtrl::instance;
    if (!hints) return;
    if (Dmd().isEligibleForAward) {
        UpdateUI();
        hints->ShowDailyMissionHint();
    } else {
        hints->ShowArchive_Challenge_Hint(DailyMissionState::Instance().GetID());
    }
}

void DailyMissionCtrl::GetAward() {
    Play(SoundType::Click);
    auto& save = PlayerPrfsTools::PlayData();
    // A refused claim ends here, before anything is saved or redrawn.
    if (!DailyMissionRules::Claim(save, 1)) return;
    if (save.dailyMissionData.missionAccomplishedCount == kDay) btnSelect.SetInteractable(false);
    rules.GetNextMission(save.dailyMissionData);
    RefreshMenuPurse();
    PlayerPrfsTools::SaveUserData(save);
    UpdateUI();
}

void DailyMissionCtrl::GetAwardAD() {
    auto& save = PlayerPrfsTools::PlayData();
    DailyMissionRules::Award paid;
    if (!DailyMissionRules::Claim(save, 2, &paid)) return;
    // Read after Claim, when the count includes the mission just paid. The popup shows the diamond
    // icon at kDay - 1 done; the same award is recognised here at kDay and is shown in diamonds,
    // the earlier ones in talent points.
    const bool third = save.dailyMissionData.missionAccomplishedCount == kDay;
    if (third) btnSelect.SetInteractable(false);
    RefreshMenuPurse();
    if (dailyMissionAwardHint) dailyMissionAwardHint->Show(third ? paid.diamonds : paid.talentPoints, third);
    // The video button leaves the claim popup open, so it is closed here once the double award is
    // paid.
    if (DailyMissionHint::instance) DailyMissionHint::instance->SetActive(false);
    PlayerPrfsTools::SaveUserData(save);
    UpdateUI();
}

void DailyMissionCtrl::OnClickAD() {
    Play(SoundType::Click);
    links::ShowDailyMissionDoubleVideo();
}

void DailyMissionCtrl::UpdateDailyMission() {
    Dmd().isInitToday = false;
    UpdateUI();
}

DailyMissionHint::DailyMissionHint(engine::Node* parent, DailyMissionCtrl& widget)
    : engine::Panel(parent, "DailyMissionHint", false), m_widget(widget) {
    // Lets GetAwardAD reach the popup to close it. The widget is held by reference and must
    // outlive the popup.
    instance = this;
    MakePopup(*this, "DailyMissionHint");
    btnGet.Set("text", LangText("tx_ui_dailyMissionClaim"));
    btnAD.Set("text", LangText("tx_ui_dailyMissionDouble"));
    btnGet.onClick.Add([this] { OnClikGetAtOnce(); });
    btnAD.onClick.Add([this] { m_widget.OnClickAD(); });
    btnClose.onClick.Add([this] {
        Play(SoundType::Close);
        SetActive(false);
    });
}

void DailyMissionHint::UpdateUI() {
    dailyMissionID = DailyMissionState::Instance().GetID();
    // An id without a table row leaves the previous icon in place.
    if (const auto* row = AchievementDataDBModel::Instance().GetOriData(dailyMissionID))
        Img_FinshiedMissionIcon.SetSprite(Util::ToLanguageImg(row->iconPath));
    static constexpr const char* kAwardKeys[] = {"tx_code_DailyMission_AwardFirst", "tx_code_DailyMission_AwardSecond",
                                                 "tx_code_DailyMission_AwardThree"};
    // Keeps the index inside the award keys: a count of kDay becomes kDay - 1, a negative one 0.
    // The three keys allow a kDay of at most 3.
    const int count = std::clamp(Dmd().missionAccomplishedCount, 0, kDay - 1);
    text_Value.SetText("+" + LangText(kAwardKeys[count]));
    Img_AwardICon.SetSprite(count == kDay - 1 ? iCon_Jade : iCon_TalentPoint);
    Text_Name.SetText(
        engine::FormatList("{0}{1}{2}", {LangText("tx_code_DailyMission_TextThree"), MissionName(dailyMissionID),
                                         LangText("tx_code_DailyMission_TextFour")}));
}

void DailyMissionHint::OnClikGetAtOnce() {
    // The popup closes afterwards whether or not the claim was accepted.
    m_widget.GetAward();
    SetActive(false);
}

}  // namespace progression
