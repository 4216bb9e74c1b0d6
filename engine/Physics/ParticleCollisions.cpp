/*
 * Lets particles hit colliders by casting a line along their way, with triggers ignored.
 */
#include "engine/Physics/Physics.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

std::optional<ParticleHit> collideParticle(Vec3 from, Vec3 to, LayerMask layers) {
    const std::optional<RayHit> hit = Physics::castLine(from, to, layers, Triggers::Ignore);
    if (!hit) return {};
    return ParticleHit{hit->point, hit->normal, hit->collider->object(), hit->collider};
}

// Registers the callback during static initialization; the comma expression gives the bool its
// value.
[[maybe_unused]] const bool registered = (ParticleSystem::setCollider(collideParticle), true);

}  // namespace
}  // namespace engine
