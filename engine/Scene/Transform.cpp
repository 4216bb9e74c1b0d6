#include "engine/Scene/Transform.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/Core/Log.h"
#include "engine/Scene/Hooks.h"
#include "engine/Scene/Private/World.h"
#include "engine/Scene/TransformWatch.h"

namespace engine {
namespace {

/// Spares the square root for the rotations that need none, which is nearly all.
Quat unit(Quat rotation) {
    return std::abs(dot(rotation, rotation) - 1) < 1e-6f ? rotation : rotation.normalized();
}

/// Below a flattened parent no scale is right, so the present one stays.
float scaleThatGives(float wanted, float inherited, float present) {
    return std::abs(inherited) > 1e-12f ? wanted / inherited : present;
}

Vec3 scaleAlong(const Affine& placement, Quat rotation) {
    const Affine axes = Affine::from(Vec3::zero, rotation);
    return {dot(axes.x, placement.x), dot(axes.y, placement.y), dot(axes.z, placement.z)};
}

/// Parts placed in world space one after another mostly share a parent, so the latest inverse is kept.
Affine inverseOf(const Affine& placement) {
    // The inverse of a flattened placement is all zeros, so the pair starts true.
    thread_local Affine latest{Vec3::zero, Vec3::zero, Vec3::zero, Vec3::zero}, latestInverse = latest;
    if (std::memcmp(&placement, &latest, sizeof(Affine)) != 0) {
        latest = placement;
        latestInverse = placement.inverse();
    }
    return latestInverse;
}

/// A column of a placement in four lanes, the last of them unused.
using Lanes = float __attribute__((vector_size(16)));

/// The axis and the number after it, which the product never uses.
Lanes axisOf(const Affine& placement, int axis) {
    Lanes lanes;
    std::memcpy(&lanes, reinterpret_cast<const char*>(&placement) + axis * sizeof(Vec3), sizeof lanes);
    return lanes;
}

/// `parent * local`, bit for bit, with each column worked out in one go.
Affine placeBelow(const Affine& parent, const Affine& local) {
    const Lanes x = axisOf(parent, 0), y = axisOf(parent, 1), z = axisOf(parent, 2);
    const Lanes origin{parent.origin.x, parent.origin.y, parent.origin.z, 0};
    const auto vector = [&](Vec3 column) { return x * column.x + y * column.y + z * column.z; };
    const Lanes columns[] = {vector(local.x), vector(local.y), vector(local.z), vector(local.origin) + origin};

    // Each column overwrites the unused lane of the one before.
    float packed[13];
    for (int column = 0; column < 4; ++column) std::memcpy(packed + column * 3, &columns[column], sizeof(Lanes));
    Affine placed;
    std::memcpy(&placed, packed, sizeof placed);
    return placed;
}

/// `parent * local` for rotations, bit for bit: each difference is a sum with the product's negation.
Quat turnBelow(Quat parent, Quat local) {
    const Lanes p{parent.x, parent.y, parent.z, parent.w}, l{local.x, local.y, local.z, local.w};
    const Lanes sum = Lanes{p[3], p[3], p[3], p[3]} * l +
                      Lanes{p[0], p[1], p[2], -p[0]} * Lanes{l[3], l[3], l[3], l[0]} +
                      Lanes{p[1], p[2], p[0], -p[1]} * Lanes{l[2], l[0], l[1], l[1]} +
                      Lanes{-p[2], -p[0], -p[1], -p[2]} * Lanes{l[1], l[2], l[0], l[2]};
    return {sum[0], sum[1], sum[2], sum[3]};
}

void collectTree(Transform& transform, std::vector<Transform*>& tree) {
    tree.push_back(&transform);
    for (Transform* child : transform.childrenView()) collectTree(*child, tree);
}

}  // namespace

void Transform::setLocalPosition(Vec3 position) {
    if (!accepts(position.isFinite())) return;
    offset = position;
    invalidate();
}

void Transform::setLocalRotation(Quat rotation) {
    if (!accepts(rotation.isFinite())) return;
    turn = unit(rotation);
    invalidate();
}

void Transform::setLocalScale(Vec3 scale) {
    if (!accepts(scale.isFinite())) return;
    size = scale;
    invalidate();
}

void Transform::setLocalPose(Vec3 position, Quat rotation) {
    if (!accepts(position.isFinite() && rotation.isFinite())) return;
    offset = position;
    turn = unit(rotation);
    invalidate();
}

Vec3 Transform::pointToLocal(Vec3 point) const {
    return inverseOf(localToWorld()).point(point);
}

void Transform::setPosition(Vec3 position) {
    setLocalPosition(above ? above->pointToLocal(position) : position);
}

void Transform::setRotation(Quat rotation) {
    setLocalRotation(above ? turnBelow(above->rotation().inverse(), rotation) : rotation);
}

void Transform::setPose(Vec3 position, Quat rotation) {
    if (!above) return setLocalPose(position, rotation);
    setLocalPose(above->pointToLocal(position), turnBelow(above->rotation().inverse(), rotation));
}

Vec3 Transform::worldScale() const {
    if (!above) return size;
    if (const std::uint32_t current = poseVersion(); scaleVersion != current) {
        scaleSeen = scaleAlong(world, worldTurn);
        scaleVersion = current;
    }
    return scaleSeen;
}

void Transform::translate(Vec3 movement, Space space) {
    setPosition(position() + (space == Space::Local ? directionToWorld(movement) : movement));
}

void Transform::rotate(Vec3 degrees, Space space) {
    if (space == Space::Local) return setLocalRotation(turn * Quat::euler(degrees));
    setRotation(Quat::euler(degrees) * rotation());
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
    if (space == Space::Local) return setLocalRotation(turn * Quat::angleAxis(degrees, axis));
    setRotation(Quat::angleAxis(degrees, axis) * rotation());
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat swing = Quat::angleAxis(degrees, axis);
    setPose(point + swing * (position() - point), swing * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 up) {
    if (target != position()) setRotation(Quat::lookRotation(target - position(), up));
}

void Transform::setParent(Ref<Transform> parent, Keep keep) {
    Transform* const former = above;
    Transform* const next = parent.get();
    if (next == former || !isAlive()) return;
    if (next && next->isWithin(this)) throw Error(fmt::format("{} cannot be put below itself", object().path()));

    const bool keepsWorldPose = keep == Keep::WorldPose;
    const Vec3 worldPosition = keepsWorldPose ? position() : Vec3();
    const Quat worldRotation = keepsWorldPose ? rotation() : Quat();
    const Vec3 scale = keepsWorldPose ? worldScale() : Vec3();

    detach();
    above = next;
    if (next) next->addChild(*this);
    World::instance().noteParentChange(object());
    invalidate();

    if (keepsWorldPose) {
        setPose(worldPosition, worldRotation);
        const Vec3 inherited =
            next ? scaleAlong(next->localToWorld() * Affine::from(offset, turn), worldRotation) : Vec3::one;
        setLocalScale({scaleThatGives(scale.x, inherited.x, size.x), scaleThatGives(scale.y, inherited.y, size.y),
                       scaleThatGives(scale.z, inherited.z, size.z)});
    }

    const bool wasLive = object().live;
    World::instance().refreshActivation(object());
    if (wasLive) {
        std::vector<Transform*> tree;
        collectTree(*this, tree);
        for (Transform* moved : tree) Hooks::parentChanged(moved->object());
    }
    if (former) Hooks::childrenChanged(former->object());
    if (next) Hooks::childrenChanged(next->object());
}

Transform& Transform::root() {
    return above ? above->root() : *this;
}

bool Transform::isWithin(Ref<Transform> ancestor) const {
    return ancestor == this || (above && above->isWithin(ancestor));
}

Transform& Transform::child(int index) const {
    if (index < 0 || index >= childCount()) throwOutOfRange(index, childCount());
    return *childrenView()[index];
}

List<Ref<Transform>> Transform::children() const {
    const std::span<Transform* const> below = childrenView();
    return {below.begin(), below.end()};
}

int Transform::siblingIndex() const {
    if (!above) return 0;
    const std::span<Transform* const> siblings = above->childrenView();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!above) return;
    index = clampInt(index, 0, above->childCount() - 1);
    if (above->childrenView()[index] == this) return;

    above->removeChild(*this);
    above->insertChild(index, *this);
    Hooks::childrenChanged(above->object());
}

Ref<Transform> Transform::find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view name = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));

    if (name == ".") return find(rest);
    if (name == "..") return above ? above->find(rest) : nullptr;
    for (Transform* candidate : childrenView()) {
        if (candidate->object().name() != name) continue;
        if (const Ref<Transform> found = candidate->find(rest)) return found;
    }
    return nullptr;
}

