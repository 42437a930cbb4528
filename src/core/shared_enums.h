// Enumerations that several features use. Their values are stored in saves and tables, so they are fixed.
#pragma once

#include <cstdint>

// Kept with the save record, which stores them: the sex of partners and children (None 0, Male 1,
// Female 2) and the weekday (None 0, Monday D1 to Sunday D7).
enum class Sex;
enum class Time_Day;

namespace core {

/// The hero's mood state. Only Normal and Boom are ever set: Boom is the collapse that follows the
/// low-mood special event; every rule tests only for Boom.
enum class MoodState : std::int32_t { None = 0, Boom = 1, Down = 2, Normal = 3, High = 4 };

/// The scene in use, or Loading while a switch runs.
enum class SceneType : std::int32_t { None = 0, Main = 1, Game = 2, Loading = 3 };

/// A child's property and job type; also the type of an industry.
enum class ChildPropertyType : std::int32_t { None = 0, Scholar = 1, Farmer = 2, Artisan = 3, Merchant = 4 };

/// Scenario seasons; S1 to S4 are played.
enum class Drama_Season : std::int32_t { None = 0, S1, S2, S3, S4, S5, S6, S7 };

/// Which bar of system buttons the life screen shows.
enum class SysBtnState : std::int32_t { NormalGame = 0, BBCGame = 1 };

/// The kind of value behind a spouse's or a child's line of the year-start summary.
enum class SummaryHintType : std::int32_t { None = 0, Money = 1, Reputation = 2 };

/// The hero's identity; nothing branches on it.
enum class Identity : std::int32_t { Difficult = 0, Normal = 1, simple = 2 };

/// A partner's property, by which spouses form combined sets.
enum class PropertyType : std::int32_t { None = 0, Heaven = 1, Earth = 2, Man = 3, Harmoney = 4 };

/// The kinds of business of the business panel, as the summary files their lines.
enum class BBCState : std::int32_t { none = 0, ballTeam = 1, Mine = 2, Bank = 3, Army = 4 };

/// The kind of a business-panel message.
enum class BBCHint : std::int32_t { BBC_Normal = 0, BBC_CoalMineClose = 1, BBC_ShowAnimation = 2 };

/// The year-start summary's boxes.
enum class SummaryBoxType : std::int32_t { None = 0, Industry = 1, BBC = 2, Fere = 3, Heirloom = 4, Child = 5 };

}  // namespace core
