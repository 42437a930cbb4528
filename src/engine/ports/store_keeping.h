// What a preference store on disk does beyond holding values: it keeps writes that failed, and a copy
// of every value apart from the store. A store in memory has none of this.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/ports/preference_store.h"

namespace engine {

/// What opening the store found that the player should hear of.
struct StoreOpening {
    /// Where a store that could not be read was moved to; empty when it read.
    std::string setAside;
    /// Where a kept copy that could not be read was moved to (its own path when it could not be moved,
    /// and then it is not written over); empty when it read or there was none.
    std::string copySetAside;
    /// Where a store is kept whose write-ahead log could not be read, so that its latest values were
    /// not seen: it stays as it is, and is set aside with its log before anything is written in its
    /// place. Empty when the log was read or there was none.
    std::string logUnread;
    /// Whether the values came back from the copy kept apart from the store.
    bool fromCopy = false;
    /// Whether the copy held saves that the store had not taken (its disk refused them), and won.
    bool caughtUp = false;
    /// How many values the store had lost came back from the copy, the store being whole otherwise.
    std::size_t missingBack = 0;
};

/// A store that keeps values through faults. A write that fails returns false as before, but its value
/// stays in memory, reads as written, and is written with the next write or Flush that succeeds.
class StoreKeeping {
public:
    virtual ~StoreKeeping() = default;

    /// How many values are held in memory only, because their write failed.
    virtual std::size_t Unsaved() const = 0;
    /// Writes the values held in memory and brings the kept copy up to date; true when nothing is held
    /// back. The first call also starts the kept copy: until then the values read at opening have not
    /// been vouched for, and might be damage the copy should not take in.
    virtual bool Flush() = 0;
    /// For every frame: tries the values held back again, at most every few seconds of real time, and
    /// has the kept copy brought up to date, at most every quarter of a second.
    virtual void Tend() = 0;
    /// The text of a key in the copy kept apart from the store, as it was when the store opened.
    virtual std::optional<std::string> KeptCopy(const std::string& key) const = 0;
    /// Keeps a text that could not be read in a file of its own beside the store, before anything is
    /// written over it; where it is kept. When its file cannot be written (a full disk), the text stays
    /// where it is, in the store or the copy, whose path is given: nothing is written over it, the
    /// writes that would are held, and the file is tried again with them.
    virtual std::string SetAsideText(const std::string& key, const std::string& text) = 0;
    virtual StoreOpening Opening() const = 0;

    /// The keeping of a store, or null for one that keeps nothing through faults.
    static StoreKeeping* Of(PreferenceStore& store) { return dynamic_cast<StoreKeeping*>(&store); }
};

}  // namespace engine
