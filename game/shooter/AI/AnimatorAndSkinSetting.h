#pragma once

#include "game/Game.h"

namespace Brackwater {

class AnimatorPack;

struct SkinData {
    Ref<SceneObject> skinPrefab;  ///< A template with a skinned body.
};

/// The bodies and the animator graphs that one kind of NPC can have.
class AnimatorAndSkinSetting : public engine::Asset {
public:
    Ref<SceneObject> animatorPackPrefab;  ///< A template with an `AnimatorPack`.
    List<SkinData> animatorAndSkinDatas;

    const List<SkinData>& SkinDatas() const { return animatorAndSkinDatas; }
    /// Unset without a pack, or outside it.
    Ref<engine::Animator> GetAnimator(int index);
    Ref<engine::Animator> GetAnimatorRandom();

private:
    Ref<AnimatorPack> pack();

    Ref<AnimatorPack> animatorPack;
};

}  // namespace Brackwater
