#include "framework/Player/deathFall.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Core/Ease.h"
#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Transform.h"

namespace Velmora {

using namespace engine;

namespace {
/// Degrees off the way he faces that the fall may turn, the nearest first.
constexpr std::array<float, 8> fallTurns{0, -45, 45, -90, 90, -135, 135, 180};
/// Degrees by which the room to tip is tried, and those of a body that lies flat.
constexpr float tipStep = 5;
constexpr float flat = 90;
/// Metres that the body's line keeps above the ground that it lies on, so that the floor is not in the way.
constexpr float groundClearance = 0.05f;
}  // namespace

void deathFall::fall() {
    if (fallen) return;
    const Vec3 facing = transform().forward();
    float bestTurn = 0;
    float bestAngle = -1;
    for (const float turn : fallTurns) {
        const float angle = room(Quat::angleAxis(turn, Vec3::up) * facing);
        if (angle > bestAngle) {
            bestTurn = turn;
            bestAngle = angle;
        }
        if (angle >= flat) break;
    }
    lastTurn = bestTurn;
    lastAngle = bestAngle;
    if (bestTurn != 0) transform().setRotation(Quat::angleAxis(bestTurn, Vec3::up) * transform().rotation());
    standing = body->localRotation();
    fallen = true;
    if (standingCollider) standingCollider->setEnabled(false);
    restart(tipping, tip(bestAngle));
}

void deathFall::standUp() {
    if (!fallen) return;
    tipping.stop();
    body->setLocalRotation(standing);
    fallen = false;
    if (standingCollider) standingCollider->setEnabled(true);
}

float deathFall::room(Vec3 direction) const {
    const Transform& own = transform().root();
    // The body as a capsule from the feet, which stay on the ground, to the head: raised off the ground as it comes
    // to lie on it, so that the ground that it lies on is not in the way, yet as far out as the head reaches.
    const Vec3 feet = transform().position();
    const Vec3 lift = Vec3::up * (bodyRadius + groundClearance);
    const Vec3 base = feet + lift;
    const float reach = std::max(bodyHeight - bodyRadius, 0.0f);
    // What he stands in already, as one put down against a wall, is no bank that he falls into.
    const List<Ref<Collider>> standingIn =
        Physics::overlapCapsule(base, feet + Vec3::up * reach, bodyRadius, layer, Triggers::Ignore);
    for (float angle = tipStep; angle <= flat; angle += tipStep) {
        const float tilt = angle * degreesToRadians;
        const Vec3 top =
            feet + (Vec3::up * std::cos(tilt) + direction * std::sin(tilt)) * reach + lift * std::sin(tilt);
        for (const Ref<Collider>& solid : Physics::overlapCapsule(base, top, bodyRadius, layer, Triggers::Ignore))
            if (&solid->transform().root() != &own && !standingIn.contains(solid)) return angle - tipStep;
    }
    return flat;
}

Routine deathFall::tip(float angle) {
    for (float elapsed = 0;; elapsed += Time::delta()) {
        const float t = fallTime > 0 ? elapsed / fallTime : 1;
        body->setLocalRotation(standing * Quat::euler(std::min(flat * eased(Ease::InQuad, t), angle), 0, 0));
        if (t >= 1) break;
        co_await nextFrame();
    }
}

}  // namespace Velmora
