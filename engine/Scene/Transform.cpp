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

/// Below a flattened parent no scale is right, so the present one stays.
float scaleThatGives(float wanted, float inherited, float present) {
    return std::abs(inherited) > 1e-12f ? wanted / inherited : present;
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
/// The same lanes as integers, for their signs and for shuffles.
using Bits = std::int32_t __attribute__((vector_size(16)));

/// Lanes of one vector, in any order. As integers they are copied in one instruction, where floats take two.
template <int first, int second, int third, int fourth>
Lanes pick(Lanes lanes) {
    const Bits bits = Bits(lanes);
    return Lanes(__builtin_shufflevector(bits, bits, first, second, third, fourth));
}

template <int lane>
Lanes spread(Lanes lanes) {
    return pick<lane, lane, lane, lane>(lanes);
}

/// The axis and the number after it, which the product never uses.
Lanes axisOf(const Affine& placement, int axis) {
    Lanes lanes;
    std::memcpy(&lanes, reinterpret_cast<const char*>(&placement) + axis * sizeof(Vec3), sizeof lanes);
    return lanes;
}

Lanes lanesOf(Quat rotation) {
    Lanes lanes;
    std::memcpy(&lanes, &rotation, sizeof lanes);
    return lanes;
}

/// The entries of a rotation's matrix, scaled per axis, as `Affine::from` works them out, bit for bit. The x axis is
/// (diagonal[0], sums[0], differences[1]), y is (differences[0], diagonal[1], sums[2]), z is (sums[1],
/// differences[2], diagonal[2]).
struct Turned {
    Lanes diagonal, sums, differences;

    Turned(Lanes q, Vec3 scale, bool isScaled) {
        const Lanes products = pick<0, 0, 1, 3>(q) * pick<1, 2, 2, 3>(q);
        const Lanes spins = pick<3, 3, 3, 3>(q) * pick<2, 1, 0, 3>(q);
        const Lanes first = pick<1, 0, 0, 3>(q), second = pick<2, 2, 1, 3>(q);
        diagonal = 1.0f - 2.0f * (first * first + second * second);  // 1 - 2(yy + zz), 1 - 2(xx + zz), 1 - 2(xx + yy)
        sums = 2.0f * (products + spins);  // 2(xy + wz), 2(xz + wy), 2(yz + wx)
        differences = 2.0f * (products - spins);  // 2(xy - wz), 2(xz - wy), 2(yz - wx)
        if (!isScaled) return;
        const Lanes size{scale.x, scale.y, scale.z, 1};
        diagonal *= size;
        sums *= pick<0, 2, 1, 3>(size);
        differences *= pick<1, 0, 2, 3>(size);
    }
};

static_assert(sizeof(Affine) == 4 * sizeof(Vec3), "a placement is its four columns");

/// The length of each of the placement's axes along the rotation's, as the dot products of the rotation's matrix
/// with them would give it, bit for bit: the three products are worked out side by side.
Vec3 scaleAlong(const Affine& placement, Quat rotation) {
    const Turned axes(lanesOf(rotation), Vec3::one, false);
    // The first, second and third numbers of the rotation's axes, and of the placement's.
    const Lanes firsts = __builtin_shufflevector(__builtin_shufflevector(axes.diagonal, axes.differences, 0, 4, 0, 4),
                                                 axes.sums, 0, 1, 5, 5);
    const Lanes seconds = __builtin_shufflevector(__builtin_shufflevector(axes.sums, axes.diagonal, 0, 5, 0, 5),
                                                  axes.differences, 0, 1, 6, 6);
    const Lanes thirds = __builtin_shufflevector(__builtin_shufflevector(axes.differences, axes.sums, 1, 6, 1, 6),
                                                 axes.diagonal, 0, 1, 6, 6);
    const Lanes x = axisOf(placement, 0), y = axisOf(placement, 1), z = axisOf(placement, 2);
    const Lanes placedFirsts = __builtin_shufflevector(x, y, 0, 3, 7, 7);
    const Lanes placedSeconds = __builtin_shufflevector(__builtin_shufflevector(x, y, 1, 5, 1, 5), z, 0, 1, 5, 5);
    const Lanes placedThirds = __builtin_shufflevector(__builtin_shufflevector(x, y, 2, 6, 2, 6), z, 0, 1, 6, 6);
    const Lanes scale = firsts * placedFirsts + seconds * placedSeconds + thirds * placedThirds;
    return {scale[0], scale[1], scale[2]};
}

/// `parent * Affine::from(offset, turn, scale)` into `placed`, bit for bit, with each column worked out in one go.
void placeBelow(const Affine& parent, Vec3 offset, const Turned& local, Affine& placed) {
    const Lanes x = axisOf(parent, 0), y = axisOf(parent, 1), z = axisOf(parent, 2);
    const Lanes origin{parent.origin.x, parent.origin.y, parent.origin.z, 0};
    const Lanes columns[] = {
        x * spread<0>(local.diagonal) + y * spread<0>(local.sums) + z * spread<1>(local.differences),
        x * spread<0>(local.differences) + y * spread<1>(local.diagonal) + z * spread<2>(local.sums),
        x * spread<1>(local.sums) + y * spread<2>(local.differences) + z * spread<2>(local.diagonal),
        x * offset.x + y * offset.y + z * offset.z + origin,
    };
    // Each column overwrites the unused lane of the one before, and the last has no lane to spare.
    char* const bytes = reinterpret_cast<char*>(&placed);
    for (int column = 0; column < 3; ++column)
        std::memcpy(bytes + column * sizeof(Vec3), &columns[column], sizeof(Lanes));
    std::memcpy(bytes + 3 * sizeof(Vec3), &columns[3], 2 * sizeof(float));
    placed.origin.z = columns[3][2];
}

/// `parent * local` for rotations in lanes x, y, z, w, bit for bit: each difference is a sum with the product's
/// negation, and negating either factor negates the product exactly.
Lanes turnBelow(Lanes p, Lanes l) {
    const auto negateLast = [](Lanes lanes) { return Lanes(Bits(lanes) ^ Bits{0, 0, 0, INT32_MIN}); };
    return spread<3>(p) * l + pick<0, 1, 2, 0>(p) * negateLast(pick<3, 3, 3, 0>(l)) +
           pick<1, 2, 0, 1>(p) * negateLast(pick<2, 0, 1, 1>(l)) - pick<2, 0, 1, 2>(p) * pick<1, 2, 0, 2>(l);
}

Quat turnBelow(Quat parent, Quat local) {
    const Lanes turned = turnBelow(lanesOf(parent), lanesOf(local));
    return {turned[0], turned[1], turned[2], turned[3]};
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

void Transform::setPoseBelow(const Affine& parentInverse, Vec3 position, Quat rotation) {
    // The sums of `setPose`, in lanes: the point through the inverse, and the rotation below the parent's inverse.
    const Lanes x = axisOf(parentInverse, 0), y = axisOf(parentInverse, 1), z = axisOf(parentInverse, 2);
    const Lanes origin{parentInverse.origin.x, parentInverse.origin.y, parentInverse.origin.z, 0};
    const Lanes local = x * position.x + y * position.y + z * position.z + origin;
    const Lanes unturn = Lanes(Bits(lanesOf(above->rotation())) ^ Bits{INT32_MIN, INT32_MIN, INT32_MIN, 0});
    const Lanes turned = turnBelow(unturn, lanesOf(rotation));
    setLocalPose({local[0], local[1], local[2]}, {turned[0], turned[1], turned[2], turned[3]});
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
    // Compared as bits, in two integer tests: 1 has no other form.
    const bool isScaled = std::memcmp(&size, &Vec3::one, sizeof size) != 0;
    if (above) {
        const Lanes local = lanesOf(turn);
        placeBelow(above->localToWorld(), offset, Turned(local, size, isScaled), world);
        const Lanes turned = turnBelow(lanesOf(above->worldTurn), local);
        std::memcpy(static_cast<void*>(&worldTurn), &turned, sizeof worldTurn);
    } else {
        world = isScaled ? Affine::from(offset, turn, size) : Affine::from(offset, turn);
        worldTurn = turn;
    }
    stale = false;
    ++version;
}

void Transform::invalidate() {
    if (watchedBy & ~queuedFor) TransformWatch::report(*this);
    if (!std::exchange(stale, true)) invalidateBelow();
}

void Transform::invalidateBelow() {
    // A child is looked at before it is called, which spares the call for those that are stale already, and leaves.
    for (Transform* child : childrenView()) {
        if (child->watchedBy & ~child->queuedFor) TransformWatch::report(*child);
        if (!std::exchange(child->stale, true) && !child->childrenView().empty()) child->invalidateBelow();
    }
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
