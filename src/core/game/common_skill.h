// Three effects that the skills of partners, talents, heirlooms, houses and scenarios share.
#pragma once

namespace core {

class CommonSkill {
public:
    static CommonSkill& Instance();

    /// Gives goods: this life's market goods go into the warehouse free, as many as fit; other goods are
    /// paid out in cash instead, with a message the first time in a life.
    void AddShopItem(int goodID, int Num, bool ifShowHint);
    /// The hero buys warehouse rooms at `price` each.
    void AddRoom(int count, double price);
    /// Makes meeting a partner more likely by `rate` percent of the empty roll's weight.
    void IncreseRollFereRate(float rate);

    /// Cash paid for one piece of goods that is not in this life's market.
    static constexpr double kGiftGoodsCash = 2300;
};

}  // namespace core