Ref<Transform> Transform::findDescendant(std::string_view name) {
    if (object().name() == name) return this;
    for (Transform* candidate : childrenView())
        if (const Ref<Transform> found = candidate->findDescendant(name)) return found;
    return nullptr;
}

void Transform::refresh() const {
    // Nearly every transform has no scale of its own, and a product with 1 changes nothing.
    const Affine local =
        size.x == 1 && size.y == 1 && size.z == 1 ? Affine::from(offset, turn) : Affine::from(offset, turn, size);
    if (above) {
        world = placeBelow(above->localToWorld(), local);
        worldTurn = turnBelow(above->worldTurn, turn);
    } else {
        world = local;
        worldTurn = turn;
    }
    stale = false;
    ++version;
}

void Transform::invalidate() {
    if (watchedBy & ~queuedFor) TransformWatch::report(*this);
    if (std::exchange(stale, true)) return;
    for (Transform* descendant : childrenView()) descendant->invalidate();
}

void Transform::refuse() const {
    Log::error("{} refuses a pose that is not finite", object().path());
}

void Transform::detach() {
    if (above) above->removeChild(*this);
    above = nullptr;
}

Transform::~Transform() {
    if (childrenSpilled) std::destroy_at(&spilledChildren);
}

void Transform::addChild(Transform& child) {
    insertChild(childCount(), child);
}

void Transform::removeChild(Transform& child) {
    if (childrenSpilled) {
        std::erase(spilledChildren, &child);
        return;
    }
    const std::span<Transform*> held = childSlots();
    const auto place = std::ranges::find(held, &child);
    if (place == held.end()) return;
    std::move(place + 1, held.end(), place);
    --heldChildCount;
}

void Transform::insertChild(int index, Transform& child) {
    if (!childrenSpilled && heldChildCount == heldChildCapacity) {
        // Once outgrown, the list stays on the heap for the life of the transform.
        std::vector<Transform*> spilled(heldChildren, heldChildren + heldChildCapacity);
        std::construct_at(&spilledChildren, std::move(spilled));
        childrenSpilled = true;
        heldChildCount = 0;
    }
    if (childrenSpilled) {
        spilledChildren.insert(spilledChildren.begin() + index, &child);
        return;
    }
    std::move_backward(heldChildren + index, heldChildren + heldChildCount, heldChildren + heldChildCount + 1);
    heldChildren[index] = &child;
    ++heldChildCount;
}

}  // namespace engine
