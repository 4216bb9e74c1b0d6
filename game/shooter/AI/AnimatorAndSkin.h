#pragma once

#include "game/Game.h"

namespace Brackwater {

class AnimatorAndSkinSetting;

/// Gives a new NPC its animator graph and its body, by number or at random. What cannot be found stays as authored.
class AnimatorAndSkin : public engine::Component {
public:
    int indexInstall = 0;  ///< The graph and the body to take, where they are not random.
    bool isStartInstallAnimator = true;
    bool isAnimatorControllerRandom = false;
    bool isStartInstallSkin = true;
    bool isCreateSkinRandom = false;
    Ref<Transform> createTransform;  ///< The first skinned renderer below it gets the body.
    Shared<AnimatorAndSkinSetting> animatorAndSkinSetting;

    Ref<SceneObject> CurrentSkinPrefab() const { return currentSkinPrefab; }
    /// The number of any one of the bodies.
    int IndexRandom() const;

    void SetAnimatorController(int index);
    void SetAnimatorControllerRandom();
    void CreateSkin(int index);
    void CreateSkinRandom() { CreateSkin(IndexRandom()); }

    /// Before the NPC makes its own copies of the body's materials.
    int executionOrder() const override { return -10; }

protected:
    void onCreate() override;

private:
    void takeGraphOf(Ref<engine::Animator> source);

    Ref<engine::Animator> _animator;
    Ref<SceneObject> currentSkinPrefab;
};

}  // namespace Brackwater
