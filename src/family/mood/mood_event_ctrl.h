// The special mood events: once a year the band of the hero's mood may bring one. A very low mood
// throws the hero into a collapse of several years; a very high one costs a fifth of the cash. The
// controller also holds the mood amounts that the rest of the year adds to the next mood.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "foundation/tables/abstract_db_model.h"

namespace family {

class MoodTriggerData : public AbstractEntity {
public:
    /// Upper mood bound of the band, inclusive.
    std::int32_t triggerSection = 0;
    /// Chance per year in percentage points; 0 never.
    float triggerRate = 0;
    std::int32_t specialEventID = 0;
};

class MoodTriggerDataDBModel : public AbstractDBModel<MoodTriggerDataDBModel, MoodTriggerData> {
public:
    std::string FileName() const override { return "MoodEvent/MoodTriggerData.data"; }
    MoodTriggerData MakeEntity(ReadExcel::GameDataTableParser& parse) override;
};

/// The two events' effects: a popup now, the effect when the player confirms.
class MoodEventSkill {
public:
    static constexpr int kLowMood = 1001;
    static constexpr int kHighMood = 2001;
    static constexpr double kHighMoodShare = 0.2;
    static constexpr int kMoodAfterLoss = 50;
    static constexpr int kMaxBreakdowns = 10;

    static std::function<void()> GetSkill(const MoodTriggerData& row);
    static void LoseMoney2001();
    static void DoLoseMoney2001();
    static void StopAction3Years1001();
    static void DoStopAction3Years1001();
};

class MoodEventCtrl : public engine::Node {
public:
    static constexpr int kFereMarryAdd = 15;
    static constexpr int kFightChickenWin = 20;
    static constexpr int kFightChickenLose = -5;

    explicit MoodEventCtrl(engine::Node* parent);

    int assetAdd = 30, assetSub = -30;
    int industryAdd = 2, industrySub = -2;
    int goodsAdd = 4, goodsSub = -8;
    int salinaAdd = 8, salinaSub = -30;
    int fereIncidentAdd = 2, fereIncidentSub = -1;
    int fereMarryAdd = kFereMarryAdd;
    int fightChickenWin = kFightChickenWin, fightChickenLose = kFightChickenLose;

    /// The bands and their events, bound for this life.
    struct Band {
        const MoodTriggerData* row;
        std::function<void()> skill;
    };
    std::vector<Band> bands;

    void Init();
    void CheckEventHappen();
};

}  // namespace family
