// One warehouse stack: a goods kind with its units, their total cost and average cost. The hero's
// warehouse holds these records; the panel shows a copy of each.
#pragma once

#include <cstdint>
#include <memory>

namespace economy {

class GoodsData;

class GoodsItem_Pack {
public:
    /// The life's copy of the goods, the same object as the market's, so price and state are shared.
    std::shared_ptr<GoodsData> data;
    std::int64_t count = 0;
    /// The total cost of the units held.
    double totalMoney = 0;
    /// The average cost; left as it is when the stack holds nothing.
    double perPrice = 0;
    /// Years held since the last purchase into the stack or partial sale.
    int duration = 0;
    /// Scenario effects of a sale may still act this year.
    bool tag_daramaSkillAct = true;
    bool tag_skill_s3_sealAndBuyRoom = true;

    void UpdatePerPrice() {
        if (count != 0) perPrice = totalMoney / static_cast<double>(count);
    }
    double GetPerPrice() const { return perPrice; }
    void SetPerPrice(double price) { perPrice = price; }
    /// One more year held; gives the new count.
    int UpDuration() { return ++duration; }
};

}  // namespace economy
