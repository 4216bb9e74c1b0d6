#pragma once

#include "game/Game.h"

namespace Brackwater {

/// On a template: the animators whose graphs an `AnimatorAndSkin` chooses from.
class AnimatorPack : public engine::Component {
public:
    List<Ref<engine::Animator>> animators;

    /// Unset outside the pack.
    Ref<engine::Animator> GetAnimator(int index) const {
        return animators.hasIndex(index) ? animators[index] : nullptr;
    }
    int Length() const { return animators.size(); }
};

}  // namespace Brackwater
