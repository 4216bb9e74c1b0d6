/*
 * Chooses a graph and a body for an NPC at creation, separately, so two random choices need not
 * share a number. Both are looked up in one shared setting, and a missing piece ends that step
 * only. A body is put on by copying from a template's renderer onto the NPC's own.
 */
#include "game/shooter/AI/AnimatorAndSkin.h"

#include "engine/Animation/Animator.h"
#include "engine/Rendering/SkinnedMeshRenderer.h"
#include "engine/Scene/Scene.h"
#include "game/shooter/AI/AnimatorAndSkinSetting.h"

using namespace engine;

namespace Brackwater {

void AnimatorAndSkin::onCreate() {
    if (isStartInstallAnimator) {
        if (isAnimatorControllerRandom)
            SetAnimatorControllerRandom();
        else
            SetAnimatorController(indexInstall);
    }
    if (isStartInstallSkin) CreateSkin(isCreateSkinRandom ? IndexRandom() : indexInstall);
}

void AnimatorAndSkin::SetAnimatorController(int index) {
    if (animatorAndSkinSetting) takeGraphOf(animatorAndSkinSetting->GetAnimator(index));
}

void AnimatorAndSkin::SetAnimatorControllerRandom() {
    if (animatorAndSkinSetting) takeGraphOf(animatorAndSkinSetting->GetAnimatorRandom());
}

void AnimatorAndSkin::takeGraphOf(Ref<Animator> source) {
    if (source && _animator) _animator->setGraph(source->graph());
}

int AnimatorAndSkin::IndexRandom() const {
    // Without a setting, or with an empty list, the result names no body, and `CreateSkin` turns
    // it down.
    return animatorAndSkinSetting ? Random::range(0, animatorAndSkinSetting->SkinDatas().size()) : 0;
}

void AnimatorAndSkin::CreateSkin(int index) {
    if (!animatorAndSkinSetting || !animatorAndSkinSetting->SkinDatas().hasIndex(index)) return;

    // Recorded before the checks below, so `CurrentSkinPrefab` names the chosen template even when
    // no renderer could be dressed.
    currentSkinPrefab = animatorAndSkinSetting->SkinDatas()[index].skinPrefab;
    if (!currentSkinPrefab || !createTransform) return;

    // A template can be read as it is, so no copy of it has to be made and thrown away.
    const Ref<SkinnedMeshRenderer> skin =
        currentSkinPrefab->getComponentInChildren<SkinnedMeshRenderer>(Inactive::Include);
    const Ref<SkinnedMeshRenderer> body =
        createTransform->getComponentInChildren<SkinnedMeshRenderer>(Inactive::Include);
    if (!skin || !body) return;

    // Only these three go over, so the template's mesh has to suit the bones of the body in place.
    body->mesh = skin->mesh;
    body->detailLevels = skin->detailLevels;
    body->materials = skin->materials;
}

}  // namespace Brackwater
