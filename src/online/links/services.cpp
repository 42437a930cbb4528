// Calls into the platform services: the channel configuration's addresses, the video that triples a
// ranked life's talent points and the sharing of its settlement.
#include "online/links/links.h"
#include "services/ads/ad_manager.h"
#include "services/channel/channel_config.h"
#include "services/share/share_ctrl.h"

namespace online::links {

std::string ChannelConfig(const std::string& key) {
    const auto type = services::ChannelConfigTypeNamed(key);
    return type ? services::ChannelConfig::Get(*type) : std::string();
}

void ShowDoubleTalentVideoQualifying() {
    if (auto* ads = services::ADManager::Get()) ads->ShowAdOnDoubleScienceTree_Qualifying();
}

void ShareQualifySettlement() { services::ShareCtrl::Instance().Share_Over_Qualify(); }

}  // namespace online::links
