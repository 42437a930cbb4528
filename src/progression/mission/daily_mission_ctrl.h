// The daily-mission widget of the menu, its claim popup and the popup of a doubled award.
#pragma once

#include "engine/widgets.h"
#include "foundation/anim/zoom.h"
#include "progression/mission/daily_mission_rules.h"

namespace progression {

class DailyMissionAwardHint : public engine::Panel {
public:
    explicit DailyMissionAwardHint(engine::Node* parent);
    void Show(double amount, bool diamonds);

    engine::Label text_Value{this, "text_Value"};
    engine::Image img{this, "img"};
    engine::Label txTitle{this, "txTitle"};
    engine::Button btnClose{this, "btnClose"};
};

class DailyMissionCtrl : public engine::Panel {
public:
    explicit DailyMissionCtrl(engine::Node* parent);
    ~DailyMissionCtrl() override;

    /// The widget of the running menu, or null.
    static DailyMissionCtrl* insatnce();

    /// Menu init step 10.
    void Init();
    /// Redraws the widget, drawing the day's missions when needed (only after Init).
    void UpdateUI();
    /// A tap on the widget.
    void ShowMissionMSG();
    /// The claim popup's claim.
    void GetAward();
    /// The claim after a video: the award twice.
    void GetAwardAD();
    /// The claim popup's video button.
    void OnClickAD();
    /// Draws today's missions again from scratch; no control calls it.
    void UpdateDailyMission();

    engine::Button btnSelect{this, "btnSelect"};
    engine::Label text_Schedule{this, "text_Schedule"};
    engine::Label text_MissionState{this, "text_MissionState"};
    engine::Label text_MissionName{this, "text_MissionName"};
    engine::Image img_MissionState{this, "img_MissionState"};
    engine::Panel BG_Mission{this, "BG_Mission"};
    engine::Panel BG_FinishiedMission{this, "BG_FinishiedMission", false};
    Zoom ani_Zoom{this, "ani_Zoom"};
    DailyMissionAwardHint* dailyMissionAwardHint = nullptr;
    std::string awardMissionSprite = "badge/treasure_box";
    std::string runningMissionSprite = "badge/talent_scroll";
    std::string finishedTextColor = "#3D7F68FF";
    DailyMissionRules rules;
    bool isInit = false;

private:
    void Refresh();
    void ShowFinished();
};

class DailyMissionHint : public engine::Panel {
public:
    DailyMissionHint(engine::Node* parent, DailyMissionCtrl& widget);

    static inline engine::Ref<DailyMissionHint> instance;

    void UpdateUI();
    void OnClikGetAtOnce();

    std::int32_t dailyMissionID = 1001;
    engine::Label Text_Get{this, "Text_Get"};
    engine::Label Text_Name{this, "Text_Name"};
    engine::Image Img_FinshiedMissionIcon{this, "Img_FinshiedMissionIcon"};
    engine::Image Img_AwardICon{this, "Img_AwardICon"};
    engine::Label text_Value{this, "text_Value"};
    engine::Button btnGet{this, "btnGet"};
    engine::Button btnAD{this, "btnAD"};
    engine::Button btnClose{this, "btnClose"};
    std::string iCon_TalentPoint = "ui/talent";
    std::string iCon_Jade = "ui/diamond";

private:
    DailyMissionCtrl& m_widget;
};

}  // namespace progression
