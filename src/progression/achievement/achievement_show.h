// The achievement list of the menu and its rows (also used by the end screen's list of a life's
// achievements), and the popup that announces an achievement during a life.
#pragma once

#include <cstdint>

#include "engine/widgets.h"
#include "tsl/ordered_map.h"

namespace progression {

class AchievementData;

class AchievementShowItem : public engine::Panel {
public:
    AchievementShowItem(engine::Node* parent, const AchievementData& row, bool inLife);

    /// Tap in the menu: the condition as a menu message; in a life through the life's chain.
    void ShowLogic();
    void ShowLogic_Game();
    void UpdateUI();

    std::int32_t markID;
    const AchievementData* achievementData;
    engine::Image icon{this, "icon"};
    engine::Label txName{this, "txName"};
    engine::Label txCount{this, "txCount"};
    engine::Button btn{this, "btn"};
};

class AchievementShow : public engine::Panel {
public:
    explicit AchievementShow(engine::Node* parent);

    /// Builds the rows on the first showing, then redraws whether each is reached.
    void Show();

    bool tag_init = false;
    engine::Label txTitle{this, "txTitle"};
    engine::List<AchievementShowItem> tfContent{this, "tfContent"};
    engine::Button btnClose{this, "btnClose"};
    tsl::ordered_map<std::int32_t, AchievementShowItem*> dicItem;
};

class AchievementHint : public engine::Panel {
public:
    explicit AchievementHint(engine::Node* parent);

    void ShowAchievementHint(std::int32_t ID) { ShowMsg(ID); }
    void ShowMsg(std::int32_t ID);
    bool IsShowing() const { return IsActiveSelf(); }
    /// Closing continues the life's message chain.
    void Close();

    engine::Image Img_Icon{this, "Img_Icon"};
    engine::Label Text_desc{this, "Text_desc"};
    engine::Button btnClose{this, "btnClose"};
};

}  // namespace progression
