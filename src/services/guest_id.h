// The device's anonymous guest id, shared by analytics and the compliance check.
#pragma once

#include <string>

namespace services {

/// The preference "openid"; when it is empty, the first 16 characters of a new GUID text are stored
/// there first. The same value on every call.
std::string GuestId();

}  // namespace services
