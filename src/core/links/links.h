// Where core meets the other features. Core composes its two scenes and its table loader from every
// feature's part, declared here and defined in that feature's own folder under links/ (the foundation's
// beside this header). The hub members through which core calls a feature are declared with the hubs and
// defined in the feature's folder too, so that each call has one body, the feature's own.
#pragma once

#include <optional>
#include <string>

struct FileCtrlSteps;

namespace core {

class GameScene;
class MainScene;

/// Every feature's controllers of a life, and of the menu.
void AddGameSceneParts(GameScene& scene);
void AddMainSceneParts(MainScene& scene);
/// The table loader's steps of every feature.
FileCtrlSteps TableLoadSteps();
/// The name of the first scene of the process: the start scene of the compliance layer, or the menu.
std::string FirstSceneName();

/// Whether this build is older than the version the server names; nothing when that cannot be told.
std::optional<bool> AppOlderThanServer();
/// The version the server names, "0.0.0" before its reply.
std::string NetVersion();

namespace links {
/// The family's part of the first life's tutorial: the half-body portrait of the hero's first partner,
/// and whether that partner is male (without a partner, whether the partners chosen are); and the mark
/// on the entertainment panel that the tutorial has reached its last shown step.
std::optional<std::string> FirstPartnerHalfIcon();
bool FirstPartnerMale();
void MarkEntertainGuid();

// One function of each kind per feature, called in this order by the composers above.
void AddEconomyGameParts(GameScene& scene);
void AddFamilyGameParts(GameScene& scene);
void AddEventsGameParts(GameScene& scene);
void AddProgressionGameParts(GameScene& scene);
void AddOnlineGameParts(GameScene& scene);
void AddServicesGameParts(GameScene& scene);
void AddFoundationGameParts(GameScene& scene);
void AddEconomyMainParts(MainScene& scene);
void AddFamilyMainParts(MainScene& scene);
void AddEventsMainParts(MainScene& scene);
void AddProgressionMainParts(MainScene& scene);
void AddIdlePortMainParts(MainScene& scene);
void AddOnlineMainParts(MainScene& scene);
void AddServicesMainParts(MainScene& scene);
void AddFoundationMainParts(MainScene& scene);
void AddEconomyLoadSteps(FileCtrlSteps& steps);
void AddFamilyLoadSteps(FileCtrlSteps& steps);
void AddEventsLoadSteps(FileCtrlSteps& steps);
void AddProgressionLoadSteps(FileCtrlSteps& steps);
void AddOnlineLoadSteps(FileCtrlSteps& steps);
void AddServicesLoadSteps(FileCtrlSteps& steps);
void AddFoundationLoadSteps(FileCtrlSteps& steps);
}  // namespace links

}  // namespace core
