/*
 * Cuts a limb once, along with those that depend on it. `dismemberMe` shows the burst, marks the
 * bones as lost on the manager, disables the colliders, and then does the same for the dependents;
 * each such call ends by letting the manager apply the losses so far. Effects are borrowed from a
 * pool where there is one, and the blood flow needs it.
 */
#include "game/shooter/AI/Dismemberment/limbDM.h"

#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/CapsuleCollider.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Puppet/Puppet.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/Scene/Scene.h"
#include "game/Utils/Pool/ObjectPool.h"
#include "game/shooter/AI/Dismemberment/dismembermentManager.h"

using namespace engine;

namespace Brackwater {

namespace {

constexpr float bloodFlowScale = 0.5f;

}  // namespace

void limbDM::dismemberMe() {
    if (_isDeactivated) return;
    // Set before anything else, so that limbs that list each other as dependents do not recurse
    // without end.
    _isDeactivated = true;

    spawnGibs();
    reportLostBones();
    disableColliders();
    for (const Ref<limbDM> dependent : dependents) {
        if (!dependent) continue;
        dependent->dismemberMe();
        // A dependent goes with this limb, so its blood flow is ended, even one from an earlier
        // cut; the limb that was cut itself keeps bleeding.
        dependent->ReleaseBloodFlowingEffect();
    }
    if (fatalLimb) dManagerCS->tethrig->kill();
    dManagerCS->doIt();
}

void limbDM::SpawnBloodFlowingEffect() {
    if (!bloodFlowingEffectPrefab || !_pool) return;

    bloodFlowingEffect = _pool->Get(bloodFlowingEffectPrefab, &transform());
    bloodFlowingEffect->transform().setLocalScale(Vec3::one * bloodFlowScale);
    // A pooled object keeps its old local pose, so it is placed on the limb anew.
    bloodFlowingEffect->transform().setPose(transform().position(), transform().rotation());
}

void limbDM::ReleaseBloodFlowingEffect() {
    // Forgotten as well: the pool may lend it to another limb before this one is asked again.
    if (bloodFlowingEffect) _pool->Release(std::exchange(bloodFlowingEffect, nullptr));
}

void limbDM::ReleaseEffectAfterDelay(Ref<SceneObject> effect, float delay) {
    _pool->releaseLater(effect, delay);
}

void limbDM::findColliders() {
    capCollide = getComponent<CapsuleCollider>();
    boxCollide = getComponent<BoxCollider>();
    sphCollide = getComponent<SphereCollider>();
}

void limbDM::spawnGibs() {
    const float duration = gibs->getComponent<ParticleSystem>()->duration;
    if (!_pool) {
        // Without a pool the copy is destroyed after the duration read from the template, and no
        // blood flow is started.
        destroy(instantiate(gibs, transform().position(), transform().rotation()), duration);
        return;
    }
    const Ref<SceneObject> burst = _pool->Get(gibs);
    burst->transform().setPose(transform().position(), transform().rotation());
    SpawnBloodFlowingEffect();
    ReleaseEffectAfterDelay(burst, duration);
}

void limbDM::reportLostBones() {
    dismembermentManager& manager = *dManagerCS;
    // Or-ed in, so a limb never clears what another has reported.
    manager.LThighGone |= LThigh;
    manager.LCalfGone |= LCalf;
    manager.LFootGone |= LFoot;
    manager.RThighGone |= RThigh;
    manager.RCalfGone |= RCalf;
    manager.RFootGone |= RFoot;
    manager.HeadGone |= Head;
    manager.LUpperArmGone |= LUpperArm;
    manager.LForearmGone |= LForearm;
    manager.LHandGone |= LHand;
    manager.RUpperArmGone |= RUpperArm;
    manager.RForearmGone |= RForearm;
    manager.RHandGone |= RHand;
}

void limbDM::disableColliders() {
    findColliders();  // A limb can be cut before it has started.
    if (capCollide) capCollide->setEnabled(false);
    if (boxCollide) boxCollide->setEnabled(false);
    if (sphCollide) sphCollide->setEnabled(false);
}

}  // namespace Brackwater
