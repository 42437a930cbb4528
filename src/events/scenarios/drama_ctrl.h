// The scenario controller of a life. It carries the rule flags that every other feature tests, the four
// season behaviours (present in every life, so their neutral fields may be read at any time), the
// in-game rule tip, and the season buttons of the life screen. A normal or ranked life has the season
// None: no behaviour runs and every flag stays false.
#pragma once

#include <memory>
#include <string>

#include "engine/widgets.h"
#include "events/common/event_types.h"
#include "events/scenarios/drama_rule_flags.h"
#include "events/scenarios/drama_season_s1.h"
#include "events/scenarios/drama_season_s2.h"
#include "events/scenarios/drama_season_s3.h"
#include "events/scenarios/drama_season_s4.h"
#include "events/scenarios/drama_tip.h"
#include "events/scenarios/hint_for_science_tree_point_drama.h"

namespace events {

class DramaCtrl : public engine::Panel, public DramaRuleFlags {
public:
    explicit DramaCtrl(engine::Node* parent);

    /// The controller of the running life; null outside the life scene.
    static inline engine::Ref<DramaCtrl> instance;

    Drama_Season curSeason = Drama_Season::None;

    /// The season buttons of the life screen, each shown only in its own scenario.
    engine::Button btnSeason1{this, "btnSeason1", false};
    engine::Button btnSeason2{this, "btnSeason2", false};
    engine::Button btnSeason3{this, "btnSeason3", false};
    engine::Button btnSeason4{this, "btnSeason4", false};

    DramaSeason_S1 dramaSeason_S1{this};
    DramaSeason_S2 dramaSeason_S2{this};
    DramaSeason_S3 dramaSeason_S3{this};
    DramaSeason_S4 dramaSeason_S4{this};
    DramaTip dramaTip{this};
    HintForScienceTreePoint_Drama hintForScienceTreePoint_Drama{this};

    /// Takes the season of the life and binds the behaviours (begin-game step 1).
    void Init();
    /// Shows the button of the current season.
    void UpdateUI_Btn();
    /// The current season's flags and per-life tables, before the life is built.
    void BeforeGameInit();
    /// The current season's start values, as the last begin-game action.
    void AfterGameInit();
    /// The three yearly hooks, each acting only in its own scenario.
    void NextYear();

    /// The behaviour of a season, or null for None and S5 to S7.
    DramaSeasonBase* Season(Drama_Season season);

    /// The refusal of a closed feature: the banned message, then the message chain.
    static void ShowFunctionBanned();
    /// The same message queued without running the chain.
    static void QueueFunctionBanned();

    ~DramaCtrl() override;

    /// The close of the scenario introduction (the hub's panel): it starts the life's message chain.
    std::unique_ptr<engine::Button> btnCloseIntroduction;

private:
    void CloseIntroduction();
    /// The system bar of the life, whose tabs S2 to S4 close.
    void BindSystemBar();
    /// What each season button opens: S1 the refine panel, S2 the luck panel, S3 the rule tip, S4 the
    /// weather tab.
    void BindSeasonButtons();
};

/// The flags of the running life, or an all-false set outside a life.
const DramaRuleFlags& CurrentRules();

}  // namespace events
