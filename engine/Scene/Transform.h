#pragma once

#include "engine/Scene/Component.h"

namespace engine {

enum class Space { Local, World };

/// What stays the same when a transform gets another parent.
enum class Keep { WorldPose, LocalPose };

/// Where a scene object is, and its place in the hierarchy. A pose that is not finite is refused with an error.
class Transform final : public Component {
public:
    Vec3 localPosition() const { return offset; }
    void setLocalPosition(Vec3 position);
    Quat localRotation() const { return turn; }
    void setLocalRotation(Quat rotation);
    Vec3 localEulerAngles() const { return turn.eulerAngles(); }
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }
    Vec3 localScale() const { return size; }
    void setLocalScale(Vec3 scale);
    /// In the header, as animation and physics write thousands of poses a frame.
    void setLocalPose(Vec3 position, Quat rotation) {
        if (!accepts(position.isFinite() && rotation.isFinite())) return;
        offset = position;
        turn = unit(rotation);
        invalidate();
    }

    Vec3 position() const { return localToWorld().origin; }
    void setPosition(Vec3 position);
    Quat rotation() const {
        if (stale) refresh();
        return worldTurn;
    }
    void setRotation(Quat rotation);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    void setPose(Vec3 position, Quat rotation);
    /// As `setPose` below a parent, whose placement turned around is passed by who places many of its children.
    void setPoseBelow(const Affine& parentInverse, Vec3 position, Quat rotation);
    /// The scale along the object's own axes; only near the truth below a parent that is turned and unevenly scaled.
    Vec3 worldScale() const;
    const Affine& localToWorld() const {
        if (stale) refresh();
        return world;
    }

    Vec3 forward() const { return rotation() * Vec3::forward; }
    Vec3 up() const { return rotation() * Vec3::up; }
    Vec3 right() const { return rotation() * Vec3::right; }
    void setForward(Vec3 direction) { setRotation(Quat::lookRotation(direction)); }
    void setUp(Vec3 direction) { setRotation(Quat::fromTo(Vec3::up, direction)); }
    void setRight(Vec3 direction) { setRotation(Quat::fromTo(Vec3::right, direction)); }

    Vec3 pointToWorld(Vec3 local) const { return localToWorld().point(local); }
    Vec3 pointToLocal(Vec3 point) const;
    /// Directions are turned but not scaled.
    Vec3 directionToWorld(Vec3 local) const { return rotation() * local; }
    Vec3 directionToLocal(Vec3 direction) const { return rotation().inverse() * direction; }

    void translate(Vec3 movement, Space space = Space::Local);
    void rotate(Vec3 degrees, Space space = Space::Local);
    void rotate(Vec3 axis, float degrees, Space space = Space::Local);
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Does nothing when `target` is where the transform is.
    void lookAt(Vec3 target, Vec3 up = Vec3::up);

    Ref<Transform> parent() const { return above; }
    /// The parent itself, for walks that call nobody.
    const Transform* parentView() const { return above; }
    /// Throws when the new parent lies below this transform.
    void setParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);
    Transform& root();
    /// True for the transform itself too.
    bool isWithin(Ref<Transform> ancestor) const;
    int childCount() const { return static_cast<int>(childrenView().size()); }
    Transform& child(int index) const;
    /// A copy of the list, safe to walk while the hierarchy changes.
    List<Ref<Transform>> children() const;
    /// The list itself, for walks that call nobody.
    std::span<Transform* const> childrenView() const {
        if (childrenSpilled) return spilledChildren;
        return {heldChildren, heldChildCount};
    }
    int siblingIndex() const;
    /// Clamped to the siblings there are.
    void setSiblingIndex(int index);
    /// By names joined with "/", active or not; ".." is the parent and "." this transform.
    Ref<Transform> find(std::string_view path);
    /// The first of that name at any depth, this transform included.
    Ref<Transform> findDescendant(std::string_view name);

    /// Changes whenever the world pose may have changed, so that others can cache what they derive from it.
    std::uint32_t poseVersion() const {
        if (stale) refresh();
        return version;
    }

    Transform() {}  // Not defaulted: the children share their space with a vector.
    ~Transform() override;

private:
    friend class SceneObject;
    friend class TransformWatch;
    friend class World;

    /// Children that fit inside the transform; a bone rarely has more.
    static constexpr int heldChildCapacity = 6;

    /// Spares the square root for the rotations that need none, which is nearly all.
    static Quat unit(Quat rotation) {
        return std::abs(dot(rotation, rotation) - 1) < 1e-6f ? rotation : rotation.normalized();
    }
    void refresh() const;
    void invalidate();
    /// Of a transform that has just gone stale.
    void invalidateBelow();
    bool accepts(bool finite) const {
        if (!finite) refuse();
        return finite;
    }
    void refuse() const;
    void detach();
    void addChild(Transform& child);
    void removeChild(Transform& child);
    void insertChild(int index, Transform& child);
    std::span<Transform*> childSlots() {
        if (childrenSpilled) return spilledChildren;
        return {heldChildren, heldChildCount};
    }

    // Each line of the cache holds what one kind of use reads; the slots that components come from are aligned to
    // lines. The first holds the flags and the world placement: all that a reader of the placement needs, and all that
    // the walk down a moved tree reads of a transform without children. The second holds the local pose and the world
    // rotation, read by those who pose the transform and by working out its world pose; the third, the children.
    Transform* above = nullptr;
    // A stale transform has only stale descendants.
    mutable bool stale = true;
    std::uint8_t watchedBy = 0;  ///< One bit for each `TransformWatch`.
    std::uint8_t queuedFor = 0;
    std::uint8_t heldChildCount : 7 = 0;
    bool childrenSpilled : 1 = false;  ///< Whether the children have outgrown `heldChildren`.
    mutable std::uint32_t version = 0;
    mutable Affine world;

    Vec3 offset;
    Quat turn;
    Vec3 size = Vec3::one;
    mutable Quat worldTurn;
    // Colliders and joints ask for the scale of the same pose several times in a step.
    mutable std::uint32_t scaleVersion = 0;  ///< The version that `scaleSeen` belongs to; no pose has 0.

    union {
        Transform* heldChildren[heldChildCapacity] = {};
        std::vector<Transform*> spilledChildren;
    };
    mutable Vec3 scaleSeen;
};

}  // namespace engine
