// What a part of the careful player has already tried, so that it tries each thing once until it is
// cleared (each new year, for most parts).
#pragma once

#include <set>
#include <string>

namespace autoplay {

template <typename Key = std::string>
class Tried {
public:
    void Clear() { m_tried.clear(); }
    /// Whether `what` is still untried; marks it tried.
    bool Untried(const Key& what) { return m_tried.insert(what).second; }

private:
    std::set<Key> m_tried;
};

}  // namespace autoplay
