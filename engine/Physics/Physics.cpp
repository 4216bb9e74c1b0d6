/*
 * Exposes the settings and collision rules of the one Simulation as free functions. Plain settings
 * pass straight through, while changes that bear on bodies or pairs also notify it: new gravity
 * wakes everything, an ignored pair is reconsidered by the broadphase, and a layer change is
 * announced. Ignore rules are written on both sides of a pair.
 */
#include "engine/Physics/Physics.h"

#include "engine/Physics/Private/Simulation.h"
#include "engine/Scene/Scene.h"

namespace engine::Physics {

using namespace simulation;

namespace {

LayerMask& matrixRow(int layer) {
    if (layer < 0 || layer >= Layers::count) throwOutOfRange(layer, Layers::count);
    // A reference into the live matrix, so reads and writes share the range check above.
    return Simulation::get().layerMatrix[layer];
}

}  // namespace

List<Ref<Collider>> collidersSeekingContact() {
    List<Ref<Collider>> seeking;
    collidersSeekingContact(seeking);
    return seeking;
}

void collidersSeekingContact(List<Ref<Collider>>& seeking) {
    Simulation::synced().collidersSeekingContact(seeking);
}

bool queriesHitTriggers() {
    return Simulation::get().queriesHitTriggers;
}

void setQueriesHitTriggers(bool hit) {
    Simulation::get().queriesHitTriggers = hit;
}

LayerMask unqueriedLayers() {
    return Simulation::get().unqueriedLayers;
}

void setUnqueriedLayers(LayerMask layers) {
    Simulation::get().unqueriedLayers = layers;
}

Vec3 gravity() {
    return Simulation::get().gravity;
}

void setGravity(Vec3 gravity) {
    if (!gravity.isFinite()) return Log::error("physics refuses gravity that is not finite");
    // Sleeping bodies have to be woken to feel a new pull; setting the same gravity leaves them
    // asleep.
    if (std::exchange(Simulation::get().gravity, gravity) != gravity) Simulation::get().wakeAll();
}

void ignoreCollision(Collider& first, Collider& second, bool ignore) {
    // A request for the state that already holds ends here, as does a collider paired with itself.
    if (&first == &second || isCollisionIgnored(first, second) == ignore) return;

    for (const auto& [one, another] : {std::pair(&first, &second), std::pair(&second, &first)}) {
        Fixture& fixture = Fixture::of(*one);
        // Erasing first keeps the other collider from being listed twice and clears out references
        // that no longer lead anywhere; it is added back only when ignoring.
        std::erase_if(fixture.ignored, [other = another](Ref<Collider> listed) { return !listed || listed == other; });
        if (ignore) fixture.ignored.emplace_back(another);
    }
    Simulation::get().broadphase.reconsider(Fixture::of(first));
}

bool isCollisionIgnored(const Collider& first, const Collider& second) {
    return Fixture::of(first).ignores(Fixture::of(second));
}

void ignoreLayerCollision(int firstLayer, int secondLayer, bool ignore) {
    if (isLayerCollisionIgnored(firstLayer, secondLayer) == ignore) return;

    // Ignoring layers 2 and 5 takes 5 out of row 2 and 2 out of row 5, which keeps the matrix
    // symmetric. For a layer against itself the same row is written twice, to no further effect.
    for (const auto& [row, column] : {std::pair(firstLayer, secondLayer), std::pair(secondLayer, firstLayer)})
        matrixRow(row) = ignore ? matrixRow(row) & ~LayerMask::of(column) : matrixRow(row) | LayerMask::of(column);
    Simulation::get().layerMatrixChanged();
}

bool isLayerCollisionIgnored(int firstLayer, int secondLayer) {
    return !matrixRow(firstLayer).contains(secondLayer) && !matrixRow(secondLayer).contains(firstLayer);
}

LayerMask layersCollidingWith(int layer) {
    return matrixRow(layer);
}

bool simulatesAutomatically() {
    return Simulation::get().automatic;
}

void setSimulatesAutomatically(bool automatic) {
    Simulation::get().automatic = automatic;
}

void simulate(float seconds) {
    if (!std::isfinite(seconds)) return Log::error("physics refuses a step that is not finite");
    // Zero and negative lengths are passed over silently, whereas NaN and infinity are logged as
    // errors.
    if (seconds > 0) Simulation::get().step(seconds);
}

}  // namespace engine::Physics
