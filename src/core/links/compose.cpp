// Composes the two scenes and the table loader from every feature's part.
#include <optional>

#include "core/boot.h"
#include "core/links/links.h"
#include "core/run/game_data_controller.h"
#include "foundation/language/multi_language_ctrl.h"
#include "foundation/loading/file_ctrl.h"

namespace core {

// The foundation's part goes first, so its tabs and tutorial are already on the scene when the
// other features add theirs.
void AddGameSceneParts(GameScene& scene) {
    links::AddFoundationGameParts(scene);
    links::AddEconomyGameParts(scene);
    links::AddFamilyGameParts(scene);
    links::AddEventsGameParts(scene);
    links::AddProgressionGameParts(scene);
    links::AddOnlineGameParts(scene);
    links::AddServicesGameParts(scene);
}

// The menu takes one part that a life does not, the idle port's, between progression and online.
void AddMainSceneParts(MainScene& scene) {
    links::AddFoundationMainParts(scene);
    links::AddEconomyMainParts(scene);
    links::AddFamilyMainParts(scene);
    links::AddEventsMainParts(scene);
    links::AddProgressionMainParts(scene);
    links::AddIdlePortMainParts(scene);
    links::AddOnlineMainParts(scene);
    links::AddServicesMainParts(scene);
}

FileCtrlSteps TableLoadSteps() {
    FileCtrlSteps steps;
    // A missing key gives a null pointer, which becomes nullopt, so it stays distinct from a text
    // that is present but empty.
    steps.LanguageText = [](std::string_view key) -> std::optional<std::string> {
        if (const auto* text = MultiLanguageCtrl::Instance().GetText(key)) return *text;
        return std::nullopt;
    };
    // Names are added behind those already held, duplicates included: 3 held and 2 passed leave 5.
    steps.AppendChildNames = [](const std::vector<std::string>& male, const std::vector<std::string>& female) {
        auto& run = GameDataController::Instance();
        run.childName_male.insert(run.childName_male.end(), male.begin(), male.end());
        run.childName_female.insert(run.childName_female.end(), female.begin(), female.end());
    };
    // The features all write to the same struct, so if two of them set one step, the later call
    // here wins.
    links::AddFoundationLoadSteps(steps);
    links::AddEconomyLoadSteps(steps);
    links::AddFamilyLoadSteps(steps);
    links::AddEventsLoadSteps(steps);
    links::AddProgressionLoadSteps(steps);
    links::AddOnlineLoadSteps(steps);
    links::AddServicesLoadSteps(steps);
    return steps;
}

}  // namespace core
