#include "window/window_place.h"

#include <QRegularExpression>
#include <QString>
#include <algorithm>

#include "engine/ports/preference_store.h"
#include "window/game_window.h"

namespace window {
namespace {

/// Room kept above the window for the title bar and below it for the frame, which the window manager
/// adds and which is not known before the window is shown.
constexpr int kFrameAllowance = 48;
/// A kept place smaller than this is no window a player left on purpose.
constexpr int kLeastSide = 120;

}  // namespace

QRect FirstPlace(const QRect& available) {
    int height = std::max(kLeastSide, std::min(GameWindow::kDesignHeight, available.height() - kFrameAllowance));
    // A screen narrower than 9:16 (one turned on its side, say) bounds the width instead.
    height = std::min(height, available.width() * GameWindow::kDesignHeight / GameWindow::kDesignWidth);
    const int width = height * GameWindow::kDesignWidth / GameWindow::kDesignHeight;
    QRect place(0, 0, width, height);
    // The frame's allowance lies mostly above: the title bar is the larger part of it.
    place.moveCenter(available.center() + QPoint(0, kFrameAllowance / 4));
    return place;
}

QRect OpeningPlace(const std::optional<QRect>& kept, const QList<QRect>& screens, const QRect& primary) {
    if (!kept) return FirstPlace(primary);
    const auto holder = std::find_if(screens.begin(), screens.end(),
                                     [&](const QRect& screen) { return screen.contains(kept->center()); });
    if (holder == screens.end()) return FirstPlace(primary);
    const QRect area = *holder;
    QRect place = *kept;
    place.setWidth(std::min(place.width(), area.width()));
    place.setHeight(std::min(place.height(), area.height() - kFrameAllowance / 2));
    place.moveLeft(std::clamp(place.left(), area.left(), area.right() + 1 - place.width()));
    place.moveTop(std::clamp(place.top(), area.top() + kFrameAllowance / 2, area.bottom() + 1 - place.height()));
    return place;
}

std::string PlaceText(const QRect& place) {
    return QStringLiteral("%1,%2,%3,%4")
        .arg(place.x())
        .arg(place.y())
        .arg(place.width())
        .arg(place.height())
        .toStdString();
}

std::optional<QRect> ParsePlace(const std::string& text) {
    static const QRegularExpression kPlace(QStringLiteral("^(-?\\d{1,6}),(-?\\d{1,6}),(\\d{1,6}),(\\d{1,6})$"));
    const auto match = kPlace.match(QString::fromStdString(text));
    if (!match.hasMatch()) return std::nullopt;
    const QRect place(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                      match.captured(4).toInt());
    if (place.width() < kLeastSide || place.height() < kLeastSide) return std::nullopt;
    return place;
}

std::optional<QRect> KeptPlace(const engine::PreferenceStore& prefs) {
    const auto text = prefs.GetString(kWindowPlaceKey);
    return text ? ParsePlace(*text) : std::nullopt;
}

bool KeepPlace(engine::PreferenceStore& prefs, const QRect& place) {
    return prefs.SetString(kWindowPlaceKey, PlaceText(place));
}

}  // namespace window
