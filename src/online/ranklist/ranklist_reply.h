// The body of every rank-list reply: the player's place and the rows, read as the server sends them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace online {

struct NationalItemMsg {
    int No = 0;
    std::string province;
    double money = 0;
    int age = 0;
    std::string name;
    double value = 0;
};

struct RankingListNationalData {
    int userNo = -1;
    std::vector<NationalItemMsg> ranklist;
    /// The server says that these rows are this machine's own results (the local stand-in does).
    bool local = false;
};

/// Whether the body's "err" is the text "ok"; false for any other value, a missing key or no JSON.
bool ReplyAccepted(const std::string& body);
/// The reply read as a record; nothing when it is unreadable or has no list. Unknown keys are skipped
/// and missing fields keep their defaults.
std::optional<RankingListNationalData> ReadRankingList(const std::string& body);

}  // namespace online
