/*
 * Reads rank-list replies as JSON, treating bad input as a result and not as an exception.
 * ReplyAccepted looks only at "err", so a body can pass it and still give nothing from
 * ReadRankingList.
 */
#include "online/ranklist/ranklist_reply.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace online {

namespace {

using Json = nlohmann::ordered_json;

// A key that is missing or holds another type gives the fallback, so a "No" sent as the text "3"
// reads as 0.
template <class T>
T Field(const Json& object, const char* key, T fallback) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return found->is_string() ? found->get<std::string>() : fallback;
    } else if constexpr (std::is_same_v<T, bool>) {
        return found->is_boolean() ? found->get<bool>() : fallback;
    } else {
        // Numbers may come as integers or with a fraction; a whole field saturates rather than wraps.
        if (!found->is_number()) return fallback;
        const double value = found->get<double>();
        if constexpr (std::is_integral_v<T>) {
            // The limits are tested before the cast, because casting a double outside the range of
            // the type is undefined. For an int, 3e9 becomes 2147483647 and 2.7 becomes 2.
            if (value >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
            if (value <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
            return static_cast<T>(value);
        } else {
            return static_cast<T>(value);
        }
    }
}

}  // namespace

bool ReplyAccepted(const std::string& body) {
    // Text that does not parse gives a discarded value, which is not an object, so the next line
    // covers both cases.
    const auto reply = Json::parse(body, nullptr, false);
    if (!reply.is_object()) return false;
    const auto err = reply.find("err");
    return err != reply.end() && err->is_string() && err->get<std::string>() == "ok";
}

std::optional<RankingListNationalData> ReadRankingList(const std::string& body) {
    const auto reply = Json::parse(body, nullptr, false);
    if (!reply.is_object()) return std::nullopt;
    const auto rows = reply.find("ranklist");
    if (rows == reply.end() || !rows->is_array()) return std::nullopt;
    RankingListNationalData data;
    data.userNo = Field(reply, "userNo", -1);
    data.local = Field(reply, "local", false);
    for (const auto& row : *rows) {
        // One entry that is not an object voids the whole list, while an object with missing
        // fields stays as a row.
        if (!row.is_object()) return std::nullopt;
        // The values follow the member order of NationalItemMsg, so both must change together.
        data.ranklist.push_back({Field(row, "No", 0), Field(row, "province", std::string()), Field(row, "money", 0.0),
                                 Field(row, "age", 0), Field(row, "name", std::string()), Field(row, "value", 0.0)});
    }
    return data;
}

}  // namespace online
