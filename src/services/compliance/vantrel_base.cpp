/*
 * Converts a time stamp to local time by adding it to the epoch's local form.
 */
#include "services/compliance/vantrel_base.h"

namespace services::Vantrel::TimeTool {

LocalTime StampToDatetime(std::int64_t stamp, bool isMinSeconds) {
    const LocalTime epoch = ToLocal(engine::WallTime{});
    // Integer division drops the fraction: 1999 adds 1 second.
    if (isMinSeconds) return epoch + std::chrono::seconds(stamp / 1000);
    return epoch + std::chrono::seconds(stamp);
}

}  // namespace services::Vantrel::TimeTool
