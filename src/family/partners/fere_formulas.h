// The partner rules that need no widget: good feeling, the short skill text's number, jealousy chances and
// prices, the set level of harmony mode and the set count that the flowers show.
#pragma once

#include <string>

#include "core/shared_enums.h"

namespace family {

inline constexpr int kMaxDatingFeeling = 99;
inline constexpr int kMarriedFeeling = 100;

/// Good feeling after a gain: a married partner 100, above 98 is 99, 0 or less is 0.
int NextGoodFeeling(int current, int gain, bool married);

/// The value written into a short skill text: plain up to 100, else in ten-thousands; "+" in front of a
/// value of 0 or more unless `noPlus`.
std::string ShortSkillValueText(double value, bool noPlus);

/// Money for the partners whose yearly effect pays (1004, 3001, 3003, 3005, 3012).
core::SummaryHintType SummaryTypeOf(int fereId);

/// The chance that a spouse is annoyed this year, never below 0.
double AnnoyChance(int spouses, int combined, double changeRate);
/// The price to pacify an annoyance: 1000 × 4^(annoyTime − 1) with the talent and heirloom cuts.
double PacifyCost(double annoyTime, double heirloomPercent, double talentFraction);

/// The skill level in harmony mode with `count` Harmoney spouses and step `step`, at most 4 (it can
/// fall below 1 only for step −1).
int HarmonyLevel(int count, int step);
/// Complete sets shown by flowers: the combined count divided by the step (0 for step 0, minus the
/// count for step −1).
int SetCount(int combined, int step);

}  // namespace family
