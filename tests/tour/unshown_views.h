// The views the tour does not look for, each with its reason.
#pragma once

#include <map>
#include <string>

namespace tour {

const std::map<std::string, std::string>& UnshownViews();

}  // namespace tour
