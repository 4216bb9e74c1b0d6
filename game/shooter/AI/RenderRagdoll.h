#pragma once

#include "game/Game.h"

namespace Brackwater {

/// A mesh to fasten to one part of a ragdoll.
struct RenderRagdollData {
    std::string nameBody;  ///< Only a label.
    Ref<SceneObject> bodyPrefab;
    Ref<Transform> bodyTransform;
};

/// The look of an NPC, on its character root: one skinned body, or a mesh on each part of the ragdoll.
class RenderRagdoll : public engine::Component {
public:
    bool isEnableSkin = true;
    Ref<SceneObject> renderSkin;
    Ref<SceneObject> allBodyPrefab;  ///< For the parts that have no template of their own.
    List<RenderRagdollData> renderRagdollDatas;
    Ref<Transform> rWeaponHitTransform;  ///< Holds the right hand's melee weapons,
    Ref<Transform> rWeaponGunTransform;  ///< and this one its guns.

    const List<RenderRagdollData>& RenderRagdollDatas() const { return renderRagdollDatas; }
    const List<Ref<SceneObject>>& ObjectRenderRagdolls() const { return objectRenderRagdolls; }

    void SetWeaponRightHitWeapon(bool isActive);
    void SetWeaponRightGunWepon(bool isActive);

protected:
    void onCreate() override;

private:
    void fasten(const RenderRagdollData& part);

    List<Ref<SceneObject>> objectRenderRagdolls;
};

}  // namespace Brackwater
