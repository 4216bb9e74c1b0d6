#include "fundamentals/Core/Fundamentals/Extensions/Character/CharacterRagdollPhysics.h"

#include "engine/Physics/Physics.h"
#include "engine/Scene/Scene.h"
#include "fundamentals/Core/Fundamentals/Extensions/TransformExtensions.h"
#include "fundamentals/Core/Fundamentals/Standards/AvatarInputStandard/AvatarOverallInput.h"

using namespace engine;

namespace Fundamentals {
namespace {

/// The switched-on transforms of a subtree, the root first, in hierarchy order.
void collectActive(Transform& root, List<Ref<Transform>>& found) {
    if (!root.object().active()) return;
    found.add(root);
    for (Transform* const child : root.childrenView()) collectActive(*child, found);
}

Ref<Transform> firstActiveNamed(Transform& root, std::string_view name) {
    if (!root.object().active()) return nullptr;
    if (root.object().name() == name) return root;
    for (Transform* const child : root.childrenView())
        if (const Ref<Transform> found = firstActiveNamed(*child, name)) return found;
    return nullptr;
}

}  // namespace

void RagdollLink::SetKinematic(bool isKinematic, Vec3 StartVelocity, bool disableKinematicCollider) {
    if (!Rigidbody) return;
    Rigidbody->setKinematic(isKinematic);
    Rigidbody->setVelocity(StartVelocity);
    // A bone may have a body and no collider of its own.
    if (Collider) Collider->setEnabled(!(isKinematic && disableKinematicCollider));
}

void CharacterRagdollPhysics::onCreate() {
    build();
}

void CharacterRagdollPhysics::build() {
    const Ref<AvatarOverallInput> avatar = getComponentInParent<AvatarOverallInput>();
    RootRigidbody = avatar ? avatar->getComponent<Rigidbody>() : nullptr;
    CreateRagdollInstance();
    linkBones();
}

void CharacterRagdollPhysics::CreateRagdollInstance() {
    if (ragdollInstance) return;
    ragdollInstance = instantiate(RagdollPrefab, {.parent = transform()});
}

void CharacterRagdollPhysics::linkBones() {
    links.clear();
    const Ref<Transform> ragdollRoot =
        TransformExtensions::FindByPath(ragdollInstance->transform(), RagdollRootBonePath);
    if (!ragdollRoot || !AnimatorRootBone) return;
    List<Ref<Transform>> ragdollBones;
    collectActive(*ragdollRoot, ragdollBones);
    for (const Ref<Transform>& bone : ragdollBones) {
        const Ref<Transform> namesake = firstActiveNamed(*AnimatorRootBone, bone->object().name());
        if (!namesake) continue;
        links.add({namesake, bone, bone->getComponent<Rigidbody>(), bone->getComponent<Collider>()});
    }
}

void CharacterRagdollPhysics::ResetRagdoll() {
    destroy(ragdollInstance);
    ragdollInstance = nullptr;
    build();
    // The new bodies start dynamic; left so, they would fight the animation that poses them.
    setPhysical(!enabled());
}

void CharacterRagdollPhysics::onEnable() {
    setPhysical(false);
}

void CharacterRagdollPhysics::onDisable() {
    setPhysical(true);
}

void CharacterRagdollPhysics::setPhysical(bool physical) {
    const Vec3 velocity = RootRigidbody ? RootRigidbody->velocity() : Vec3::zero;
    for (RagdollLink& link : links) link.SetKinematic(!physical, velocity, DisableCollidersWhenKinematic);
}

void CharacterRagdollPhysics::DetachCollider(Ref<Collider> collider) {
    Transform& cut = collider->transform();
    // Only a bone of the copy cuts anything loose. The avatar's own body, which this component may share an object
    // with, holds the whole copy below it, and a blow to it would otherwise drop the character for good.
    if (!ragdollInstance || !cut.isWithin(ragdollInstance->transform())) return;
    for (int index = links.count() - 1; index >= 0; --index) {
        if (!links[index].RagdollBone || !links[index].RagdollBone->isWithin(cut)) continue;
        links[index].SetKinematic(false, Vec3::zero, DisableCollidersWhenKinematic);
        links.removeAt(index);
    }
}

void CharacterRagdollPhysics::onLateUpdate() {
    for (const RagdollLink& link : links)
        if (link.AnimatorBone && link.RagdollBone)
            link.RagdollBone->setPose(link.AnimatorBone->position(), link.AnimatorBone->rotation());
}

}  // namespace Fundamentals
