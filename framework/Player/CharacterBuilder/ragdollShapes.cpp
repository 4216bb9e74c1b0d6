/*
 * Turns distances between bones into capsules, boxes and a sphere, each measured in the local
 * space of the bone that carries it. Capsules, clipping and the head sphere work along the one
 * local axis that dominantAxis picks, as a collider lines up with its bone's axes and not with the
 * limb. A torso box takes several steps: torsoBounds measures it, clip can cut it at another bone,
 * and addBox attaches the result.
 */
#include "framework/Player/CharacterBuilder/ragdollShapes.h"

#include <cmath>

#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/Joint.h"
#include "engine/Physics/Rigidbody.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Scene/Scene.h"

namespace Velmora::ragdollShapes {

using namespace engine;

// Only magnitudes count: (0.1, -0.4, 0.2) gives 1, and a zero vector gives 0.
int dominantAxis(Vec3 vector) {
    const float x = std::abs(vector.x), y = std::abs(vector.y), z = std::abs(vector.z);
    int axis = y > x ? 1 : 0;
    if (z > std::max(x, y)) axis = 2;
    return axis;
}

Vec3 directionVector(Vec3 vector) {
    const int axis = dominantAxis(vector);
    Vec3 direction;
    direction[axis] = vector[axis] > 0 ? 1.0f : -1.0f;
    return direction;
}

namespace {

// A box from points always starts as the empty box at the origin, so the bone itself is inside.
Bounds boundsFromOrigin() {
    return Bounds{};
}

// `bone` stays the same through the recursion and sets the space of measurement, while `node`
// moves down the subtree.
void includeDescendants(const Transform& bone, const Transform& node, Bounds& bounds) {
    for (Transform* child : node.childrenView()) {
        bounds.include(bone.pointToLocal(child->position()));
        includeDescendants(bone, *child, bounds);
    }
}

// Z has to be strictly the smallest to win, so a size of (2, 1, 1) gives 1 and equal sides give 0.
int smallestAxis(Vec3 size) {
    const float x = std::abs(size.x), y = std::abs(size.y), z = std::abs(size.z);
    if (z < x && z < y) return 2;
    if (y < x) return 1;
    return 0;
}

}  // namespace

void addCapsule(Transform& bone, Vec3 endPoint, bool reachDescendants, float sizeFactor) {
    const Vec3 end = bone.pointToLocal(endPoint);
    const int axis = dominantAxis(end);
    // The length keeps its sign because that tells which way along the axis the limb points. An
    // end at (0.02, -0.4, 0.05) gives axis 1 and length -0.4; with a size factor of 0.25 the
    // centre lies at y = -0.2, the height is 0.4 and the radius 0.1.
    float length = end[axis];
    if (reachDescendants && bone.childCount() > 0) {
        Bounds bounds = boundsFromOrigin();
        includeDescendants(bone, bone, bounds);
        // The box includes the origin, so the side chosen by the sign is the reach of the furthest
        // descendant in the limb's direction.
        length = length > 0 ? bounds.max()[axis] : bounds.min()[axis];
    }

    CapsuleCollider& capsule = bone.object().addComponent<CapsuleCollider>();
    capsule.setAxis(static_cast<CapsuleAxis>(axis));
    Vec3 center;
    center[axis] = length / 2;
    capsule.setCenter(center);
    capsule.setHeight(std::abs(length));
    capsule.setRadius(std::abs(length * sizeFactor));
}

Bounds torsoBounds(const Transform& relativeTo, const Transform& leftHips, const Transform& rightHips,
                   const Transform& leftArm, const Transform& rightArm) {
    Bounds bounds = boundsFromOrigin();
    for (const Transform* bone : {&leftHips, &rightHips, &leftArm, &rightArm})
        bounds.include(relativeTo.pointToLocal(bone->position()));

    const Vec3 size = bounds.size();
    // Extents are half sizes, hence the second halving: a box of 0.4 by 0.6 by 0.1 gets a Z extent
    // of 0.15, which makes it 0.3 thick.
    bounds.extents[smallestAxis(size)] = size[dominantAxis(size)] / 2 / 2;
    return bounds;
}

void clip(Bounds& bounds, const Transform& relativeTo, const Transform& clipBone, Vec3 worldUp, bool below) {
    const int axis = dominantAxis(bounds.size());
    const float clipAt = relativeTo.pointToLocal(clipBone.position())[axis];
    // The local axis may point down in the world, so the two corners are compared along `worldUp`
    // to learn which end is higher.
    const bool maximumHigher =
        dot(relativeTo.pointToWorld(bounds.max()), worldUp) > dot(relativeTo.pointToWorld(bounds.min()), worldUp);
    Vec3 low = bounds.min(), high = bounds.max();
    if (maximumHigher == below)
        low[axis] = clipAt;
    else
        high[axis] = clipAt;
    bounds = Bounds::between(low, high);
}

void addBox(Transform& bone, const Bounds& bounds, float sizeFactor) {
    BoxCollider& box = bone.object().addComponent<BoxCollider>();
    box.setCenter(bounds.center);
    box.setSize(bounds.size() * sizeFactor);
}

void addHeadSphere(Transform& head, const Transform& pelvis, const Transform& leftArm, const Transform& rightArm) {
    const float radius = engine::distance(rightArm.position(), leftArm.position()) / 4;
    const Vec3 towardsPelvis = head.pointToLocal(pelvis.position());
    const int axis = dominantAxis(towardsPelvis);
    Vec3 center;
    // Moving the centre by exactly one radius puts the bone on the sphere's surface. With the arms
    // 0.4 apart and the pelvis at local y = -0.6, the radius is 0.1 and the centre y = 0.1.
    center[axis] = towardsPelvis[axis] > 0 ? -radius : radius;
    SphereCollider& sphere = head.object().addComponent<SphereCollider>();
    sphere.setCenter(center);
    sphere.setRadius(radius);
}

void removePhysics(SceneObject& bone) {
    // Joints first: a joint needs its body.
    for (const Ref<Joint>& joint : bone.getComponents<Joint>()) destroyNow(joint);
    for (const Ref<Rigidbody>& body : bone.getComponents<Rigidbody>()) destroyNow(body);
    for (const Ref<Collider>& collider : bone.getComponents<Collider>()) destroyNow(collider);
}

}  // namespace Velmora::ragdollShapes
