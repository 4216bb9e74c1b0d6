/*
 * Turns changes in the touching of collider pairs into enter, stay and exit hooks. Collecting
 * compares each pair with its state at the previous collection and notes a report with copied
 * contact data; raising then goes through the notes and calls the hooks, first for one side and
 * then, mirrored, for the other. Hooks may switch off or remove what later reports speak of, so
 * the colliders are checked again before each delivery.
 */
#include "engine/Physics/Private/ContactReports.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/Physics/Private/Body.h"
#include "engine/Physics/Private/Broadphase.h"
#include "engine/Scene/Hooks.h"
#include "engine/Scene/SceneObject.h"

namespace engine::simulation {
namespace {

bool listens(const Fixture& fixture, Hook hook) {
    return fixture.collider.object().listensTo(hookSet(hook)) ||
           (fixture.body && fixture.body->owner.object().listensTo(hookSet(hook)));
}

Ref<Rigidbody> bodyOf(const Fixture& fixture) {
    return fixture.body ? &fixture.body->owner : nullptr;
}

Vec3 velocityOf(const Fixture& fixture) {
    return fixture.body ? fixture.body->velocityBefore : Vec3::zero;
}

bool isAwake(const Fixture& fixture) {
    return fixture.body && fixture.body->isAwake();
}

// Shows the same collision from the other side: colliders trade places and directions change sign,
// while points and separations stay. The own collider must still exist, as its fixture is looked
// up here.
Collision mirrored(const Collision& collision) {
    Collision mirror{collision.ownCollider, bodyOf(Fixture::of(*collision.ownCollider)), collision.collider,
                     -collision.relativeVelocity, -collision.impulse};
    for (const Contact& contact : collision.contacts)
        mirror.contacts.add(
            {contact.point, -contact.normal, contact.separation, contact.otherCollider, contact.ownCollider});
    return mirror;
}

/// Tells the object of `collision.ownCollider`, and that of its body.
void deliver(Hook hook, bool isTrigger, const Collision& collision) {
    const Ref<SceneObject> own = collision.ownCollider ? &collision.ownCollider->object() : nullptr;
    const Ref<Rigidbody> body = own ? bodyOf(Fixture::of(*collision.ownCollider)) : nullptr;
    // Stays null when the body sits on the collider's own object, which would otherwise be told
    // twice.
    const Ref<SceneObject> above = body && own != body->object() ? &body->object() : nullptr;
    for (const Ref<SceneObject> receiver : {own, above}) {
        // Tested for each receiver in turn, because the hook of the first may have removed the
        // second or the other collider.
        if (!receiver || !collision.collider || !receiver->listensTo(hookSet(hook))) continue;
        if (isTrigger)
            Hooks::trigger(*receiver, hook, *collision.collider);
        else
            Hooks::collision(*receiver, hook, collision);
    }
}

/// Whether the report still holds for `collider`. An enter or a stay belongs to its activation: switched off and on
/// again since, it gets a fresh enter instead. An exit holds while the collider is on, however it was switched:
/// otherwise a hook that switches it off and on, as it leaves one trigger, would lose its exit from another for good.
bool isStillOn(Ref<Collider> collider, int activation, Hook hook) {
    if (!collider || !Fixture::of(*collider).active) return false;
    // A report noted at activation 4 is dropped for an enter or a stay once the collider is at 5,
    // but an exit still goes out.
    return hook == Hook::TriggerExit || hook == Hook::CollisionExit || Fixture::of(*collider).activation == activation;
}

}  // namespace

void ContactReports::collect(const Broadphase& broadphase) {
    for (Pair* pair : broadphase.pairsToReport()) {
        if (!pair->exists()) continue;
        if (!pair->isTrigger) pair->judgeTouch();

        // Stores the present state for the next collection while fetching the last one, so a pair
        // must pass here once per round.
        const bool before = std::exchange(pair->wasTouching, pair->touching);
        if (pair->isTrigger) {
            if (pair->touching) note(*pair, before ? Hook::TriggerStay : Hook::TriggerEnter);
            if (before && !pair->touching) note(*pair, Hook::TriggerExit);
        } else if (pair->touching != before) {
            // Unlike a trigger's stay, that of a collision needs an awake body on at least one
            // side, so resting pairs fall silent.
            note(*pair, before ? Hook::CollisionExit : Hook::CollisionEnter);
        } else if (before && (isAwake(*pair->first) || isAwake(*pair->second))) {
            note(*pair, Hook::CollisionStay);
        }
    }
}

void ContactReports::note(const Pair& pair, Hook hook) {
    const Fixture& first = *pair.first;
    const Fixture& second = *pair.second;
    // Leaves before any contacts are copied when neither side would hear the report.
    if (!listens(first, hook) && !listens(second, hook)) return;

    // The first fixture is the own side, so the velocity is that of the second as seen from it: 3
    // against 1 along an axis gives 2.
    Collision collision{second.collider, bodyOf(second), first.collider, velocityOf(second) - velocityOf(first)};
    // Without a manifold the report goes out with no contacts and no impulse.
    for (int index = 0; pair.manifold && index < pair.manifold->getNumContacts(); ++index) {
        const btManifoldPoint& point = pair.manifold->getContactPoint(index);
        const Vec3 normal = fromBullet(point.m_normalWorldOnB);
        collision.contacts.add(
            {fromBullet(point.m_positionWorldOnB), normal, point.getDistance(), first.collider, second.collider});
        collision.impulse += normal * point.getAppliedImpulse();
    }
    // The activations are kept as they are now, so that raise can tell whether a collider was
    // switched in between.
    reports.push_back({hook, pair.isTrigger, first.activation, second.activation, std::move(collision)});
}

void ContactReports::raise() const {
    for (const Report& report : reports) {
        const Collision& collision = report.collision;
        if (!isStillOn(collision.ownCollider, report.firstActivation, report.hook) ||
            !isStillOn(collision.collider, report.secondActivation, report.hook))
            continue;

        deliver(report.hook, report.isTrigger, collision);
        // Both colliders are tested again, since the delivery above ran hooks and mirroring looks
        // up their fixtures.
        if (collision.ownCollider && collision.collider && listens(Fixture::of(*collision.collider), report.hook))
            deliver(report.hook, report.isTrigger, mirrored(collision));
    }
}

}  // namespace engine::simulation
