#include "engine/Animation/Private/ClipSample.h"

namespace engine {
namespace {

using Node = CompiledGraph::Node;

/// 1 at the child's own point, falling to 0 along the way to any of the others. On a line this is the plain blend
/// between neighbours.
float influence(const Node& blend, const Node& child, Vec2 point) {
    float least = 1;
    for (const Node& other : blend.children) {
        if (&other == &child) continue;
        const Vec2 way = other.at - child.at;
        least = std::min(least, 1 - dot(point - child.at, way) / way.lengthSquared());
        if (least <= 0) return 0;
    }
    return least;
}

}  // namespace

void weighClips(const CompiledGraph& graph, const Node& motion, std::span<const double> parameters, float weight,
                std::vector<ClipSample>& samples, std::optional<Vec2> direction) {
    constexpr float negligible = 1e-4f;
    if (weight < negligible) return;
    if (motion.clip >= 0) samples.push_back({&motion, &graph.clips[motion.clip], weight});
    if (motion.children.empty()) return;

    Vec2 point;
    for (int axis = 0; axis < std::ssize(motion.axes); ++axis)
        point[axis] = static_cast<float>(parameters[motion.axes[axis]]);
    if (direction) point = *direction;
    float total = 0;
    for (const Node& child : motion.children) total += influence(motion, child, point);
    for (const Node& child : motion.children)
        weighClips(graph, child, parameters, weight * influence(motion, child, point) / total, samples);
}

}  // namespace engine
