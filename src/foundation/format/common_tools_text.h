// Number and name texts that many panels share: amounts written out in full, signed changes,
// countdowns, and random province, online and bank names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace CommonTools {

/// The amount floored and written out in full: hundred-millions with 亿, ten-thousands with 万 and the
/// rest, each part unpadded and a zero part skipped: 123,456,789 gives "1亿2345万6789".
std::string NumToChinese(double p_num);

/// The value with "+" in front when it is 0 or more; a negative value keeps its own "-".
std::string ValuePlusOrMinus(double value);
std::string ValuePlusOrMinus(std::int64_t value);
std::string ValuePlusOrMinus(int value);

/// Seconds, to the nearest whole second (halves to even), as hh:mm:ss with days in front from one day.
std::string TranslateTimeFormat(float time);

/// A name drawn uniformly from its list. A list that is still empty is first filled from its
/// language text, so a life begun in the first second of the process still gets a name.
std::string GetProviceName();
std::string GetBankName();
/// A last name followed by a first name; the first name is drawn first.
std::string GetNetName();

/// Writes nothing: a hook where debug lines once went.
inline void Log(std::string_view /*str*/) {}

}  // namespace CommonTools
