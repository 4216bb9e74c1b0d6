/*
 * Compiles the graph on loading, replacing any earlier compiled form.
 */
#include "engine/Animation/AnimatorGraph.h"

#include "engine/Animation/Private/CompiledGraph.h"

namespace engine {

void AnimatorGraph::onLoaded() {
    compiled = std::make_shared<CompiledGraph>(CompiledGraph::from(*this));
}

}  // namespace engine
