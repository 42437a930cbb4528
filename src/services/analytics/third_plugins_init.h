// Starts the outside SDKs once per process: the channel configuration, then analytics. The
// rewarded-video service calls it when it starts in the menu.
#pragma once

#include "foundation/singleton/singleton.h"

namespace services {

class ThirdPluginsInit : public SingletonMono<ThirdPluginsInit> {
public:
    static constexpr const char* kTypeName = "ThirdPluginsInit";

    void Init();
    bool isInit = false;

private:
    friend class SingletonMono<ThirdPluginsInit>;
    ThirdPluginsInit() = default;
};

/// The purchase report of diamonds spent: the analytics of this build records no purchases.
namespace TDAnalytics {
inline void SendPurchase(const std::string& /*item*/, int /*itemNumber*/, double /*priceInVirtualCurrency*/) {}
}  // namespace TDAnalytics

}  // namespace services
