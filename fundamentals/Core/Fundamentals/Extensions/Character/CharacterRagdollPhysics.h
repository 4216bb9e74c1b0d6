#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "fundamentals/Core/Fundamentals/Extensions/FieldAnnotations.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace Fundamentals {

/// A bone of the animated skeleton and its namesake in the ragdoll.
struct RagdollLink {
    Ref<Transform> AnimatorBone;
    Ref<Transform> RagdollBone;
    Ref<engine::Rigidbody> Rigidbody;  ///< Of the ragdoll bone; either may be absent.
    Ref<engine::Collider> Collider;

    /// Switches the ragdoll bone between following (kinematic) and physical, starting at `StartVelocity`. Its collider
    /// is off only while it follows and `disableKinematicCollider` says so. A bone without a body stays as it is.
    void SetKinematic(bool isKinematic, Vec3 StartVelocity, bool disableKinematicCollider);
};

/// Keeps a physical copy of the character's skeleton that follows the animated one while this is enabled and falls
/// under physics, with the avatar's velocity, when it is disabled. Limbs can be cut loose one by one. Which of the
/// two skeletons is drawn is up to the scene.
class CharacterRagdollPhysics : public engine::Component {
public:
    Ref<SceneObject> RagdollPrefab;  ///< Bones with bodies and colliders, named as those of the animated skeleton.
    std::string RagdollRootBonePath;  ///< From the copy to its root bone.
    Ref<Transform> AnimatorRootBone;
    bool DisableCollidersWhenKinematic = true;
    Ref<engine::Rigidbody> RootRigidbody;  ///< The avatar's body, whose velocity the falling ragdoll takes.

    Ref<SceneObject> RagdollInstance() const { return ragdollInstance; }
    const List<RagdollLink>& Links() const { return links; }

    /// Makes the copy when there is none.
    void CreateRagdollInstance();
    /// Replaces the copy with a fresh one, in the present mode.
    void ResetRagdoll();
    /// Frees the part at and below the collider's bone from the animation for good.
    void DetachCollider(Ref<engine::Collider> collider);

    static constexpr FieldAnnotation<ReadOnlyField> annotations[] = {{"ragdollInstance", {false}}};

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    void build();
    void linkBones();
    void setPhysical(bool physical);

    Ref<SceneObject> ragdollInstance;
    List<RagdollLink> links;
};

}  // namespace Fundamentals
