// The lists that random province, online and bank names are drawn from. Each is built from one language
// text: its commas (ASCII or full-width) separate the names, and empty pieces are kept as they are.
// The menu fills them a little after start; a list still empty when a name is drawn is filled at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct RandomNameLists {
    /// The runtime's lists.
    static RandomNameLists& Instance();

    std::vector<std::string> listProvinceName;
    std::vector<std::string> listMaleName;
    std::vector<std::string> listFemaleName;
    std::vector<std::string> listNetLastName;
    std::vector<std::string> listNetFirstName;
    std::vector<std::string> listBankName;
};

/// The language keys the lists are built from.
namespace RandomNameKeys {
inline constexpr std::string_view kProvince = "provinceNames";
inline constexpr std::string_view kMale = "firstName_male";
inline constexpr std::string_view kFemale = "firstName_female";
inline constexpr std::string_view kNetLast = "netLastName";
inline constexpr std::string_view kNetFirst = "netFirstName";
inline constexpr std::string_view kBank = "tx_ui_bankrollName";
}  // namespace RandomNameKeys

/// A comma list split as the name lists are: every "," becomes "，" and the text is split at "，".
std::vector<std::string> SplitNameList(std::string_view text);
/// Appends the names of a key's text to the list when the list is still empty; true if it did.
bool FillNameListIfEmpty(std::vector<std::string>& list, std::string_view key);
