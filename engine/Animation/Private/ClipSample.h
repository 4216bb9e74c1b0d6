#pragma once

#include "engine/Animation/Private/CompiledGraph.h"

namespace engine {

/// One clip's part in a layer during the latest advance.
struct ClipSample {
    const CompiledGraph::Node* motion = nullptr;
    const CompiledGraph::Clip* clip = nullptr;
    float weight = 0;
    bool loops = false;
    double from = 0;  ///< The stretch that was played, in lengths of the clip. Only a loop leaves [0, 1].
    double to = 0;

    /// Seconds into the clip at the end of the stretch.
    float time() const { return static_cast<float>(loops ? to - std::floor(to) : to) * clip->source->length; }
};

/// Appends the clips of `motion` that have any weight under these parameters. Their weights add up to at most `weight`.
/// A `direction` stands in for the parameters of the outermost blend.
void weighClips(const CompiledGraph& graph, const CompiledGraph::Node& motion, std::span<const double> parameters,
                float weight, std::vector<ClipSample>& samples, std::optional<Vec2> direction = {});

}  // namespace engine
