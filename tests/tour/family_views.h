// The views that the family's runs of the tour show; the other runs show the rest.
#pragma once

#include <set>
#include <string>

namespace tour {

/// The name under which the family's tests are instantiated: their runs are "Family/*/<shape>".
inline constexpr const char* kFamilyRuns = "Family";

const std::set<std::string>& FamilyViews();

}  // namespace tour
