// Short money texts in Chinese counting units: the common money text of the whole game. Tenths of the
// unit are always taken down (toward minus infinity), never to the nearest: 19,999 is 1.9万, and
// -12,345 is -1.3万. The unit words are language texts.
#pragma once

#include <string>

namespace NumConverFunTool {

/// Below ten thousand a grouped whole number (taken to the nearest); up to a hundred million in
/// ten-thousands; from there in hundred-millions.
std::string UnitConverMOB(double count);
/// Below `minCount` a grouped whole number; otherwise in `unit`, with one decimal dropped when it is 0.
std::string UnitConverM(double count, double minCount, double unit);
/// Below `unit` the plain number, ungrouped; otherwise as UnitConverM.
std::string UnitConver(double count, double unit);
/// The word of a unit (1e4 万, 1e8 亿 ...), or "" for a unit without one.
std::string UnitText(double unit);

}  // namespace NumConverFunTool
