/*
 * Copies the asset's values into the global physics state, replacing what was in force.
 */
#include "engine/Physics/PhysicsSettings.h"

#include "engine/Physics/Physics.h"

namespace engine {

void PhysicsSettings::apply() const {
    Physics::setGravity(gravity);
    Physics::setQueriesHitTriggers(queriesHitTriggers);
    Physics::setUnqueriedLayers(unqueried);
    for (int first = 0; first < Layers::count; ++first) {
        // Starting at `first` covers each pair once, a layer with itself included. Pairs without
        // an exception are written too, which clears earlier ones.
        for (int second = first; second < Layers::count; ++second) {
            const bool passes = std::ranges::any_of(exceptions, [&](const Exception& exception) {
                return (exception.layers.contains(first) && exception.passThrough.contains(second)) ||
                       (exception.layers.contains(second) && exception.passThrough.contains(first));
            });
            Physics::ignoreLayerCollision(first, second, passes);
        }
    }
}

}  // namespace engine
