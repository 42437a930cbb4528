// Calls into the platform services: the channel configuration's addresses. The video that triples a
// ranked life's points and the sharing of its settlement wait for the video and share panels; until
// then neither is offered.
#include "online/links/links.h"
#include "services/channel/channel_config.h"

namespace online::links {

std::string ChannelConfig(const std::string& key) {
    const auto type = services::ChannelConfigTypeNamed(key);
    return type ? services::ChannelConfig::Get(*type) : std::string();
}

void ShowDoubleTalentVideoQualifying() {}
void ShareQualifySettlement() {}

}  // namespace online::links
