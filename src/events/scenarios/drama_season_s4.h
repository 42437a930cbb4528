// Scenario S4: from 10 to 30 with no cash and a warehouse full of good 1009. Six goods are traded; a
// chain of weathers jumps each year and multiplies their price factors, and a good held in more than
// half of the warehouse applies its own effects. Buying at the price limit ends the life at once.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "events/scenarios/drama_season_base.h"
#include "events/scenarios/s4_weather_data.h"

class TabCtrl_Normal;
class TabCtrl_Normal_RedPoint;

namespace events {

class DramaSeason_S4;

/// One price effect row of the message tab.
class DramaGameMsgTabItem_S4_Good : public engine::Panel {
public:
    explicit DramaGameMsgTabItem_S4_Good(engine::Node* parent);
    DramaGoodData_S4 dramaGoodData_S4;
    engine::Image icon{this, "icon"};
    engine::Label txMul{this, "txMul"};
    void Init(const DramaGoodData_S4& effect);
    void UpdateUI();
};

/// One good's current factor on the message tab.
class DramaGameMsgTabItem_S4_GoodMul : public engine::Panel {
public:
    DramaGameMsgTabItem_S4_GoodMul(engine::Node* parent, std::string name);
    engine::Image icon{this, "icon"};
    engine::Label txMul{this, "txMul"};
    void Init(int goodID);
    void UpdateUI();

private:
    int m_goodID = 0;
};

/// The yearly message tab that stands in for the summary: the weather, the hoarded good, the factors.
class DramaGameMsgTab_S4 : public engine::Panel {
public:
    DramaGameMsgTab_S4(engine::Node* parent, DramaSeason_S4& season);

    DramaSeason_S4& dramaSeason_s4;
    engine::Panel objEvent{this, "objEvent"};
    engine::Label txEvent{&objEvent, "txEvent", false};
    engine::Label txEvent_noChange{&objEvent, "txEvent_noChange", false};
    engine::List<DramaGameMsgTabItem_S4_Good> tfContent_event{&objEvent, "tfContent_event"};
    engine::Panel objGood{this, "objGood", false};
    engine::Label txGood{&objGood, "txGood"};
    engine::List<DramaGameMsgTabItem_S4_Good> tfContent_good{&objGood, "tfContent_good"};
    engine::Panel objGoodMul{this, "objGoodMul"};
    engine::Label txGoodMul{&objGoodMul, "txGoodMul"};
    std::array<std::unique_ptr<DramaGameMsgTabItem_S4_GoodMul>, 6> listItem_GoodMul;
    /// The season's rules (and from them its rank list), since the season's button opens this tab.
    engine::Button btnTip{this, "btnTip"};
    engine::Button btnClose{this, "btnClose"};

    /// The goods of the six factor rows, in order.
    static constexpr std::array<int, 6> kFactorGoods{1009, 1008, 1011, 1006, 1007, 1005};

    void Init();
    void Show();
    void UpdateUI();
    void Close();
};

/// The warning before a purchase at or above the price limit.
class DramaBuyGoodWarning_s4 : public engine::Panel {
public:
    DramaBuyGoodWarning_s4(engine::Node* parent, DramaSeason_S4& season);
    DramaSeason_S4& season;
    engine::Label txContent{this, "txContent"};
    engine::Button btnBuy{this, "btnBuy"};
    engine::Button btnCancel{this, "btnCancel"};
    void Show();
    void Buy();
    void Cancel();
};

class DramaSeason_S4 : public DramaSeasonBase {
public:
    explicit DramaSeason_S4(engine::Node* parent);

    std::vector<int> arrInt_banFere{2001, 2002, 2003, 2005, 2006, 2007, 3001, 3002, 3003,
                                    3004, 3006, 3007, 3008, 3009, 3010, 3011, 3012};
    std::vector<int> arrInt_banHouse{1002, 1004, 1005, 1007, 1008, 1010, 1012, 1013};
    /// The goods of the S4 market.
    static constexpr std::array<int, 6> kMarketGoods{1005, 1006, 1007, 1008, 1009, 1011};
    static constexpr int kStartGood = 1009;
    static constexpr int kStartAge = 10, kRetireAge = 30;
    /// The weathers whose first coming is announced.
    static constexpr std::array<int, 3> kViolentWeathers{1003, 1005, 1007};

    /// Set when the player buys at or above the price limit; the result screen reads it.
    bool tag_resultPriceOverLimit = false;
    /// The first hoarding message is still to come (true from the start values on).
    bool tag_showHoardHint = false;
    bool tag_showViolentWeatherHint = true;
    /// The good found hoarded at the last year turn, 0 when none.
    int stockpileGoodID = 0;
    double borderGoodMaxPrice = 1'000'000;

    DramaGameMsgTab_S4 dramaGameMsgTab_S4{this, *this};
    DramaBuyGoodWarning_s4 dramaBuyGoodWarning_S4{this, *this};
    TabCtrl_Normal_RedPoint* tabCtrl_Normal_RedPoint_family = nullptr;
    TabCtrl_Normal* tabCtrl_normal_system = nullptr;

    /// This life's copy of every weather row, by id, and the current weather.
    std::map<int, DramaSeasonData_S4_Events> dicEvents;
    DramaSeasonData_S4_Events* curEvent = nullptr;

    void BeforeGameInit() override;
    void AfterGameInit() override;
    void NextYear();
    void JumpEvent();
    void CheckMoreThanHalf();
    void ShowMsgTab();

    /// The next weather of the current one: a draw over its jumps, and the first violent-weather message.
    int GetJumpID();
    /// Applies price effects to this life's goods.
    static void ActIfe(const std::vector<DramaGoodData_S4>& effects);

private:
    /// This life's copy of every weather row, and the first root weather as the current one.
    void CopyWeatherRows();
};

}  // namespace events
