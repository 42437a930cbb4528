// Lets animation clips call into the game at their event frames: the industry video button's entrance
// and the ranked season change. The foundation knows no game folder, so the game hands in what each
// event does to it; an event whose part was not handed in is a fault of that wiring.
#pragma once

#include <functional>
#include <string>

#include "engine/clip.h"
#include "engine/object.h"
#include "foundation/tabs/tab_ctrl_normal.h"

class AniEventCommon : public engine::Object {
public:
    /// The ranked season-change screen that the middle and the end of its clip go to.
    struct QualifyingReward {
        std::function<void()> LvChangeMid;
        std::function<void()> LvChangeOver;
    };
    /// What the industry video button's entrance does to the life.
    struct IndustryAd {
        /// Clears the industry controller's wish to show the entrance.
        std::function<void()> clearNeedToShowADAni;
        /// Puts the normal system bar up (the business bar is switched away).
        std::function<void()> showNormalSysBar;
        /// The normal bar's first tab group, which goes to the company page.
        engine::Ref<TabCtrl_Normal> sysTabs;
        /// Marks the entrance as shown and shows the video button.
        std::function<void()> showADButton;
        /// Goes on with the life's message chain, which waited for the clip.
        std::function<void()> showHintText;
        /// The industry panel's animator; it sparkles when the panel is on screen.
        engine::Ref<engine::Animator> industryPanel;
    };

    QualifyingReward qualifyingReward;
    IndustryAd industryAd;

    /// Sends the animator's clip events to the operations below, by their names.
    void Listen(engine::Animator& animator);

    void ShowIndustryADBtnBefore();
    void ShowIndustryADBtnLast();
    void LvChangeMid();
    void LvChangeOver();
    void StopLvDownSound();

    /// The sparkle that follows the entrance.
    static constexpr const char* kSparkleClip = "industryADBtn_Biling";
};
