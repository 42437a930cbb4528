// The steps of the first life's tutorial: what each says and which controls of the life it lifts, in
// the order in which the first life meets the actions that move the chain on.
#pragma once

namespace core {

class GameScene;

/// Steps the tutorial shows before it ends (the list has one more, which the chain never shows).
inline constexpr int kTutorialShownSteps = 19;

/// Puts the tutorial in the scene, with its steps and what it does to the life.
void AddLifeTutorial(GameScene& scene);

}  // namespace core
