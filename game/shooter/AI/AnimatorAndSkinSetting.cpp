/*
 * Finds animators by number in a pack that sits on a template; the pack is looked up on first use
 * and then remembered.
 */
#include "game/shooter/AI/AnimatorAndSkinSetting.h"

#include "engine/Scene/Scene.h"
#include "game/shooter/AI/AnimatorPack.h"

using namespace engine;

namespace Brackwater {

Ref<AnimatorPack> AnimatorAndSkinSetting::pack() {
    if (!animatorPack && animatorPackPrefab) animatorPack = animatorPackPrefab->getComponent<AnimatorPack>();
    return animatorPack;
}

Ref<Animator> AnimatorAndSkinSetting::GetAnimator(int index) {
    return pack() ? pack()->GetAnimator(index) : nullptr;
}

Ref<Animator> AnimatorAndSkinSetting::GetAnimatorRandom() {
    // In an empty pack no number is valid, so `GetAnimator` returns unset.
    return pack() ? GetAnimator(Random::range(0, pack()->Length())) : nullptr;
}

}  // namespace Brackwater
