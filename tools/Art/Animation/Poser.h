#pragma once

#include "tools/Art/Animation/Gait.h"
#include "tools/Art/Animation/KeyPose.h"
#include "tools/Art/Animation/Limb.h"
#include "tools/Art/Animation/Timeline.h"

namespace art {

/// Works out one frame of a clip: first the nodes' own channels, then the limbs in their order.
class Poser {
public:
    /// `keys` holds a pose for each key of `timeline`; the channels of `added` are added to the result.
    Poser(const Model& model, const Timeline& timeline, std::vector<KeyPose> keys, KeyPose added, float time);

    /// Sends a limb to its goal, if it has one. Returns the metres by which it misses a planted step of `gait`.
    float solve(const Limb& limb, const std::optional<Gait>& gait);
    const Pose& pose() const { return pose_; }

private:
    struct Target {
        Frame goal;
        vec3 pole;
        float weight;  ///< How much the goal counts against the limb's own rotations.
        float aimWeight;
    };

    vec3 sample(const Channel& channel, vec3 fallback) const;
    vec3 addedTo(const Channel& channel) const;
    Target targetAtKey(const Limb& limb, const KeyPose& key) const;
    Target sampleTarget(const Limb& limb) const;
    bool takeStep(const Limb& limb, const Gait& gait, Frame& goal);

    const Model& model;
    const Timeline& timeline;
    std::vector<KeyPose> keys;
    KeyPose added;
    float time;
    Pose pose_;
};

}  // namespace art
