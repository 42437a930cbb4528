// What a player who has been through the start before keeps: the privacy consent and a passed
// real-name check as an adult, so that the start scene lets them straight into the menu.
#pragma once

#include "engine/ports/preference_store.h"

namespace test {

inline void PassStart(engine::PreferenceStore& store) {
    store.SetInt("agreePrivacy", 1);
    store.SetInt("doAntiAddiction", 1);
    store.SetString("birthday", "20000101");
}

}  // namespace test
