#include "engine/ahead_work.h"

#include <utility>

#include "engine/runtime.h"

namespace engine {

void AheadWork::Add(Node& owner, Piece piece) {
    // Without a window nothing does the work: what went with its owner is not kept either.
    std::erase_if(m_work, [](const Work& work) { return !work.owner; });
    m_work.push_back({&owner, std::move(piece)});
}

bool AheadWork::DoPiece() {
    std::erase_if(m_work, [](const Work& work) { return !work.owner; });
    for (std::size_t index = 0; index < m_work.size(); ++index) {
        // The piece may add work or destroy nodes: it is called on a copy, and its place found again.
        const Piece piece = m_work[index].piece;
        Node* owner = m_work[index].owner.get();
        Step step = Step::Done;
        Runtime::Current().Guard(owner->Path() + " (made ahead)", [&] { step = piece(); });
        if (step == Step::NotYet) continue;
        if (step == Step::Done && index < m_work.size() && m_work[index].owner == owner)
            m_work.erase(m_work.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    }
    return false;
}

bool AheadWork::Pending() const {
    for (const auto& work : m_work)
        if (work.owner) return true;
    return false;
}

}  // namespace engine
