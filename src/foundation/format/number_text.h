// The two plain number texts that every money and count text is built from. Neither depends on the
// locale: the decimal mark is always "." and groups of three are always joined by ",".
#pragma once

#include <string>

namespace NumberText {

/// At most 15 significant digits, no grouping, trailing zeros of the fraction dropped; from a decimal
/// exponent of 15 upward (or below -4) the scientific form "1.5E+15".
std::string General(double value);

/// Digits grouped in threes by commas, rounded to `decimals` places with halves away from zero. The
/// value is first taken to 15 significant digits, so 9999.5 gives "10,000" and 0.125 with two places
/// gives "0.13".
std::string Grouped(double value, int decimals);

}  // namespace NumberText
