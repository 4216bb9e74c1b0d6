#include "engine/Puppet/Private/PuppetStages.h"

#include <vector>

#include "engine/Core/Guard.h"
#include "engine/Physics/CharacterController.h"
#include "engine/Physics/Physics.h"
#include "engine/Puppet/Private/Ragdoll.h"
#include "engine/Puppet/Puppet.h"
#include "engine/Scene/FrameStage.h"
#include "engine/Scene/Scene.h"

namespace engine {
namespace {

constexpr float slowestThreat = 0.3f;  ///< Metres a second.
constexpr float leastMomentum = 10;  ///< Kilogram metres a second. What has less just bounces off.
constexpr float stepsOfWarning = 2;
constexpr Vec3 roomRoundHips{0.8f, 1.1f, 0.8f};  ///< What a character of scale 1 can reach.

List<Ref<Puppet>> puppets;
List<Ref<Collider>> seekingContact;  ///< Kept from step to step, so that the search needs no memory of its own.
Connection controllerHits;
std::uint64_t puppetsMade = 0;

/// The puppet that owns each group of colliders, kept from step to step, for finding it walks the scene. One found on
/// the group's own object stays the first there while it lives, since components are added after it. One found on the
/// parent holds while the group stays below it and no puppet is made, which could go on the group itself.
class KnownOwners {
public:
    /// The group must be alive. What is known of it is found by its reference alone, so that an owner on the group's
    /// own object is told without reading the object.
    Ref<Puppet> of(Ref<SceneObject> groupRef) {
        const ObjectId id = groupRef.id();
        if (id.slot < owners.size()) {
            const Known& known = owners[id.slot];
            if (known.serial == id.serial && holds(known, groupRef)) return known.owner;
        }

        const SceneObject& group = *groupRef;
        const Ref<Puppet> owner = group.getComponentInParent<Puppet>();
        if (!owner) return nullptr;
        const Ref<Transform> parent = group.transform().parent();
        const bool isOwnedHere = &owner->object() == &group;
        if (isOwnedHere || (parent && &owner->transform() == parent.get())) {
            if (id.slot >= owners.size()) owners.resize(id.slot + 1);
            owners[id.slot] = {owner, isOwnedHere ? nullptr : parent, puppetsMade, id.serial};
        }
        return owner;
    }

    void clear() { owners.clear(); }

private:
    struct Known {
        Ref<Puppet> owner;
        Ref<Transform> parent;  ///< Unset when the owner is on the group's object.
        std::uint64_t madeAsOf = 0;
        std::uint32_t serial = 0;  ///< Of the group it was found for; another object may have taken the slot since.
    };

    static bool holds(const Known& known, Ref<SceneObject> group) {
        if (!known.owner) return false;
        return !known.parent || (known.madeAsOf == puppetsMade && group->transform().parent() == known.parent);
    }

    /// By the slot of the group's object, which is as dense as the living objects are.
    std::vector<Known> owners;
};

KnownOwners knownOwners;

const StateReset reset([] {
    puppets.clear();
    seekingContact = {};
    controllerHits.disconnect();
    knownOwners.clear();
    puppetsMade = 0;
});

const FrameStage beforeStepStage(FramePhase::BeforeSimulation, PuppetStages::beforeStep, -100);
const FrameStage afterStepStage(FramePhase::AfterSimulation, PuppetStages::afterStep, 100);
const FrameStage beforeAnimationStage(FramePhase::Animation, PuppetStages::beforeAnimation, -100);
const FrameStage afterAnimationStage(FramePhase::AfterAnimation, PuppetStages::afterAnimation);

/// The puppet that a collider is a part of, or whose character carries it.
Ref<Puppet> ownerOf(const Collider& collider) {
    const Ref<SceneObject> group = collider.ignoreGroup();
    return group ? knownOwners.of(group) : nullptr;
}

Ref<Rigidbody> dynamicBodyOf(const Collider& collider) {
    const Ref<Rigidbody> body = collider.body();
    return body && !body->isKinematic() ? body : nullptr;
}

bool hasMomentum(const Rigidbody& body) {
    const float speed = body.velocity().length();
    return speed > slowestThreat && speed * body.mass() > leastMomentum;
}

/// The capsule that a character walks with must not shield its puppet.
void letThrough(Collider& collider, const Transform& character) {
    if (const Ref<CharacterController> capsule = character.getComponent<CharacterController>())
        Physics::ignoreCollision(*capsule, collider);
}

/// Rooms sorted by their left edges, so that a path is tested only against those that lie level with it along x.
class Rooms {
public:
    explicit Rooms(const std::vector<Bounds>& rooms) {
        byLeftEdge.reserve(rooms.size());
        for (int index = 0; index < static_cast<int>(rooms.size()); ++index) {
            const Bounds& room = rooms[index];
            // A room that is not finite meets no path.
            if (!room.center.isFinite() || !room.extents.isFinite()) continue;
            byLeftEdge.push_back({room, index});
            widest = std::max(widest, room.extents.x);
        }
        std::ranges::sort(byLeftEdge, {}, leftEdge);
    }

