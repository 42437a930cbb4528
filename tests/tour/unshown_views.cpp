#include "tour/unshown_views.h"

namespace tour {

const std::map<std::string, std::string>& UnshownViews() {
    static const std::map<std::string, std::string> views = {
        // Not panels: the kit's shared objects and its sample page, which the kit viewer shows.
        {"Kit", "the kit's shared state, no item"},
        {"Theme", "the kit's colours and sizes, no item"},
        {"KitPage", "the kit viewer's sample page"},
        {"KitDialog", "a dialog of the kit viewer's sample page"},
        {"PieChart", "drawn only on the kit viewer's sample page"},
        {"RadarChart", "drawn only on the kit viewer's sample page"},
        // Not panels: effects that play for a moment over a screen and take no taps.
        {"CoinFlight", "coins flying to a figure for a moment"},
        {"MoneyRain", "silver falling while its clip plays"},
        {"PointToPointAniCtrl", "coins of a spawner while they fly"},
        {"HintForHeirloom4009", "gold light over the life screen while its clip plays"},
        {"SceneLoading", "the loading overlay between scenes, gone before a picture settles"},
        // Rows that the toured panels hold none of.
        {"DramaWeatherEffect", "a good's price factor in the weather message, which the toured year lists none of"},
        // Not panels: widgets that no panel uses.
        {"TabBarOutLine", "no panel has outlined tabs"},
    };
    return views;
}

}  // namespace tour
