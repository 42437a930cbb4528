// The rewards of won banquet guests, one operation per reward id. Most act at once on another part of
// the life; a few set a flag that another feature consumes later. Each sets the reward name that the
// success message shows.
#pragma once

#include <string>

namespace family {

class BanquetCtrl;
class BanquetData;

class BanquetSkill {
public:
    static constexpr int kReputation1001 = 120;
    static constexpr int kRooms1002 = 100;
    static constexpr double kChildBonus3004 = 200;

    explicit BanquetSkill(BanquetCtrl& owner) : m_owner(owner) {}

    std::string awardName;
    /// Set by a reward just before it changes reputation; the reputation change reads and clears it.
    bool tag_reputationChangeSkill = false;
    bool tag_childBuff_gui = false;

    void ActSkill(int id);
    void SetAwardName(std::string name) { awardName = std::move(name); }
    const std::string& GetAwardName() const { return awardName; }
    /// "{0}" the guest's name, "{1}" the reward name.
    std::string GetStr(const std::string& text, const BanquetData& banquet) const;

    void Skill_1001();
    void Skill_1002();
    void Skill_1003();
    void Skill_1004();
    void Skill_2001();
    void Skill_2002();
    void Skill_2003();
    void Skill_2004();
    void Skill_3001();
    void Skill_3002();
    void Skill_3003();
    void Skill_3004();
    void Skill_3005();
    void Skill_4001();
    void Skill_4002();
    void Skill_4003();
    void Skill_4004();
    void Skill_5001();
    void Skill_5002();
    void Skill_5003();
    void Skill_5004();

private:
    /// The reward's own row's fallback text.
    void Fallback(int id);
    double AwardValue(int id) const;
    BanquetCtrl& m_owner;
};

}  // namespace family
