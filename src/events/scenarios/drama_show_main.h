// The scenario picker of the main menu: a card per scenario on a strip that centres the chosen one,
// today's selected, with its story, goal and rules, the day's plays (two free, up to three more by video)
// and the start button. It opens from the third ranked tier on.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "events/common/event_types.h"
#include "events/scenarios/drama_season_data.h"
#include "foundation/sound/sound_type.h"
#include "foundation/widgets/auto_mediate.h"

namespace events {

class DramaShow_Main;

/// The day's play count on plain values: reset when the weekday or China date changes.
struct DramaPlayCount {
    int dramaPlayCount = 0;
    Time_Day dramaPlayDay = Time_Day::None;
    std::string recordDate;

    /// Whether the saved count belongs to another day; if so it starts again at 0 for today.
    bool ResetIfAnotherDay(Time_Day today, const std::string& todayDate);
};

/// The China date as the picker stores it ("2016-6-15").
std::string ChinaDateText();

class DramaShow_TabBtn : public engine::Button {
public:
    DramaShow_TabBtn(engine::Node* parent, DramaShow_Main& picker, const DramaSeasonData& row);

    DramaShow_Main& m_picker;
    const DramaSeasonData* data;
    bool tag_show = false;
    engine::Label txName{this, "txName"};
    engine::Image icon{this, "icon"};

    void UpdateUI();
    void Click();
};

class DramaShow_Main : public engine::Panel {
public:
    explicit DramaShow_Main(engine::Node* parent);

    static inline engine::Ref<DramaShow_Main> instance;
    static constexpr int kSeasons = 7;
    static constexpr int kLeastBigLevel = 3;
    static constexpr const char* kRecordDateKey = "dramaRecordDate";
    static constexpr const char* kDefaultRecordDate = "2016-6-15";

    DramaShow_TabBtn* curBtn = nullptr;
    std::vector<DramaShow_TabBtn*> listBtns;
    std::map<Time_Day, DramaShow_TabBtn*> dicTimeDays;
    int limitPlayTime = 2;
    bool tag_showDetail = true;

    engine::List<DramaShow_TabBtn> tfContent_tabBtn{this, "tfContent_tabBtn"};
    /// The cards slide sideways under the player's finger; the one a drag leaves nearest the middle
    /// glides there and is chosen. Made with the cards, whose sizes it reads.
    std::unique_ptr<AutoMediate> tabStrip;
    static constexpr double kCardWidth = 150;
    static constexpr double kCardHeight = 150;
    static constexpr double kCardSpacing = 12;
    static constexpr double kStripWidth = 440;
    engine::Label txOpenDay{this, "txOpenDay"};
    engine::Label txBg{this, "txBg"};
    engine::Panel objGoal{this, "objGoal", false};
    engine::Label txGoal{&objGoal, "txGoal"};
    engine::Image bg{this, "bg"};
    engine::Image icon{this, "icon"};
    /// The notice that the selected scenario is not today's.
    engine::Panel objHint{this, "objHint", false};
    engine::Button btnStart{this, "btnStart"};
    engine::Label txLimitTime{&btnStart, "txLimitTime"};
    engine::Button btnAD{this, "btnAD"};
    engine::Label txAD{&btnAD, "txAD"};
    engine::Button btnRanklist{this, "btnRanklist"};
    engine::Button btnClose{this, "btnClose"};
    /// Per season S1 to S7: its decoration, its rule details and its not-open-today notice.
    std::array<std::unique_ptr<engine::Panel>, kSeasons> listObjStore, listObjBan, listObjNotOpenHint;

    void Init();
    void CreateTabBtn();
    void Show();
    void JumpSeason();
    void SwitchTabBtn(DramaShow_TabBtn& tab);
    void UpdateUI();
    void UpdateUI_ADAni();
    /// The day's count (reset on another day); whether a free play is left.
    bool CheckAllow();
    void EnterGame();
    void WatchAD();
    void ShowNoRewardRanklist();
    void Close();

private:
    void ShowBanHint(Drama_Season season);
    static void MenuMessage(const std::string& key, SoundType sound);
};

}  // namespace events
