#pragma once

#include <array>

#include "engine/Animation/Humanoid.h"
#include "engine/Scene/Vocabulary.h"

namespace engine {

struct BonePose {
    Vec3 position;
    Quat rotation;
};

/// The bones of a character, and what a puppet does to them after the animation.
class Skeleton {
public:
    /// Throws when a bone is missing.
    explicit Skeleton(Transform& character);

    Transform& bone(HumanBone which) const { return *bones[static_cast<std::size_t>(which)]; }
    /// False once any bone has been destroyed.
    bool isWhole() const;
    float scale() const;
    /// From one bone to another below it in the T-pose, unscaled.
    Vec3 restOffset(HumanBone from, HumanBone to) const;

    /// Call this before writing to the bones, so that the animated pose can be brought back.
    void keepAnimatedPose();
    /// An animator that is off would otherwise leave the puppet following itself.
    void restoreAnimatedPose();

    /// Moves the character object from under the pose that shows, which stays where it is.
    void moveCharacter(Vec3 position, Quat rotation);

    /// Holds the pose that shows now, and lets it give way to the animation within `seconds`.
    void startBlend(float seconds);
    void stopBlend() { blendLeft = 0; }
    /// Call once a frame, on the animated pose.
    void applyBlend(float delta);

private:
    using LocalPoses = std::array<BonePose, humanBoneCount>;

    LocalPoses localPoses() const;

    // What every frame reads lies together in front. The saved poses, which only a puppet that shows its parts or
    // blends reads, come last.
    std::array<Ref<Transform>, humanBoneCount> bones;
    float blendTime = 0;
    float blendLeft = 0;
    bool keepsAnimated = false;  ///< Whether `animated` holds a pose to bring back.
    Ref<Transform> character;
    LocalPoses animated;
    LocalPoses held;
};

}  // namespace engine
