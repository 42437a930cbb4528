/*
 * Loads the channel configuration, then starts analytics, which reads the channel's name from it.
 */
#include "services/analytics/third_plugins_init.h"

#include "services/analytics/ta_ctrl.h"
#include "services/channel/channel_config.h"

namespace services {

void ThirdPluginsInit::Init() {
    if (isInit) return;
    ChannelConfig::Init();
    TACtrl::Instance().Init();
    isInit = true;
}

}  // namespace services
