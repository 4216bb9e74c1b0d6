/*
 * Turns a contact into a cut: the struck collider's joint component asks for its fragment, then
 * the ragdoll above is told to let that collider go. Neither step depends on the other, so a
 * collider without a joint component can still be detached.
 */
#include "fundamentals/Core/Systems/RagdollDismembermentSystem/CollisionDismembermentPhysics.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Extensions/Character/CharacterRagdollPhysics.h"
#include "fundamentals/Core/Fundamentals/Extensions/Collision/CollisionData.h"
#include "fundamentals/Core/Systems/RagdollDismembermentSystem/JointDismemberPhysics.h"

namespace Fundamentals {

void CollisionDismembermentPhysics::Dismember(Shared<CollisionData> data) {
    const Ref<engine::Collider> hit = data->OtherCollider;
    if (!hit) return;
    if (const Ref<JointDismemberPhysics> joint = hit->getComponent<JointDismemberPhysics>()) joint->BreakJoint();
    if (const Ref<CharacterRagdollPhysics> ragdoll = hit->getComponentInParent<CharacterRagdollPhysics>())
        ragdoll->DetachCollider(hit);
}

}  // namespace Fundamentals
