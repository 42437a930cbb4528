/*
 * Sets the label's text once, on construction: a version of "0.1.0" shows as "V0.1.0".
 */
#include "services/channel/package_version.h"

#include "engine/text.h"

namespace services {

PackageVersion::PackageVersion(engine::Node* parent) : engine::Label(parent, "PackageVersion") {
    SetText(engine::Format("V{0}", {AppVersion()}));
}

std::string PackageVersion::AppVersion() { return LL_APP_VERSION; }

}  // namespace services
