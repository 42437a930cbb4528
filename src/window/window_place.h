// Where the game's window opens: where the player last left it, or else at 9:16 inside the screen's
// free area. The place is kept among the player's local preferences, apart from the save record.
#pragma once

#include <QList>
#include <QRect>
#include <optional>
#include <string>

namespace engine {
class PreferenceStore;
}

namespace window {

/// The preference that holds the window's last place, as "x,y,width,height" in screen pixels.
inline constexpr const char* kWindowPlaceKey = "WindowPlace";

/// A window of 9:16 centred in `available` (a screen's area less its panels): the design size where
/// it fits, as tall as fits with its title bar otherwise.
QRect FirstPlace(const QRect& available);

/// Where to open: the kept place on the screen that holds its centre, shrunk and moved as little as
/// needed to lie in that screen's area; the first place on `primary` when no screen holds it.
QRect OpeningPlace(const std::optional<QRect>& kept, const QList<QRect>& screens, const QRect& primary);

/// The kept place, if there is a usable one.
std::optional<QRect> KeptPlace(const engine::PreferenceStore& prefs);
/// Keeps the place for the next start. False if the store could not write it.
bool KeepPlace(engine::PreferenceStore& prefs, const QRect& place);

/// The place written as kept, and read back; nothing for text that is not a place of some size.
std::string PlaceText(const QRect& place);
std::optional<QRect> ParsePlace(const std::string& text);

}  // namespace window
