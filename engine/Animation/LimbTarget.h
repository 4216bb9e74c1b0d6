#pragma once

#include "engine/Animation/Humanoid.h"
#include "engine/Scene/Component.h"

namespace engine {

class Animator;

/// Holds a hand or a foot of the animator on its object at `target` in every IK pass: a grip on a rail, a foot on a
/// pedal, a hand on a sign. The knee or elbow points towards `hint` when there is one.
class LimbTarget : public Component {
public:
    IkGoal limb = IkGoal::RightHand;
    Ref<Transform> target;
    Ref<Transform> hint;  ///< Optional.
    float weight = 1;  ///< From the animated pose at 0 to the target at 1.
    bool turnsWithTarget = false;  ///< Turns the hand or foot as the target turns, beside placing it.

protected:
    void onCreate() override;
    void onAnimatorIk(int layer) override;

private:
    Ref<Animator> animator;
};

}  // namespace engine
