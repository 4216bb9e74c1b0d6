#pragma once

#include "engine/Animation/Private/GraphPlayback.h"
#include "engine/Animation/Private/PackedKeys.h"
#include "engine/Animation/Private/PropertyBinding.h"
#include "engine/Animation/Private/Skeleton.h"
#include "engine/Core/StateReset.h"

namespace engine {

/// Turns the weighted clips of a graph's layers into the pose of one skeleton, and into its root motion.
class PoseMixer {
public:
    /// In world space.
    struct RootMotion {
        Vec3 movement;
        float turn = 0;  ///< Degrees about the character's up.
    };

    PoseMixer(const CompiledGraph& graph, Skeleton skeleton);

    const Skeleton& skeleton() const { return body; }
    void writePose(const GraphPlayback& playback);
    void writeProperties(const GraphPlayback& playback);
    RootMotion rootMotion(const GraphPlayback& playback) const;

private:
    /// A track that moves a bone of this skeleton.
    struct Binding {
        const NodeTrack* track = nullptr;
        const PackedKeys::Track* keys = nullptr;  ///< Where the track's values lie in what its clip's packed keys give.
        int bone = 0;
        Vec3 offset;  ///< With `stretch`, takes the track's positions to this skeleton's proportions.
        float stretch = 1;

        bool hasPositions() const { return keys->position >= 0; }
        bool hasRotations() const { return keys->rotation >= 0; }
        bool hasScales() const { return keys->scale >= 0; }
    };
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    /// What the clips of a layer have given a bone so far.
    struct Sum {
        Pose pose{{}, {0, 0, 0, 0}, {}};
        float positionWeight = 0;
        float rotationWeight = 0;
        float scaleWeight = 0;
    };

    /// How the graph fits a skeleton. Characters that are built alike play alike, so they share one, and each frame's
    /// mix reads it from the cache.
    struct Fit {
        // What it is made of, and what a skeleton that shares it must match. The clips and their keys are held so that
        // the bindings never outlive them.
        std::vector<Shared<AnimationClip>> clips;
        std::vector<std::shared_ptr<const PackedKeys>> packedKeys;
        std::vector<std::vector<int>> boneOfTrack;  ///< For each clip.
        std::vector<char> hasBone;
        std::vector<Pose> restPose;  ///< For each bone.
        std::vector<std::vector<char>> masks;  ///< For each layer and bone.

        std::vector<std::vector<Binding>> bindings;  ///< For each clip.
        std::vector<char> isScaled;  ///< For each bone: whether any clip has its scale.

        void bind(int clip);
        bool isMadeAlike(const Fit& other) const;
    };

    Fit fitSkeleton() const;
    /// An earlier fit made like `made`, or else `made` with its bindings, which later mixers may then share.
    static std::shared_ptr<const Fit> share(Fit made);
    const std::vector<Binding>& bindingsOf(const ClipSample& sample) const {
        return fit->bindings[sample.motion->clip];
    }
    void mixOverride(std::span<const ClipSample> samples, float layerWeight, const std::vector<char>& mask);
    /// For four bones at once, what the pose below keeps of its rotation, with the same bits as one by one.
    static void leaveOverRotations(const Sum* sum, Pose* below);
    void mixAdditive(std::span<const ClipSample> samples, float layerWeight, const std::vector<char>& mask);
    void holdRootBone();
    RootMotion travel(const ClipSample& sample) const;

    const CompiledGraph& graph;
    Skeleton body;
    std::shared_ptr<const Fit> fit;
    std::vector<Ref<Transform>> transforms;  ///< For each bone.
    /// `transforms` looked up, null where unset, as of a count of retirements: while no object is retired, every
    /// frame's writes go straight to the bones without looking up each reference.
    std::vector<Transform*> boneTransforms;
    std::uint64_t boneTransformsAsOf = 0;
    std::map<int, std::vector<PropertyBinding>> properties;  ///< By clip, from its first use.

    static constexpr int lanes = 4;  ///< The bones whose rotations are finished at once.

    // The pose under way and the sums of a layer are worked out afresh for one skeleton after another, so one buffer
    // of each serves every mixer, and stays in the cache. They hold nothing between two calls of `writePose`.
    static std::vector<Pose> pose;
    static std::vector<Sum> sums;
    // What each track of the clip being mixed gives.
    static std::vector<Vec3> sampledVectors;
    static std::vector<Quat> sampledRotations;

    static std::vector<std::weak_ptr<const Fit>> fits;  ///< Those that mixers use, for the next to share.
    static const StateReset fitsReset;
};

}  // namespace engine
