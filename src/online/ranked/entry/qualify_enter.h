// The ranked panel of the menu: the current tier and level with the progress inside the level (or the
// points above the door in the king tier), the season's logo and the king medal; it starts a ranked
// life. Opening it is when a new season is recognised and the season change takes over.
#pragma once

#include <array>
#include <string>

#include "engine/widgets.h"

namespace online {

class QualifyingReward;

class QualifyEnter : public engine::Panel {
public:
    QualifyEnter(engine::Node* parent, QualifyingReward& reward);

    static constexpr int kSeasons = 5;
    static constexpr int kMedals = 4;

    QualifyingReward& m_QualifyingReward;
    engine::Image iconBeginSeason{this, "iconBeginSeason"};
    engine::Image iconBeginSeason_decor{this, "iconBeginSeason_decor"};
    engine::Image iconBigLv{this, "iconBigLv"};
    engine::Image iconSmallLv{this, "iconSmallLv"};
    engine::Label txLv{this, "txLv"};
    engine::Label txCurStatePoint{this, "txCurStatePoint"};
    engine::Label txCurStateMaxPoint{this, "txCurStateMaxPoint"};
    engine::Slider sd{this, "sd"};
    engine::Label txWangzhePoint{this, "txWangzhePoint", false};
    engine::Image bgImgWangzheMedal{this, "bgImgWangzheMedal", false};
    engine::Button btnStart{this, "btnStart"};
    engine::Button btnClose{this, "btnClose"};
    std::array<std::string, kMedals> spWangZheMedal{"rank/medal_1", "rank/medal_2", "rank/medal_3", "rank/medal_4"};
    std::array<std::string, kSeasons> spSeasonLogo{"rank/season_logo_1", "rank/season_logo_2", "rank/season_logo_3",
                                                   "rank/season_logo_4", "rank/season_logo_5"};
    std::array<std::string, kSeasons> spSeasonDecor{"rank/season_decor_1", "rank/season_decor_2", "rank/season_decor_3",
                                                    "rank/season_decor_4", "rank/season_decor_5"};

    /// Opens the panel; the season change comes first when one is due.
    void Show();
    void Init();
    void UpdateGradeMsg();
    void UpdateUI_SeasonIcon();
    std::string GetSeasonLogo(int n) const;
    std::string GetSeasonDecor(int n) const;
    static std::string GetSeasonTitle(int n);
    std::string GetWanzheMedal() const;
    void CheckShowWangzheMedal();
    void StartQualifyMode();
    void Close();
};

enum class Guid_Qualify_Step { None = 0, Step1 = 1 };

/// The one-step tutorial that points at the ranked button once the ranked mode unlocks.
class Guid_Qualify : public engine::Panel {
public:
    explicit Guid_Qualify(engine::Node* parent);

    int curStep = 1;
    bool tag_delayRender = false;
    /// Over the ranked button; what it does is the ranked button's action.
    engine::Button btnQualify{this, "btnQualify", false};
    engine::Panel objStep_LU{this, "objStep_LU", false};
    engine::Panel hole_LU{&objStep_LU, "hole_LU"};
    engine::Panel mask_LU{&objStep_LU, "mask_LU"};
    engine::Button btnStep_LU{&objStep_LU, "btnStep_LU"};
    engine::Image hand_LU{&objStep_LU, "hand_LU"};
    engine::Panel bgTx_LU{&objStep_LU, "bgTx_LU"};
    engine::Label txStep_LU{&bgTx_LU, "txStep_LU"};
    /// A menu group hidden during the tutorial, when the menu has one.
    engine::Ref<engine::Node> objClan;

    void ActGuid();
    void IncreaseStep();

private:
    void Step1();
    void Highlight(engine::Button& target);
};

}  // namespace online
