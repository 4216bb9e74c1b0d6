/*
 * Copies the target's place and turn into the animator's IK goals in every pass, since each pass
 * starts again from weights of 0.
 */
#include "engine/Animation/LimbTarget.h"

#include "engine/Animation/Animator.h"
#include "engine/Scene/Transform.h"

namespace engine {

void LimbTarget::onCreate() {
    animator = getComponent<Animator>();
}

void LimbTarget::onAnimatorIk(int) {
    IkPass::Goal& goal = animator->ik().goal(limb);
    goal.position = target->position();
    goal.rotation = target->rotation();
    goal.positionWeight = weight;
    goal.rotationWeight = turnsWithTarget ? weight : 0;
    if (!hint) return;

    // Goals and hints list their limbs in the same order: `RightHand` and `RightElbow` are both 3.
    const auto hintOf = [](IkGoal limb) { return static_cast<IkHint>(static_cast<int>(limb)); };
    animator->ik().hint(hintOf(limb)) = {hint->position(), weight};
}

}  // namespace engine
