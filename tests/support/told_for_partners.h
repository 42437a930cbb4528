// A text told for the player's partners' sex: what it must say, and what only the other telling says.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "foundation/save/save_enums.h"

namespace test {

struct ToldForPartners {
    Sex partners;
    std::string_view says;
    std::string_view never;
};

inline void ExpectToldFor(const ToldForPartners& told, const std::string& text) {
    EXPECT_NE(text.find(told.says), std::string::npos) << text;
    EXPECT_EQ(text.find(told.never), std::string::npos) << text;
}

}  // namespace test
