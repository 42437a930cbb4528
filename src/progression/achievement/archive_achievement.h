// The two pages of the profile archive that belong to the achievements: the career tiers, one button
// per category with the progress of its counter and a claim of the reached tier's talent points; and the
// single-round badges, in colour once reached, with a popup of each.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/widgets.h"

namespace progression {

class Archive_AchievementCtrl;

/// The ten categories, by their first tier row.
enum class AchievementItem {
    Treasure = 2001,
    Honor = 2006,
    Matchmaker = 2011,
    Exhausted = 2016,
    Opportunity = 2021,
    Transaction = 2026,
    Industry = 2031,
    Collapse = 2036,
    Harmonious = 2041,
    Broken = 2046,
};
inline constexpr std::array<AchievementItem, 10> kAchievementItems{
    AchievementItem::Treasure,    AchievementItem::Honor,       AchievementItem::Matchmaker, AchievementItem::Exhausted,
    AchievementItem::Opportunity, AchievementItem::Transaction, AchievementItem::Industry,   AchievementItem::Collapse,
    AchievementItem::Harmonious,  AchievementItem::Broken};

enum class AchievementState { unfinished = 0, Done = 1, Award = 2 };

/// A category's standing: the tier row shown, its claimed level, the counter and the tier's target.
struct TierProgress {
    std::int32_t ID = 0;
    int level = 0;
    double value = 0;
    double maximum = 0;
    std::string name, message;
    double award = 0;
};

class Archive_AchievementBtn : public engine::Panel {
public:
    Archive_AchievementBtn(engine::Node* parent, Archive_AchievementCtrl& page, AchievementItem item);

    void ShowMsg();
    void BtnOnClick_Get();

    AchievementState achievementState = AchievementState::unfinished;
    AchievementItem achievementItem;
    std::int32_t ID = 0;
    engine::Label Text_Name{this, "Text_Name"};
    engine::Label Text_Msg{this, "Text_Msg"};
    engine::Label Img_Award{this, "Img_Award"};
    engine::Label Text_NotReach{this, "Text_NotReach"};
    engine::Slider Slider_Schedule{this, "Slider_Schedule"};
    engine::Button Btn_Get{this, "Btn_Get"};
    engine::Image Img_Head{this, "Img_Head"};
    engine::Image Img_BG{this, "Img_BG"};
    engine::Panel Img_Tether{this, "Img_Tether"};

private:
    Archive_AchievementCtrl& m_page;
};

class Archive_AchievementCtrl : public engine::Panel {
public:
    explicit Archive_AchievementCtrl(engine::Node* parent);

    void Init();
    /// The standing of a category.
    static TierProgress GetValue(AchievementItem item);
    /// A claim moves the category on to its next tier and pays the award.
    void UpdateData(AchievementItem item, double award);
    void SortContent();
    /// Showing the page: the achievement red dot is cleared, every button redrawn and sorted.
    void OnShown() override;

    bool isInit = false;
    engine::Label txTitle{this, "txTitle"};
    engine::Panel AwardShow{this, "AwardShow", false};
    engine::Label Text_Award{&AwardShow, "Text_Award"};
    engine::List<Archive_AchievementBtn> content{this, "content"};
    /// Hides the shell's achievement red dot and refreshes the menu's; set by the shell.
    std::function<void()> closeActPoint;
};

class Archive_ChallengeBtn : public engine::Panel {
public:
    Archive_ChallengeBtn(engine::Node* parent, std::int32_t id);

    void UpdateUI();
    void BtnOnclick();

    std::int32_t ID;
    bool isInit = false;
    engine::Image Img_Head{this, "Img_Head"};
    engine::Image Img_HeadBG{this, "Img_HeadBG"};
    engine::Label Text_Msg{this, "Text_Msg"};
    engine::Button btn{this, "btn"};
};

class Archive_ChallengeCtrl : public engine::Panel {
public:
    explicit Archive_ChallengeCtrl(engine::Node* parent);

    void Init();
    /// Whether the badge of a mark id is reached.
    static bool IsAchieveGoal(std::int32_t ID);
    void OnShown() override;

    static inline engine::Ref<Archive_ChallengeCtrl> instance;
    engine::Label txTitle{this, "txTitle"};
    engine::List<Archive_ChallengeBtn> content{this, "content"};
};

class Archive_Challenge_Hint : public engine::Panel {
public:
    explicit Archive_Challenge_Hint(engine::Node* parent);

    void ShowMsg(std::int32_t ID);
    void CloseMsg();

    engine::Label Text_Logy{this, "Text_Logy"};
    engine::Label Text_Name{this, "Text_Name"};
    engine::Image Img_Head{this, "Img_Head"};
    engine::Image Img_HeadBG{this, "Img_HeadBG"};
    engine::Button btnClose{this, "btnClose"};
};

}  // namespace progression
