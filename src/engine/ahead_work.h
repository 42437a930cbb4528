// Work a screen would otherwise do when it first opens (making the rows it shows) and that may be done
// earlier without changing anything the rules decide. A window does it a piece at a time in frames that
// no input waits on, so that the first open is a show; without a window nothing does it, and the screen
// does it all when it opens, as it always has.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/node.h"

namespace engine {

class AheadWork {
public:
    /// What a piece of work says of itself. Work that is not done is called again in a later idle frame.
    enum class Step {
        NotYet,  ///< it cannot start yet (what it reads is not there); it did nothing
        More,    ///< it did a piece and has more
        Done,    ///< nothing is left of it
    };
    /// Does the next piece of the work. Dropped when its owner goes.
    using Piece = std::function<Step()>;

    /// Adds work for `owner`, after any already waiting.
    void Add(Node& owner, Piece piece);
    /// Does one piece of the first work, in the order added, that can go on now. True if a piece was
    /// done; false when nothing waits that can.
    bool DoPiece();
    bool Pending() const;

private:
    struct Work {
        Ref<Node> owner;
        Piece piece;
    };
    std::vector<Work> m_work;
};

}  // namespace engine
