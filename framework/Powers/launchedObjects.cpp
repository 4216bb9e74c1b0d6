#include "framework/Powers/launchedObjects.h"

#include "engine/Physics/Collision.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "framework/EventSystem/remoteEventSystem.h"
#include "framework/Health/applyDamage.h"
#include "framework/Others/VLM_Utils.h"

namespace Velmora {

using namespace engine;

namespace {

constexpr float graceAfterHarmlessHit = 1;  ///< Seconds that it may still hit something after a harmless hit.
constexpr float samePlace = 1e-5f;  ///< Metres below which the contact gives no direction.

}  // namespace

void launchedObjects::onCreate() {
    if (!mainCollider) mainCollider = getComponent<Collider>();
}

void launchedObjects::onCollisionEnter(const Collision& collision) {
    if (!checkCollisionsEnabled || removalPending || !collision.collider || collision.collider->isTrigger()) return;

    float damageAmount = customDamageAmount;
    if (!useCustomDamageAmount) {
        damageAmount = flightSpeed;
        if (damageAmount == 0) damageAmount = collision.relativeVelocity.length();
    }

    const Ref<SceneObject> objectHit = Ref(collision.collider->object());
    if (!applyDamage::objectCanBeDamaged(objectHit)) {
        timer = graceAfterHarmlessHit;
        return;
    }
    if (searchPlayerAsDamageAttacker && !currentPlayer) currentPlayer = VLM_Utils::findMainPlayerOnScene();

    if (damageAmount > 0) {
        damageSettings hit;
        hit.projectile = Ref(object());
        hit.projectileOwner = currentPlayer;
        hit.damageAmount = damageAmount;
        hit.direction = -transform().forward();
        hit.position = transform().position();
        hit.ignoreShield = ignoreShield;
        hit.canActivateReactionSystemTemporally = canActivateReactionSystemTemporally;
        hit.damageReactionID = damageReactionID;
        hit.damageTypeID = damageTypeID;
        applyDamage::checkHealth(objectHit, hit);
    }

    if (applyDamage::isVehicle(objectHit)) {
        if (const Ref<Rigidbody> vehicleBody = applyDamage::applyForce(objectHit)) {
            const Vec3 towards =
                collision.contacts.empty() ? Vec3::zero : collision.contacts[0].point - transform().position();
            const Vec3 direction = towards.length() < samePlace ? Vec3::zero : towards.normalized();
            vehicleBody->addForce(direction * damageAmount * vehicleBody->mass(), ForceMode::Impulse);
        }
    }

    // The events go after the component may have been marked for removal: it goes at the end of the frame.
    activateCollision();
    if (!useRemoteEventOnObjectsFound) return;
    if (const Ref<remoteEventSystem> remote = objectHit->getComponent<remoteEventSystem>())
        for (const std::string& name : remoteEventNameList.snapshot()) remote->callRemoteEvent(name);
}

void launchedObjects::onPhysicsStep() {
    const Ref<Rigidbody> body = getComponent<Rigidbody>();
    flightSpeed = body ? body->velocity().length() : 0;
}

void launchedObjects::onUpdate() {
    if (!checkCollisionsEnabled || timer <= 0) return;
    timer -= Time::delta();
    if (timer < 0) activateCollision();
}

void launchedObjects::activateCollision() {
    if (currentPlayerCollider && mainCollider) Physics::ignoreCollision(*mainCollider, *currentPlayerCollider, false);
    if (!removeComponentOnCollisionEnabled) return;
    removalPending = true;
    destroy(Ref<launchedObjects>(*this));
}

}  // namespace Velmora
