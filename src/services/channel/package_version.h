// The menu's version label: "V" and the app's version.
#pragma once

#include <string>

#include "engine/widgets.h"

namespace services {

class PackageVersion : public engine::Label {
public:
    explicit PackageVersion(engine::Node* parent);
    /// The app's version text, such as "0.1.0".
    static std::string AppVersion();
};

}  // namespace services
