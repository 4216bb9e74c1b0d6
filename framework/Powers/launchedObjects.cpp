/*
 * Turns the impact of a thrown object into damage, a push on vehicles and remote events. Each
 * physics step stores the speed, which the collision handler then uses as damage. A hit on
 * something damageable ends the throw at once through activateCollision, while any other contact
 * starts a countdown in onUpdate that ends it later. Until one of these happens, the object and
 * the thrower's collider keep ignoring each other if they were set to.
 */
#include "framework/Powers/launchedObjects.h"

#include "engine/Physics/Collider.h"
#include "engine/Physics/Collision.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Scene/Scene.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {

/// Seconds that a thrown object that first meets something undamageable may still hit something that is.
constexpr float missedHitGrace = 1;
/// The push of a vehicle has no direction when the object and the contact are this close, in metres.
constexpr float pushDirectionEpsilon = 1e-5f;

}  // namespace

void launchedObjects::onStart() {
    if (!mainCollider) mainCollider = getComponent<Collider>();
}

void launchedObjects::onPhysicsStep() {
    const Ref<Rigidbody> body = getComponent<Rigidbody>();
    speedBeforeStep = body ? body->velocity().length() : 0;
}

void launchedObjects::onUpdate() {
    // A timer at zero means that no countdown is running; it starts only with a contact that can't
    // be damaged.
    if (!checkCollisionsEnabled || timer <= 0) return;
    timer -= Time::delta();
    if (timer < 0) activateCollision();
}

void launchedObjects::onCollisionEnter(const Collision& collision) {
    if (!checkCollisionsEnabled || !collision.collider || collision.collider->isTrigger()) return;

    float damageAmount = customDamageAmount;
    if (!useCustomDamageAmount) {
        // The speed that it struck with, not what the impact left of it.
        damageAmount = speedBeforeStep;
        // Covers an object without a body, or one at rest that was struck by something moving.
        if (damageAmount == 0) damageAmount = collision.relativeVelocity.length();
    }

    const Ref<SceneObject> objectHit = Ref(collision.collider->object());
    if (!applyDamage::objectCanBeDamaged(objectHit)) {
        // The object may still bounce into a target. Each further contact of this kind sets the
        // full second again.
        timer = missedHitGrace;
        return;
    }
    if (searchPlayerAsDamageAttacker && !currentPlayer) currentPlayer = VLM_Utils::findMainPlayerOnScene();

    if (damageAmount > 0)
        applyDamage::checkHealth(objectHit, {.projectile = Ref(object()),
                                             .damageAmount = damageAmount,
                                             .direction = -transform().forward(),
                                             .position = transform().position(),
                                             .projectileOwner = currentPlayer,
                                             .damageConstant = false,
                                             .searchClosestWeakSpot = true,
                                             .ignoreShield = ignoreShield,
                                             .ignoreDamageInScreen = false,
                                             .canActivateReactionSystemTemporally = canActivateReactionSystemTemporally,
                                             .damageReactionID = damageReactionID,
                                             .damageTypeID = damageTypeID});

    if (applyDamage::isVehicle(objectHit))
        if (const Ref<Rigidbody> vehicleBody = applyDamage::applyForce(objectHit)) {
            // Without a contact point the object's own position is used, which makes the direction
            // zero and the push nothing.
            const Vec3 contact = collision.contacts.empty() ? transform().position() : collision.contacts[0].point;
            const Vec3 toContact = contact - transform().position();
            const Vec3 direction = toContact.length() < pushDirectionEpsilon ? Vec3::zero : toContact.normalized();
            // The mass factor makes the change of speed equal the damage: 12 on a 1500 kg vehicle
            // is an impulse of 18000, or 12 m/s.
            vehicleBody->addForce(direction * damageAmount * vehicleBody->mass(), ForceMode::Impulse);
        }

    // Read before the component may go.
    const bool remoteEvents = useRemoteEventOnObjectsFound;
    const List<std::string> names = remoteEventNameList;
    activateCollision();
    if (!remoteEvents) return;
    if (const Ref<remoteEventSystem> events = objectHit->getComponent<remoteEventSystem>())
        for (const std::string& name : names) events->callRemoteEvent(name);
}

// Ends the throw by letting the object touch its thrower again. If the component isn't set to be
// removed, it stays and later collisions are still handled.
void launchedObjects::activateCollision() {
    if (!mainCollider) mainCollider = getComponent<Collider>();
    if (mainCollider && currentPlayerCollider) Physics::ignoreCollision(*mainCollider, *currentPlayerCollider, false);
    if (removeComponentOnCollisionEnabled) destroy(Ref(*this));
}

}  // namespace Velmora
