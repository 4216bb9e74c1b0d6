#pragma once

#include <array>

#include "engine/Animation/Humanoid.h"
#include "engine/Core/Quat.h"

namespace engine {

/// What `onAnimatorIk` asks of the body, in world space. Each pass starts from the animated pose and weights of 0.
/// A rotation is that of the character when the part is turned as in the skeleton's rest pose.
struct IkPass {
    struct Goal {
        Vec3 position;
        Quat rotation;
        float positionWeight = 0;
        float rotationWeight = 0;

        void reach(Vec3 place, Quat turn, float weight = 1) { *this = {place, turn, weight, weight}; }
    };
    /// Where a knee or an elbow points.
    struct Hint {
        Vec3 position;
        float weight = 0;
    };
    struct LookAt {
        Vec3 position;
        float weight = 0;
        float bodyWeight = 0;
        float headWeight = 1;
        float eyesWeight = 0;  ///< For skeletons with a "LeftEye" and a "RightEye".
        float clampWeight = 0.5f;  ///< 0 turns all the way round, 0.5 up to a right angle, 1 not at all.
    };

    std::array<Goal, 4> goals;
    std::array<Hint, 4> hints;
    LookAt lookAt;
    Vec3 bodyPosition;  ///< Of the hips.
    Quat bodyRotation;

    Goal& goal(IkGoal which) { return goals.at(static_cast<std::size_t>(which)); }
    Hint& hint(IkHint which) { return hints.at(static_cast<std::size_t>(which)); }
};

}  // namespace engine
