// Scenario S1: an old, rich hero buys years of life by refining. Each paid attempt may add two years
// (three once every drawn task is finished); finished tasks make it surer. Three tasks are drawn, one
// from each group, and deeds all over the life count towards them.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/scenarios/drama_season_base.h"
#include "events/scenarios/s1_task_data.h"

namespace events {

/// One task row of the refine panel.
class DramaItem_S1 : public engine::Panel {
public:
    explicit DramaItem_S1(engine::Node* parent);

    DramaSeasonData_S1* data = nullptr;
    engine::Label txName{this, "txName"};
    engine::Label txContent{this, "txContent"};
    std::string cl_0_0 = "#3B2A20FF", cl_0_1 = "#6B4A3AFF";
    std::string cl_1_0 = "#2F6B55FF", cl_1_1 = "#2F6B55FF";

    void UpdateUI();
};

/// The refining rules on plain numbers, so that they can be read without the panel.
struct RefineRules {
    double costBase = 10'000'000;
    float bingoRate_normal = 60;
    int upAge_normal = 2;
    int upAge_high = 1;
    int rerollTaskCriteria = 2;

    /// The n-th paid attempt (from 0) costs costBase x 2^n.
    double Cost(double roundCount) const;
    /// Years gained on success with this many finished tasks out of `rows`.
    int Gain(int finished, int rows) const;
    /// Percent chance of success with this many finished tasks.
    float Chance(int finished) const;
};

class DramaSeason_S1 : public DramaSeasonBase {
public:
    explicit DramaSeason_S1(engine::Node* parent);

    std::vector<int> arrInt_banFere{1001, 2003, 2005};
    RefineRules rules;
    double roundCount = 0;
    std::vector<DramaSeason_S1_Task> arrTask1{DramaSeason_S1_Task::task1009, DramaSeason_S1_Task::task1010,
                                              DramaSeason_S1_Task::task1002, DramaSeason_S1_Task::task1004};
    std::vector<DramaSeason_S1_Task> arrTask2{DramaSeason_S1_Task::task1001, DramaSeason_S1_Task::task1005,
                                              DramaSeason_S1_Task::task1007};
    std::vector<DramaSeason_S1_Task> arrTask3{DramaSeason_S1_Task::task1003, DramaSeason_S1_Task::task1006,
                                              DramaSeason_S1_Task::task1008};

    /// This life's copy of every task row, by type.
    std::map<DramaSeason_S1_Task, DramaSeasonData_S1> dicAllOriData;
    /// The drawn tasks by type, and in draw order.
    std::map<DramaSeason_S1_Task, DramaSeasonData_S1*> dicSelectData;
    std::vector<DramaSeasonData_S1*> listSelectData;

    // --- The head-up counter of finished tasks, on the life screen -----------------------------------
    engine::Panel objTopValue{this, "objTopValue", false};
    engine::Label txTopValue{&objTopValue, "txTopValue"};

    // --- The refine panel ---------------------------------------------------------------------------------
    engine::Panel objPanel{this, "objPanel", false};
    engine::List<DramaItem_S1> tfContent{&objPanel, "tfContent"};
    std::vector<DramaItem_S1*> listItem;
    engine::Label txBoundary{&objPanel, "txBoundary"};
    engine::Label txBoundary1{&objPanel, "txBoundary1", false};
    engine::Label txBoundary2{&objPanel, "txBoundary2", false};
    engine::Label txCost{&objPanel, "txCost"};
    engine::Button btnRefine{&objPanel, "btnRefine"};
    engine::Button btnTip{&objPanel, "btnTip"};
    engine::Button btnRanklist{&objPanel, "btnRanklist"};
    engine::Button btnClose{&objPanel, "btnClose"};
    std::string cl_1 = "#6B4A3AFF", cl_2 = "#2F6B55FF";

    void BeforeGameInit() override;
    void AfterGameInit() override;

    /// Counts one occurrence of a task; outside S1 no task is drawn, so only the panel is redrawn.
    void ActSkill(DramaSeason_S1_Task task);
    /// The refine button.
    void Refine();
    /// The yearly hook: the age messages at 90, 100, 110 and 120.
    void NextYear();

    void Init();
    void RollData();
    void RerollData();
    void CreateItems();
    void PutDataIntoItem();
    void UpdateUI();
    double GetCost() const { return rules.Cost(roundCount); }
    int GetFinishCount() const;
    /// Buys house 1010 through the house-upgrade list, as any purchase.
    void AfterGameInit_House();

    void ShowPanel();
    void ClosePanel();

    /// Gives the first drawn task with no count a count of 1; bound to no control.
    void Test_FinishTaskPlusOne();

private:
    /// This life's copy of every task row.
    void CopyTaskRows();
    void MarryThreeSpouses();
    static std::string ProgressWord(int finished, int target);
};

}  // namespace events
