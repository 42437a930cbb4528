// The tests of the in-life one-shots and of the career tiers. Every in-life test first asks that the
// life's scenario does not ignore achievements and that the one-shot is still armed in this life.
#pragma once

#include <cstdint>

namespace progression {

class AchievementCtrl {
public:
    static AchievementCtrl& Instance();

    /// Bank break-ups of this life.
    void Achievement1001();
    /// Spouses of the hero.
    void Achievement1002();
    /// Total assets, every year.
    void Achievement1003();
    /// Plots bought in this life.
    void Achievement1004();
    /// Game over at the retirement age with no spouse and no child.
    void Achievement1005();
    /// Total assets by the age of 25.
    void Achievement1006();
    /// Total assets first reached from the age of 55, in a life that did not reach 1006.
    void Achievement1007();
    /// Salt mines bought in this life.
    void Achievement1008();
    /// Years of continuous earning of one industry.
    void Achievement1009(int durantion);
    /// Years a batch of goods has been held.
    void Achievement1010(int durantion);
    /// Consecutive years of high-risk exploitation of a salt mine.
    void Achievement1011(int durantion);
    /// More than five army fights, none lost.
    void Achievement1050();

    /// A career tier against its counter: reached once, announced in the menu.
    void AchievementOverallAsc(std::int32_t ID, double judgeValue);

    /// The one-shot `id` is reached: its save counts it, the shown mission of that id completes, the life's
    /// message chain pops it up and the end screen lists it.
    void Reach(std::int32_t id);

    /// The `value` of the row with that mark id, 0 when absent.
    static double TargetOf(std::int32_t markID);
};

}  // namespace progression
