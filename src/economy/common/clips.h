// The economy's animation clips. Their events drive rules (a coin burst ends, a badge icon lands), so
// they are data that the engine plays with or without a window.
#pragma once

namespace economy {

inline constexpr const char* kClipAdAppear = "ADAppearAni";
inline constexpr const char* kClipIndustryAd = "industryADBtn";
inline constexpr const char* kClipIndustryAdShine = "industryADBtn_Biling";
inline constexpr const char* kClipMoneyChange = "moneyChange";
inline constexpr const char* kClipAssetFlyIn = "AssetLvFlyDefalut";
inline constexpr const char* kClipAssetFlyAway = "AssetLvFly";
inline constexpr const char* kClipMoneyPour = "MoneyPour";

// Events that the clips raise.
inline constexpr const char* kEventHideIcon = "HideIcon";
inline constexpr const char* kEventAniPlayOver = "AniPlayOver";
inline constexpr const char* kEventAniPlaySound = "AniPlaySound";

/// Reads the clip table into the runtime's library when the economy's clips are not there yet.
void EnsureEconomyClips();

}  // namespace economy
