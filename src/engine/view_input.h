// Input that a view hands to a node besides taps: a drag of the pointer over it, and what the view
// measured of it (a size, a rectangle). Only the nodes whose rules follow a drag or their own layout take
// them, so these live on an interface of their own rather than on every node.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Node;
class Runtime;

class ViewInput {
public:
    virtual ~ViewInput() = default;
    /// A drag over the node: `phase` is "begin", "move" or "end", `coordinate` the pointer along the
    /// node's axis.
    virtual void OnGesture(const std::string& /*phase*/, double /*coordinate*/) {}
    /// The view's measure of the node, in design units.
    virtual void OnMeasured(const std::vector<double>& /*values*/) {}
};

/// A drag, refused like a tap when a player could not reach the node, or when the node takes none.
bool Gesture(Runtime& runtime, Node& node, const std::string& phase, double coordinate);
/// A measure, handed on whether or not a player could reach the node. False if the node takes none.
bool Measured(Runtime& runtime, Node& node, const std::vector<double>& values);

}  // namespace engine
