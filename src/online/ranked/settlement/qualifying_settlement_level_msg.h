// The level panel of the settlement: the place's title and words, and the integral bar moving from the
// former standing to the new one, with the level-change animation at each level passed.
#pragma once

#include <optional>
#include <string>

#include "engine/clip.h"
#include "engine/routine.h"
#include "engine/widgets.h"
#include "online/ranked/settlement_rules.h"

namespace online {

struct Contestant;
class QualifyingRankingData;
class QualifyingSmallLevel;

class QualifyingSettlementLevelMsg : public engine::Panel {
public:
    explicit QualifyingSettlementLevelMsg(engine::Node* parent);

    engine::Animator animator{this, "animator"};
    engine::Image aniBigLvIcon_default{this, "aniBigLvIcon_default"},
        aniSmallLvIcon_default{this, "aniSmallLvIcon_default"};
    engine::Image aniBigLvIcon_bigUp{this, "aniBigLvIcon_bigUp"}, aniSmallLvIcon_bigUp{this, "aniSmallLvIcon_bigUp"};
    engine::Image aniBigLvIcon_smallUp{this, "aniBigLvIcon_smallUp"},
        aniSmallLvIcon_smallUp{this, "aniSmallLvIcon_smallUp"};
    engine::Image aniBigLvIcon_lvDown_former{this, "aniBigLvIcon_lvDown_former"},
        aniSmallLvIcon_lvDown_former{this, "aniSmallLvIcon_lvDown_former"};
    engine::Image aniBigLvIcon_lvDown_cur{this, "aniBigLvIcon_lvDown_cur"},
        aniSmallLvIcon_lvDown_cur{this, "aniSmallLvIcon_lvDown_cur"};
    engine::Label txLv_default{this, "txLv_default"}, txLv_bigUp{this, "txLv_bigUp"},
        txLv_smallUp{this, "txLv_smallUp"}, txLv_lvDown_former{this, "txLv_lvDown_former"},
        txLv_lvDown_cur{this, "txLv_lvDown_cur"}, txLv_normal{this, "txLv_normal"};
    engine::Panel objLvChange{this, "objLvChange", false};
    engine::Panel objLvNormal{this, "objLvNormal"};

    QualifyingAniType curAniType = QualifyingAniType::None;
    bool tag_aniOver = false;

    engine::Button objBtnOk{this, "objBtnOk", false};
    engine::Button objShareBtn{this, "objShareBtn", false};
    engine::Label txTitle{this, "txTitle"};
    engine::Image iconBigLv{this, "iconBigLv"};
    engine::Image iconSmallLv{this, "iconSmallLv"};
    engine::Label txWord{this, "txWord"};
    engine::Slider sd{this, "sd"};
    engine::Label txWangzhePoint{this, "txWangzhePoint", false};
    engine::Label txCurStatePoint{this, "txCurStatePoint"};
    engine::Label txCurStateMaxPoint{this, "txCurStateMaxPoint"};

    const Contestant* playerPerson = nullptr;
    const QualifyingRankingData* curRank = nullptr;
    SettlementChange change;
    /// The big-win ratio of a first place, when it means something.
    std::optional<long long> bigWinRatio;
    double setNumTimeInterval = 0.7;

    QualifyingSmallLevel* curLv = nullptr;
    int curIntegral = 0;
    QualifyingSmallLevel* formerSmallLv = nullptr;
    int formerIntegral = 0;

    void SetMsg(const Contestant& player);
    void ActBigLvProtect(int point);
    void UpdateNewLvIcon();
    void PlayAniOver();
    std::string GetWord();
    /// The bar movement has ended and the OK button shows.
    bool Done() const { return m_done; }

private:
    engine::Routine SetNumByAdding();
    engine::Routine Move(double from, double to, double seconds, QualifyingSmallLevel* level);
    void ShowBar(QualifyingSmallLevel* level, double value);
    void ShowBadges(engine::Image& big, engine::Image& small, engine::Label* name, QualifyingSmallLevel* level);
    void KingAchievement();
    void Finish();

    QualifyingSmallLevel* m_shownLevel = nullptr;
    /// The level that the animation's badge event switches to.
    QualifyingSmallLevel* m_pendingIcon = nullptr;
    bool m_done = false;
};

}  // namespace online
