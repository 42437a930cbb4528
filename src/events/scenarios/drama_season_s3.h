// Scenario S3: from 5 to 25 with two hundred billion in cash, in a closed economy where goods cost a
// hundred times as much and most ways of changing the fortune are shut. The lower the total assets at
// the end, the better. S3 has no yearly hook and no panel of its own: it acts through its flags and the
// factors below, which other features read.
#pragma once

#include "events/scenarios/drama_season_base.h"

class TabCtrl_Normal;
class TabCtrl_Normal_RedPoint;

namespace events {

class DramaSeason_S3 : public DramaSeasonBase {
public:
    explicit DramaSeason_S3(engine::Node* parent);

    /// Goods price factor: 1, and 100 from the season's preparation on.
    double mulGood = 1;
    /// Re-purchase factor of a salt mine per closure.
    double mulSealSalina = kDefaultMulSealSalina;
    /// Warehouse room granted by a sale at the Low price state.
    double exBuyRoom = 300;
    /// Reputation granted when the bank breaks up.
    int exBankBrokeReputation = 6000;

    static constexpr double kGoodsPriceFactor = 100;
    static constexpr double kDefaultMulSealSalina = 1.2;
    static constexpr double kStartCash = 200'000'000'000;
    static constexpr int kStartAge = 5, kRetireAge = 25, kFreeRoom = 400, kStartReputation = 2000;
    static constexpr double kBankRisk = 30;

    TabCtrl_Normal_RedPoint* tabCtrl_Normal_RedPoint_family = nullptr;
    TabCtrl_Normal* tabCtrl_Normal_fere = nullptr;

    void BeforeGameInit() override;
    void AfterGameInit() override;

private:
    /// An S3 life is never a warm one, whatever was decided just before.
    void NeverWarm();
};

}  // namespace events
