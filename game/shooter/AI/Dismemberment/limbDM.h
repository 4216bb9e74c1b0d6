#pragma once

#include "game/Game.h"

namespace engine {
class BoxCollider;
class CapsuleCollider;
class SphereCollider;
}  // namespace engine

namespace Brackwater {

class dismembermentManager;

/// Makes a part of an NPC's ragdoll a limb that can be cut off.
class limbDM : public engine::Component {
public:
    Ref<SceneObject> bloodFlowingEffectPrefab;  ///< Shown at the stump.
    Ref<dismembermentManager> dManagerCS;
    Ref<SceneObject> gibs;  ///< A template with a particle system on its root.
    List<Ref<limbDM>> dependents;  ///< The limbs further out, which go with this one.

    // The bones that this limb stands for.
    bool LThigh = false, LCalf = false, LFoot = false;
    bool RThigh = false, RCalf = false, RFoot = false;
    bool Head = false;
    bool LUpperArm = false, LForearm = false, LHand = false;
    bool RUpperArm = false, RForearm = false, RHand = false;

    bool fatalLimb = false;  ///< Cutting it makes the puppet collapse.

    void Construct(Ref<ObjectPool> pool) { _pool = pool; }

    /// Cuts it off for good. A second cut does nothing.
    void dismemberMe();
    void SpawnBloodFlowingEffect();
    void ReleaseBloodFlowingEffect();
    /// Returns `effect` to the pool after that many game seconds.
    void ReleaseEffectAfterDelay(Ref<SceneObject> effect, float delay);

protected:
    void onStart() override { findColliders(); }

private:
    void findColliders();
    void spawnGibs();
    void reportLostBones();
    void disableColliders();

    Ref<engine::CapsuleCollider> capCollide;
    Ref<engine::BoxCollider> boxCollide;
    Ref<engine::SphereCollider> sphCollide;
    Ref<ObjectPool> _pool;
    Ref<SceneObject> bloodFlowingEffect;
    bool _isDeactivated = false;
};

}  // namespace Brackwater
