// The table loader of the menu's first entry: it touches the table models in a fixed order, in small
// batches 0.02 s apart so that the loading bar keeps moving, runs their post-load Init operations,
// builds the child-name lists, and hands over to the menu. The foundation knows no feature, so each
// Init arrives as a callback named after its model; an empty one is skipped.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine.h"
#include "foundation/singleton/singleton.h"

/// Why loading stopped: at which step, in which file (empty when no file is to blame), and why.
struct LoadFailure {
    int step = 0;
    std::string file;
    std::string reason;
};

struct FileCtrlSteps {
    using Action = std::function<void()>;

    // Step 0.
    Action Sound, SensitiveWord;
    // Step 1.
    Action AchievementData, GoodsData, Remark_Content_data, Remark_Condition_data;
    // Step 2. `SalinaStatics` sets the salt-mine statics from the four BBC tables' live lists.
    Action IndustryData, HouseData, FerePersonData, SalinaStatics;
    // Step 3.
    Action TalentData, HeirloomBoxTriggerData, HeirloomData;
    // Step 4.
    Action DailyEventTriggerData, DailyEventData, StoreData;
    // Step 5: the sign-in table, the child names, the child tables, then the ranked tables unless the
    // debug switch `QualifyTestHide` says so (`QualifyTestRewardSeason` sets the debug season first).
    Action SignInReward_7_Data, CharacterData, JobData;
    std::function<bool()> QualifyTestHide;
    Action QualifyTestRewardSeason, QualifyingBigLevel, QualifyingSmallLevel, QualifyingRivalCharacter,
        RelateDifferentLv, QualifyingRewardData, QualifyingSettlementReward;
    // Step 6.
    Action ArmyTypeData, ArmyQualityLuckyValueData, GeneralData, ChallengeData;
    // Step 7.
    Action DramaSeasonData, DramaSeasonData_S1, DramaSeasonData_S4_Goods, DramaSeasonData_S4_Events, FereEvaluate;
    // Step 9: the menu's own init steps, when its loading panel exists.
    Action LoadOver;

    /// The child names: the text of a language key (nothing when the pack lacks it), and where the two
    /// lists go (appended to, never cleared).
    std::function<std::optional<std::string>(std::string_view key)> LanguageText;
    std::function<void(const std::vector<std::string>& male, const std::vector<std::string>& female)> AppendChildNames;

    /// A step that failed: loading ends there, `tag_finishInit` stays false, and the menu shows this.
    std::function<void(const LoadFailure&)> OnFailure;
};

class FileCtrl : public Singleton<FileCtrl> {
public:
    /// Number of steps that do work before the finish flag (0 to 7).
    static constexpr int kWorkSteps = 8;
    static constexpr double kPause = 0.02;

    bool tag_finishInit = false;

    /// The loader; the caller starts it on its owner. It runs at most once to its end per runtime: while
    /// one runs or after one finished, another ends at once.
    engine::Routine Init(FileCtrlSteps steps);
    bool IsFinishInit() const { return tag_finishInit; }
    bool IsRunning() const { return m_running; }
    /// The last failure, if loading stopped.
    const std::optional<LoadFailure>& Failure() const { return m_failure; }

    /// Takes the texts of "childName_male" and "childName_female" and appends their names. A missing
    /// key throws TableLoadError naming the language pack.
    void GetChildName(const FileCtrlSteps& steps);
    /// "," and "，" both separate; empty pieces are kept.
    static std::vector<std::string> SplitNames(std::string_view text);

private:
    bool RunStep(int step, const FileCtrlSteps& steps);
    void RunWork(int step, const FileCtrlSteps& steps);
    void CheckFilesPresent() const;

    bool m_running = false;
    std::optional<LoadFailure> m_failure;
};