    /// The indices of the rooms that the path crosses, in their order; good until the next call.
    const std::vector<int>& crossedBy(const Bounds& path) {
        // The margin only lets more rooms through to the exact test, which is tolerant by a hundredth of a millimetre.
        const float margin = 0.01f + 1e-5f * std::abs(path.center.x);
        const float lowest = path.min().x - 2 * widest - margin, highest = path.max().x + margin;
        crossed.clear();
        for (auto entry = std::ranges::lower_bound(byLeftEdge, lowest, {}, leftEdge);
             entry != byLeftEdge.end() && leftEdge(*entry) <= highest; ++entry)
            if (path.intersects(entry->room)) crossed.push_back(entry->index);
        std::ranges::sort(crossed);
        return crossed;
    }

private:
    struct Entry {
        Bounds room;
        int index;
    };
    static float leftEdge(const Entry& entry) { return entry.room.min().x; }

    std::vector<Entry> byLeftEdge;
    float widest = 0;
    std::vector<int> crossed;  ///< Kept, so that most searches need no memory of their own.
};

/// The groups of the colliders met last, and what is known of their owners. A puppet's forearms are groups of their
/// own, so its colliders take turns among three. Rousing a puppet changes neither who owns a group nor whether that
/// owner is in flight, so what is found holds for the whole search.
class RecentGroups {
public:
    struct Group {
        Ref<SceneObject> object;
        std::optional<Ref<Puppet>> owner;
        bool isCalm = false;  ///< Its owner is a puppet that stays put, so nothing of it is in anyone's way.
    };

    Group& find(Ref<SceneObject> object) {
        const ObjectId id = object.id();
        for (Group& group : groups)
            if (group.object.id().slot == id.slot && group.object.id().serial == id.serial) return group;

        Group& oldest = groups[next];
        next = (next + 1) % groups.size();
        return oldest = {object};
    }

    static Ref<Puppet> ownerOf(Group& group) {
        if (!group.owner) group.owner = group.object ? knownOwners.of(group.object) : nullptr;
        return *group.owner;
    }

private:
    std::array<Group, 4> groups;
    std::size_t next = 0;
};

template <class Step>
void forEachPuppet(std::string_view operation, Step step) {
    for (const Ref<Puppet> puppet : puppets.snapshot())
        if (puppet && puppet->isActiveAndEnabled()) guarded(puppet.get(), operation, [&] { step(*puppet); });
}

}  // namespace

void PuppetStages::countMade() {
    ++puppetsMade;
}

void PuppetStages::add(Puppet& puppet) {
    if (puppets.empty()) {
        controllerHits = CharacterController::anyHit.connect([](const ControllerHit& hit) {
            if (const Ref<Puppet> touched = hit.collider ? ownerOf(*hit.collider) : nullptr) touched->rouse();
        });
    }
    puppets.add(puppet);
}

void PuppetStages::remove(Puppet& puppet) {
    puppets.remove(puppet);
}

void PuppetStages::beforeStep() {
    puppets.removeWhere([](Ref<Puppet> puppet) { return !puppet->isBuilt(); });
    if (puppets.empty()) return;

    rouseThoseInTheWay();
    forEachPuppet("the physics step", [](Puppet& puppet) { puppet.beforeStep(); });
}

void PuppetStages::afterStep() {
    forEachPuppet("the physics step", [](Puppet& puppet) { puppet.afterStep(); });
}

void PuppetStages::beforeAnimation() {
    forEachPuppet("following the animation", [](Puppet& puppet) { puppet.beforeAnimation(); });
}

void PuppetStages::afterAnimation() {
    forEachPuppet("following the animation", [](Puppet& puppet) { puppet.afterAnimation(); });
}

void PuppetStages::rouseThoseInTheWay() {
    RecentGroups recentGroups;
    std::vector<Bounds> rooms;
    rooms.reserve(puppets.size());
    for (const Ref<Puppet> puppet : puppets)
        rooms.push_back(
            {puppet->body(PuppetPart::Hips)->position(), roomRoundHips * puppet->ragdoll->skeleton.scale()});
    Rooms sortedRooms(rooms);

    // Rousing changes who is seeking contact, so the search walks the list as it stood before.
    Physics::collidersSeekingContact(seekingContact);
    for (const Ref<Collider> collider : seekingContact) {
        RecentGroups::Group& group = recentGroups.find(collider->ignoreGroup());
        if (group.isCalm) continue;

        // Any puppet but one in flight would keep a whole crowd awake, and falling over each other. The owner is
        // asked first, since it is mostly known already, and it settles the whole group.
        const Ref<Puppet> owner = recentGroups.ownerOf(group);
        if (owner && !owner->isHurtling()) {
            group.isCalm = true;
            continue;
        }

        const Ref<Rigidbody> body = dynamicBodyOf(*collider);
        if (body && !hasMomentum(*body)) continue;

        Bounds path = collider->bounds();
        if (body) path.include(Bounds{path.center + body->velocity() * Time::delta() * stepsOfWarning, path.extents});
        for (const int index : sortedRooms.crossedBy(path)) {
            if (puppets[index] == owner) continue;

            puppets[index]->rouse();
            if (body) letThrough(*collider, *puppets[index]->character);
        }
    }
}

}  // namespace engine
