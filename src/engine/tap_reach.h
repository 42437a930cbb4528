// Which shown nodes a player's tap can reach: what is shown and interactable, and not under a modal
// node that draws over it.
#pragma once

#include <vector>

namespace engine {

class Node;
class Runtime;

/// Whether a modal node that is not one of the node's ancestors draws over it.
bool IsCoveredByModal(const Runtime& runtime, const Node& node);

/// Every node a tap could reach now, in drawing order. One walk over the tree, where asking
/// Runtime::CanTap of each node would walk it once per node: for a caller that looks at all of them.
std::vector<Node*> TapReachable(const Runtime& runtime);

}  // namespace engine
