// An ordered list of callbacks, as C#-style multicast delegates behave: order kept, duplicates allowed,
// removal by (owner, tag), and firing over a snapshot so a callback may add or remove others.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class CallbackList {
public:
    using Function = std::function<void(Args...)>;

    /// `owner` and `tag` identify the entry for removal; either may be left empty.
    void Add(Function function, const void* owner = nullptr, std::string tag = {}) {
        m_entries.push_back(std::make_shared<Entry>(Entry{owner, std::move(tag), std::move(function)}));
    }

    /// Removes the most recently added entry with this owner and tag, as `-=` does; true if one was found.
    bool Remove(const void* owner, std::string_view tag = {}) {
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
            if ((*it)->owner == owner && (*it)->tag == tag) {
                (*it)->removed = true;
                m_entries.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    void RemoveAll(const void* owner) {
        std::erase_if(m_entries, [owner](const auto& entry) {
            if (entry->owner != owner) return false;
            entry->removed = true;
            return true;
        });
    }

    void Clear() {
        for (auto& entry : m_entries) entry->removed = true;
        m_entries.clear();
    }

    /// Replaces every entry by this one (a button's `onClick` rebound by a panel).
    void Set(Function function, const void* owner = nullptr, std::string tag = {}) {
        Clear();
        Add(std::move(function), owner, std::move(tag));
    }

    bool Empty() const { return m_entries.empty(); }
    std::size_t Count() const { return m_entries.size(); }
    bool Contains(const void* owner, std::string_view tag = {}) const {
        for (const auto& entry : m_entries)
            if (entry->owner == owner && entry->tag == tag) return true;
        return false;
    }

    /// Calls every entry present when the call began. An entry removed meanwhile is skipped, because its
    /// owner may already be gone.
    void operator()(Args... args) const {
        const auto snapshot = m_entries;
        for (const auto& entry : snapshot)
            if (!entry->removed) entry->function(args...);
    }

private:
    struct Entry {
        const void* owner;
        std::string tag;
        Function function;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> m_entries;
};

}  // namespace engine
