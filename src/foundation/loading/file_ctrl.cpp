/*
 * Loads the tables in eight steps that yield to the frame loop in between, and ends early at the
 * first one that fails. Init drives the steps as a coroutine, RunStep turns an exception into a
 * recorded LoadFailure, and RunWork calls the callbacks in their fixed order. Success sets
 * tag_finishInit and later calls LoadOver; failure calls OnFailure instead and leaves the loader
 * free to be started again from step 0.
 */
#include "foundation/loading/file_ctrl.h"

#include <filesystem>

#include "engine/log.h"
#include "engine/text.h"
#include "foundation/tables/game_data_table_parser.h"
#include "foundation/tables/record_tables.h"

namespace {

constexpr const char* kLanguagePack = "AutoLanguage/LanguageTextDic.data";
constexpr const char* kFullWidthComma = "，";

void Call(const FileCtrlSteps::Action& action) {
    if (action) action();
}

}  // namespace

// Half-width commas become full-width first, so one split handles both: "a,b，c" turns into "a，b，c"
// and gives three names.
std::vector<std::string> FileCtrl::SplitNames(std::string_view text) {
    return engine::Split(engine::ReplaceAll(text, ",", kFullWidthComma), kFullWidthComma);
}

void FileCtrl::GetChildName(const FileCtrlSteps& steps) {
    auto names = [&steps](const char* key) {
        // Having no LanguageText callback counts as a missing key and throws too.
        auto text = steps.LanguageText ? steps.LanguageText(key) : std::nullopt;
        if (!text) throw TableLoadError(kLanguagePack, std::string("缺少文本 ") + key);
        return SplitNames(*text);
    };
    // Both lists are read before either is appended, so a missing female text leaves nothing half
    // added.
    const auto male = names("childName_male");
    const auto female = names("childName_female");
    if (steps.AppendChildNames) steps.AppendChildNames(male, female);
}

void FileCtrl::CheckFilesPresent() const {
    // The record tables are listed once; a missing one is reported here, at start, rather than at its
    // first use somewhere in a life.
    const auto& files = *engine::Runtime::Current().GetPorts().files;
    for (const auto name : RecordTables::kNames) {
        const auto path = RecordTables::FilePath(name);
        // The error_code overload does not throw, so a path that cannot be examined also counts as
        // missing.
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(files.ContentPath(path), ignored))
            throw TableLoadError(path, "文件不存在");
    }
}

void FileCtrl::RunWork(int step, const FileCtrlSteps& s) {
    switch (step) {
        case 0:
            CheckFilesPresent();
            Call(s.Sound), Call(s.SensitiveWord);
            break;
        case 1:
            Call(s.AchievementData), Call(s.GoodsData), Call(s.Remark_Content_data), Call(s.Remark_Condition_data);
            break;
        case 2: Call(s.IndustryData), Call(s.HouseData), Call(s.FerePersonData), Call(s.SalinaStatics); break;
        case 3: Call(s.TalentData), Call(s.HeirloomBoxTriggerData), Call(s.HeirloomData); break;
        case 4: Call(s.DailyEventTriggerData), Call(s.DailyEventData), Call(s.StoreData); break;
        case 5:
            Call(s.SignInReward_7_Data);
            GetChildName(s);
            Call(s.CharacterData), Call(s.JobData);
            // An empty QualifyTestHide counts as false, so the ranked tables load.
            if (!(s.QualifyTestHide && s.QualifyTestHide())) {
                Call(s.QualifyTestRewardSeason);
                Call(s.QualifyingBigLevel), Call(s.QualifyingSmallLevel), Call(s.QualifyingRivalCharacter);
                Call(s.RelateDifferentLv), Call(s.QualifyingRewardData), Call(s.QualifyingSettlementReward);
            }
            break;
        case 6:
            Call(s.ArmyTypeData), Call(s.ArmyQualityLuckyValueData), Call(s.GeneralData), Call(s.ChallengeData);
            break;
        case 7:
            Call(s.DramaSeasonData), Call(s.DramaSeasonData_S1), Call(s.DramaSeasonData_S4_Goods);
            Call(s.DramaSeasonData_S4_Events), Call(s.FereEvaluate);
            break;
        default: break;
    }
}

bool FileCtrl::RunStep(int step, const FileCtrlSteps& steps) {
    // A table that cannot load stops the loader at its step, with its file and the reason, so that the
    // menu can say so instead of showing its loading bar for ever.
    LoadFailure failure{step, {}, {}};
    try {
        RunWork(step, steps);
        return true;
    } catch (const TableLoadError& error) {
        // This exception type carries the file; for the others `file` stays empty.
        failure.file = error.File();
        failure.reason = error.Reason();
    } catch (const std::exception& error) {
        failure.reason = error.what();
    }
    engine::Log().error("配置表加载失败（第 {} 步）：{} {}", step, failure.file, failure.reason);
    m_failure = failure;
    if (steps.OnFailure) steps.OnFailure(failure);
    return false;
}

// The steps are taken by value so that the callbacks live in the coroutine's frame across its
// pauses.
engine::Routine FileCtrl::Init(FileCtrlSteps steps) {
    if (m_running || tag_finishInit) co_return;
    m_running = true;
    m_failure.reset();
    for (int step = 0; step < kWorkSteps; ++step) {
        if (!RunStep(step, steps)) {
            m_running = false;
            co_return;
        }
        // Steps 0 to 6 are each followed by the pause, 7 × 0.02 = 0.14 s in all; the last step
        // waits one frame.
        if (step + 1 < kWorkSteps) {
            co_await engine::Seconds{kPause};
        } else {
            co_await engine::NextFrame{};
        }
    }
    tag_finishInit = true;
    co_await engine::NextFrame{};
    // Cleared before LoadOver, so that callback finds the loader finished and idle.
    m_running = false;
    if (steps.LoadOver) steps.LoadOver();
}
