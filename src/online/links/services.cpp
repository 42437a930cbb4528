// Calls into the platform services. Until they arrive there is no video, no sharing, and the channel
// configuration names no address (the settings' hosts, or the stand-ins, answer).
#include "online/links/links.h"

namespace online::links {

std::string ChannelConfig(const std::string&) { return {}; }
void ShowDoubleTalentVideoQualifying() {}
void ShareQualifySettlement() {}

}  // namespace online::links
