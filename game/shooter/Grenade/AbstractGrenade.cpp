/*
 * Takes a grenade from the hand through the blast and back to its pool. `OnReady` starts the fuse
 * and `Throw` only frees the body, so the blast can also come in the hand. `Explode` shows the
 * effect, pushes the bodies around and leaves the damage to the subclass. `Release` follows when
 * the effect is over and undoes what `showBlast` hid.
 */
#include "game/shooter/Grenade/AbstractGrenade.h"

#include "engine/Physics/Physics.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/shooter/Bullet/Impacts.h"

using namespace engine;

namespace Brackwater {

void AbstractGrenade::OnReady() {
    isInHand = true;
    localPos = transform().localPosition();
    localRot = transform().localEulerAngles();
    UpdatePosition();
    // In the hand the pose is set by `UpdatePosition`, and the simulation must not pull against
    // it.
    getComponent<Rigidbody>()->setKinematic(true);
    restart(coroutine, ExplosionTimer());
}

void AbstractGrenade::onPhysicsStep() {
    if (isInHand) UpdatePosition();
}

void AbstractGrenade::UpdatePosition() {
    transform().setLocalPose(localPos, Quat::euler(localRot));
}

void AbstractGrenade::Throw(Vec3 velocity) {
    isInHand = false;
    // Once out of the hand's hierarchy, the grenade no longer moves along with the thrower.
    transform().setParent(nullptr);

    Rigidbody& body = *getComponent<Rigidbody>();
    // This precedes the velocity, since a kinematic body is not moved by one.
    body.setKinematic(false);
    body.setVelocity(velocity);
}

Routine AbstractGrenade::ExplosionTimer() {
    // Filled anew at each lighting, because a pooled grenade comes back with its last fuse burnt
    // down. A `delay` of 0 explodes without waiting for a frame.
    currentDelay = delay;
    while (currentDelay > 0) {
        currentDelay -= Time::delta();
        co_await nextFrame();
    }
    Explode();
}

void AbstractGrenade::Explode() {
    if (_destructionBomb) _destructionBomb->explode();
    showBlast();

    const List<Ref<Collider>> colliders =
        Physics::overlapSphere(transform().position(), explosionRadius, LayerMask::all);
    CollidersImpact(colliders);
    AbstractImpact(colliders);
    // The effect is a child and would vanish with the grenade, so the return to the pool waits for
    // it. The string must match the method's name.
    callLater("Release", explosionParticle->duration);
}

void AbstractGrenade::showBlast() {
    setIntact(false);
    // The effect is a child: it must neither roll on with the grenade nor point the way that it happens to lie.
    getComponent<Rigidbody>()->setKinematic(true);
    explosionParticle->transform().setForward(Vec3::up);
    explosionParticle->object().setActive(true);
    explosionParticle->play();
    Impacts::playSound(explosionSound);
}

void AbstractGrenade::setIntact(bool intact) {
    if (casing) casing->setActive(intact);
    getComponent<Rigidbody>()->setDetectCollisions(intact);
}

void AbstractGrenade::CollidersImpact(const List<Ref<Collider>>& colliders) {
    for (const Ref<Rigidbody>& body : Impacts::bodiesOf(colliders)) {
        Impacts::makeLimp(body->transform());
        body->addExplosionForce(explosionForce, transform().position(), explosionRadius);
    }
}

void AbstractGrenade::Release() {
    explosionParticle->stop();
    explosionParticle->object().setActive(false);
    // The next user of the pooled object must get it visible and able to collide.
    setIntact(true);
    _pool->Release(Ref<SceneObject>(object()));
}

}  // namespace Brackwater
